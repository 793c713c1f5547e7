/*
 * Draws a button from a strip of six equal cells: the up, down and disabled pictures, then their
 * masks in the same order. Set3DPics or the form file fills the strip held by clip_, Paint copies
 * out the cell for the current state with its mask, and VerifyTransparency tests points against
 * the up mask. Create makes clip_ before anything paints or streams, since most methods use it
 * without a null check. Without cells the button falls back to a plain outline.
 */
#include <zyk/controls/buttons/three_d_button.h>

#include <cstdint>

#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

namespace {

// Paint uses this both to choose the down cell and to shift the caption, so picture and text move
// together.
bool PressedLook(TZYKButtonState s) { return s == bsOptionSet || s == bsDown || s == bsDropDownOpen; }

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustom3DButton)
void TZYKCustom3DButton::Describe(ClassBuilder<TZYKCustom3DButton>& c) {
  using B = TZYKCustom3DButton;
  // Not stored as a property; the cells reach the form file through DefineProperties.
  c.Published("ButtonFace", &B::ButtonFace, &B::SetButtonFace).NotStored();
  c.Published("Compressed", &B::Compressed, &B::SetCompressed).Default(false);
  c.Published("PixelFormat", &B::PixelFormat, &B::SetPixelFormat).Default(spfDefault);
  c.Property("QuickDraw", &B::QuickDraw, &B::SetQuickDraw).Default(true);
  c.Publish(
      {"AllowTransparency", "GroupIndex", "Pressed", "DropDownMenu", "DropDownIndent", "DropDownRight", "Transparent"});
  // Written whatever its value, so loading does not depend on a default.
  c.Redeclare("AllowTransparency").NoDefault();
}

ZYK_CLASS_DEFINITION(TZYK3DEffectButton)
void TZYK3DEffectButton::Describe(ClassBuilder<TZYK3DEffectButton>& c) { c.Publish("QuickDraw").Default(false); }

ZYK_CLASS_DEFINITION(TZYK3DCaptionButton)
void TZYK3DCaptionButton::Describe(ClassBuilder<TZYK3DCaptionButton>&) {}

void TZYKCustom3DButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  compressed_ = false;
  // Set before the bounds, on top of the inherited control style rather than in place of it.
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque} - TControlStyle{csClickEvents});
  SetTransparent(false);
  clip_.Reset(New<TZYKClip>());
  buttonFace_.Reset(New<TZYKButtonFace>());
  SetBounds(Left(), Top(), 50, 50);
}

void TZYK3DEffectButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  quickDraw_ = false;
  faceKind_ = 0;
}

void TZYK3DCaptionButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  faceKind_ = 1;
}

void TZYKCustom3DButton::Destroy() {
  clip_.Reset();
  buttonFace_.Reset();
  Inherited::Destroy();
}

void TZYKCustom3DButton::SetQuickDraw(bool value) {
  if (value == quickDraw_) return;
  quickDraw_ = value;
  Invalidate();
}

// The null test on clip_ covers calls made before Create has made it or after Destroy has released
// it.
win::HPALETTE TZYKCustom3DButton::GetPalette() const { return clip_ && clip_->Strip() ? clip_->Strip()->Palette() : 0; }

void TZYKCustom3DButton::Set3DPics(TBitmap* up, TBitmap* down, TBitmap* disabled, TBitmap* upMask, TBitmap* downMask,
                                   TBitmap* disabledMask) {
  // The up picture sets the size of every cell, so without it nothing changes and the old strip
  // stays.
  if (!up || up->Empty()) return;
  if (up->Width() > 0xFFFF || up->Height() > 0xFFFF) return;  // the cell sizes are 16-bit
  TBitmap& strip = clip_->NeedStrip();
  clip_->SetCellCount(6);
  clip_->SetCellWidth(static_cast<uint16_t>(up->Width()));
  clip_->SetCellHeight(static_cast<uint16_t>(up->Height()));
  // Sized before the cells are put in. With an up picture of 40 x 30 the strip is 240 x 30 and the
  // up mask starts at x = 120.
  strip.SetSize(6 * up->Width(), up->Height());
  TBitmap* cells[] = {up, down, disabled, upMask, downMask, disabledMask};
  for (int i = 0; i < 6; ++i) clip_->PutCell(i, cells[i]);
  Invalidate();
}

void TZYKCustom3DButton::Paint() {
  TCanvas& target = Canvas();
  const TRect client = ClientRect();
  if (clip_->Empty()) {
    // No cells: a plain outlined rectangle with glyph and caption.
    if (!Transparent()) FillControl();
    target.Pen().SetColor(clBtnText);
    target.Pen().SetStyle(psSolid);
    target.Pen().SetWidth(1);
    target.Brush().SetStyle(bsClear);
    target.Rectangle(client);
    DrawGlyphAndText(target, client);
    return;
  }
  const int width = Width(), height = Height();
  if (width <= 0 || height <= 0) return;
  // Everything is composed in this off-screen bitmap and reaches the control in the single Draw at
  // the end, which avoids flicker.
  Owned<TBitmap> face = MakeOwned<TBitmap>(), picture = MakeOwned<TBitmap>(), mask = MakeOwned<TBitmap>();
  face->SetSize(width, height);
  TCanvas& canvas = face->Canvas();
  bool background = false;
  if (CheckOptimized())
    if (auto* parent = Cast<TZYKCustomControl>(Parent()))
      background = parent->BackDrawArea(canvas, client, BackMapPoint(Left(), Top()), 0);
  // Reached when the parent is not a TZYKCustomControl, drew nothing, or was not asked; the new
  // bitmap still needs a defined background.
  if (!background) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(client);
  }

  // Disabled wins over any state. A state matched by no branch leaves -1, and then just the
  // background, glyph and caption are drawn.
  int cell = -1;
  if (!Enabled())
    cell = kDisabled;
  else if (State() == bsUp || State() == bsMouseOver)
    cell = kUp;
  else if (PressedLook(State()))
    cell = kDown;
  if (cell >= 0) {
    // The picture shows where its mask is black, the background where it is white.
    clip_->GetCell(cell, picture.Get());
    clip_->GetCell(cell + kUpMask, mask.Get());
    // The cell is drawn at its own size from the top left corner, not stretched to the control.
    const TRect cellRect = Rect(0, 0, clip_->CellWidth(), clip_->CellHeight());
    TRect drawn;
    ZYKBmpDrawExt(canvas, cellRect, &picture->Canvas(), cellRect, kBmpMasked, clBlack, 0, &mask->Canvas(), drawn);
  }

  TRect r = client;
  if (PressedLook(State())) win::OffsetRect(&r, 1, 1);
  DrawGlyphAndText(canvas, r);

  // The palette has to be realized on the target before the bitmap is drawn there, or a palette
  // display would map its colours wrongly. QuickDraw skips this step.
  if (!quickDraw_ && ZYKPaletteWanted())
    if (const win::HPALETTE palette = GetPalette()) {
      win::SelectPalette(target.Handle(), palette, true);
      win::RealizePalette(target.Handle());
    }
  target.Draw(0, 0, face.Get());
}

// Returns true where the up picture shows, that is, where its mask is black; with no strip the
// whole rectangle counts. In cells 40 wide, x = 5 reads strip column 125. The 64-bit sum keeps a
// large x from overflowing before the range test.
bool TZYKCustom3DButton::VerifyTransparency(int x, int y) {
  TBitmap* strip = clip_->Strip();
  if (!strip) return true;
  // The up mask's pixel; a point beside the cell reads the neighbouring cell, one outside the strip is no hit.
  const int64_t at = int64_t{kUpMask} * clip_->CellWidth() + x;
  if (at < 0 || y < 0 || at >= strip->Width() || y >= strip->Height()) return false;
  return strip->Canvas().Pixels(static_cast<int>(at), y) == clBlack;
}

// The form file.

void TZYKCustom3DButton::ReadCellBitmap(TStream& stream) {
  uint8_t compressed = 0;
  stream.ReadBuffer(&compressed, 1);
  compressed_ = compressed == 1;
  // The byte says how the strip was written, whatever Compressed said when it was.
  TBitmap& strip = clip_->NeedStrip();
  stReadBitmap(stream, strip, compressed == 1);
  // The height is not stored on its own, so it comes from the strip; count and width have their
  // own entries.
  clip_->SetCellHeight(static_cast<uint16_t>(strip.Height()));
}

// Must keep the order ReadCellBitmap expects: the flag byte first, then the bitmap.
void TZYKCustom3DButton::WriteCellBitmap(TStream& stream) {
  const uint8_t compressed = compressed_ ? 1 : 0;
  stream.WriteBuffer(&compressed, 1);
  stWriteBitmap(stream, clip_->NeedStrip(), compressed_, ZYKPixelFormatColors[pixelFormat_]);
}

void TZYKCustom3DButton::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  // One test governs all three entries, so a button without cells writes none of them and a strip
  // is not saved without its count and width.
  const bool cells = HasCells();
  filer.DefineProperty(
      "CellCount", [this](TReader& reader) { clip_->SetCellCount(static_cast<uint8_t>(reader.ReadInteger())); },
      [this](TWriter& writer) { writer.WriteInteger(clip_->CellCount()); }, cells);
  filer.DefineProperty(
      "CellWidth", [this](TReader& reader) { clip_->SetCellWidth(static_cast<uint16_t>(reader.ReadInteger())); },
      [this](TWriter& writer) { writer.WriteInteger(clip_->CellWidth()); }, cells);
  filer.DefineBinaryProperty(
      "CellBitmap", [this](TStream& stream) { ReadCellBitmap(stream); },
      [this](TStream& stream) { WriteCellBitmap(stream); }, cells);
}

}  // namespace zyk
