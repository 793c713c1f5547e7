/*
 * Paints a windowless button from one image-list picture per state and takes mouse hits only on
 * picture pixels that differ from a stored colour. Paint builds background, face, glyph and
 * caption in an off-screen bitmap and puts it on the button in one step. It also records the
 * rectangle that the face covered, and the hit test maps a mouse position back through that
 * rectangle to an image pixel, so hits depend on an earlier painting. A state without its own
 * picture borrows the up or down one for painting, but not for hits. The face entries and the
 * skipped colour go to the form file as fixed little-endian bytes.
 */
#include <zyk/controls/buttons/mm_button.h>

#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

namespace {

/// The states that the form file keeps: all but bsDisabledDown.
constexpr int kStoredStates = 7;
/// The size that an autosized button takes for a face of no size.
constexpr int kEmptyFaceSize = 20;

// Built by shifts, so neither the machine's byte order nor the alignment of `p` matters: bytes 01
// 02 00 00 give 513. Four bytes must be readable at `p`.
int32_t GetInt32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
}

// The exact reverse of GetInt32. Shifting the unsigned copy keeps negative values well defined: -1
// becomes four FF bytes and reads back as -1.
void PutInt32(uint8_t* p, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The states in which Paint shifts glyph and caption. bsDisabledDown is not among them, so its
// caption stays in place.
bool PressedLook(TZYKButtonState s) { return s == bsOptionSet || s == bsDown || s == bsDropDownOpen; }

// The styles whose shown size may differ from the image's, so that the hit test must convert with
// Unscale. With the other untiled styles an offset in the face is already an image pixel.
bool Scaled(TZYKBitmapStyle s) {
  return s == sbStretch || s == sbKeepAspRatio || s == sbKeepWidth || s == sbKeepHeight;
}

/// The source pixel that a stretched copy shows at `offset` of `shown` pixels, from `size` pixels: the one under
/// the pixel's centre, as the copy samples it.
int64_t Unscale(int64_t offset, int64_t shown, int64_t size) {
  // A 10 pixel image shown 40 wide: offset 0 gives 10 / 80 = 0 and offset 39 gives 790 / 80 = 9,
  // so the result stays inside the image. Nothing shown gives -1, which the hit test's range check
  // turns down.
  return shown > 0 ? ((2 * offset + 1) * size) / (2 * shown) : -1;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomMMButton)
void TZYKCustomMMButton::Describe(ClassBuilder<TZYKCustomMMButton>& c) {
  using B = TZYKCustomMMButton;
  // The getter yields null, so there is no value to store. DefineProperties uses the same name for
  // an entry whose reader sets the face list.
  c.Published("ButtonFace", &B::ButtonFace, &B::SetButtonFace).NotStored();
  c.Published("ButtonFaceStyle", &B::ButtonFaceStyle, &B::SetButtonFaceStyle).Default(sbNone);
  c.Published("ButtonFaceImageList", &B::ButtonFaceImageList, &B::SetButtonFaceImageList)
      .StoredIf(&B::ButtonFaceHasControl);
  // This default has to agree with the value that Create sets: a value equal to the default is
  // left out of the form file, and loading then relies on Create.
  c.Published("CaptionDown", &B::CaptionDown, &B::SetCaptionDown).Default(1);
  c.Published("ForceTransparent", &B::ForceTransparent, &B::SetForceTransparent).Default(true);
  c.Published("QuickDraw", &B::QuickDraw, &B::SetQuickDraw).Default(false);
  c.Publish({"AllowAllUp", "AllowMouseOver", "AllowTransparency", "GroupIndex", "Pressed", "DropDownMenu",
             "DropDownIndent", "DropDownRight", "Transparent"});
  c.Redeclare("AllowMouseOver").NoDefault();
}

void TZYKMMButton::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKMMButton)
void TZYKMMButton::Describe(ClassBuilder<TZYKMMButton>&) {}

void TZYKCustomMMButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Without csClickEvents the standard control code raises no click of its own when the mouse is
  // released.
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque, csReplicatable} - TControlStyle{csClickEvents});
  // One link serves the button for its whole life. It must exist before a face list is set,
  // because the setter registers it with the list.
  faceLink_.Reset(New<TZYKChangeLink>());
  faceLink_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomMMButton::GetButtonFaceIMLChange);
  captionDown_ = 1;
  indices_ = {};
}

void TZYKCustomMMButton::Destroy() {
  // The handler goes first, so that a change reported during the teardown no longer reaches the
  // button.
  if (faceLink_) faceLink_->OnChange = nullptr;
  faceLink_.Reset();  // leaves the face list's links
  faceList_ = nullptr;
  Inherited::Destroy();
}

void TZYKCustomMMButton::SetButtonFaceImageList(TZYKCustomImageList* value) {
  // The link leaves the old list first; otherwise that list would go on repainting this button.
  // The hit test's colour is not taken from the new list here: that needs a call of SetTransCol or
  // a loaded value.
  if (faceList_) faceList_->UnRegisterChanges(faceLink_.Get());
  faceList_ = value;
  if (faceList_) {
    faceList_->RegisterChanges(faceLink_.Get());
    // Makes the list announce its destruction to Notification, which then unlinks it. Without this
    // faceList_ could dangle when the list has another owner.
    faceList_->FreeNotification(this);
  }
  GetButtonFaceIMLChange(nullptr);
}

bool TZYKCustomMMButton::ButtonFaceHasControl() const { return faceList_ && faceList_->Owner() != ZYKContainer; }

void TZYKCustomMMButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && faceList_ && component == faceList_) SetButtonFaceImageList(nullptr);
}

void TZYKCustomMMButton::SetButtonFaceIndex(TZYKButtonState state, TZYKFaceIndex value) {
  indices_[state] = value;
  if (state == State()) Invalidate();
}

void TZYKCustomMMButton::SetButtonFaceIndices(const TZYKButtonFaceIndices& value) {
  indices_ = value;
  if (!ComponentState().Contains(csLoading)) Invalidate();
}

void TZYKCustomMMButton::SetTransCol() {
  if (!faceList_) return;
  const TZYKFaceIndex up = indices_[bsUp];
  auto color = static_cast<uint32_t>(faceList_->TransparentColor(up.ListIndex, up.ImageIndex));
  // The hit test compares colours by plain equality, so a flagged value would never equal the same
  // colour without the flag: 0x02FF00FF becomes 0x00FF00FF.
  if (color >= 0x02000000) color -= 0x02000000;  // drop the palette-relative flag
  transCol_ = static_cast<TColor>(color);
}

void TZYKCustomMMButton::SetForceTransparent(bool value) {
  forceTransparent_ = value;
  Invalidate();
}

void TZYKCustomMMButton::SetQuickDraw(bool value) {
  quickDraw_ = value;
  Invalidate();
}

void TZYKCustomMMButton::SetButtonFaceStyle(TZYKBitmapStyle value) {
  faceStyle_ = value;
  Invalidate();
}

bool TZYKCustomMMButton::IsFaceEmpty(TZYKButtonState state) const {
  const TZYKFaceIndex e = indices_[state];
  return !faceList_ || !faceList_->IsValidItem(e.ListIndex, e.ImageIndex);
}

// Looks for a replacement only once: a missing bsDropDownOpen face gives bsDown even if that entry
// is empty too. Callers that draw must therefore test the result with IsFaceEmpty again.
TZYKButtonState TZYKCustomMMButton::FaceState(TZYKButtonState state) const {
  if (!IsFaceEmpty(state)) return state;
  switch (state) {
    case bsDisabledUp:
    case bsMouseOver:
    case bsDragOver:
      return bsUp;
    case bsOptionSet:
    case bsDown:
    case bsDropDownOpen:
    case bsDisabledDown:
      return bsDown;
    case bsUp:
      break;
  }
  return bsUp;
}

win::HPALETTE TZYKCustomMMButton::GetPalette() const {
  return faceList_ ? faceList_->Palette(indices_[State()].ListIndex) : 0;
}

uint16_t TZYKCustomMMButton::DrawFlags() const {
  uint16_t flags = quickDraw_ ? 0 : kBmpPalette;
  switch (faceStyle_) {
    case sbCenter:
      return flags | 0x0008;
    case sbStretch:
      return flags | 0x0010;
    case sbTile:
      return flags | 0x0020;
    case sbKeepAspRatio:
      // 0x0610 joins the bits of sbKeepWidth (0x0210) and sbKeepHeight (0x0410); all three contain
      // the 0x0010 of sbStretch.
      return flags | 0x0610;
    case sbKeepWidth:
      return flags | 0x0210;
    case sbKeepHeight:
      return flags | 0x0410;
    default:
      return flags;
  }
}

bool TZYKCustomMMButton::SizeToFace() {
  if (faceStyle_ != sbAutosize) return false;
  // Relies on a linked face list, which Paint has checked before the call.
  const TZYKFaceIndex e = indices_[State()];
  int w = faceList_->Dimensions(e.ListIndex, 0), h = faceList_->Dimensions(e.ListIndex, 1);
  // Each side is replaced on its own: a face of 0 by 16 gives a button of 20 by 16.
  if (w == 0) w = kEmptyFaceSize;
  if (h == 0) h = kEmptyFaceSize;
  // Ends the cycle of resizing and painting: once the button has the face's size, the next Paint
  // gets past this step and draws.
  if (w == Width() && h == Height()) return false;
  SetBounds(Left(), Top(), w, h);
  return true;
}

bool TZYKCustomMMButton::PaintBackground(TCanvas& canvas, const TRect& client) {
  if (!Transparent()) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(client);
    return true;
  }
  // A transparent button can copy what lies behind it only from a parent that is a
  // TZYKCustomControl. On false the picture holds no background, and PaintFace and ShowPicture
  // work with the face's transparent colour instead.
  if (!CheckOptimized()) return false;
  auto* parent = Cast<TZYKCustomControl>(Parent());
  if (!parent) return false;
  parent->BackDrawArea(canvas, client, BackMapPoint(Left(), Top()), 0);
  return true;
}

void TZYKCustomMMButton::PaintFace(TCanvas& canvas, const TRect& client, TZYKButtonState state, bool prepared) {
  const TZYKButtonState shown = FaceState(state);
  if (IsFaceEmpty(shown)) return;
  const TZYKFaceIndex face = indices_[shown];
  uint16_t flags = DrawFlags();
  if (Transparent()) {
    // Without a background the picture is first filled with the face's transparent colour.
    // ShowPicture leaves out that same colour of the same entry, so both must pick the face
    // through FaceState.
    if (!prepared) {
      canvas.Brush().SetStyle(bsSolid);
      canvas.Brush().SetColor(faceList_->TransparentColor(face.ListIndex, face.ImageIndex));
      canvas.FillRect(client);
    }
    flags |= kBmpTransparent;
  } else if (forceTransparent_) {
    flags |= kBmpTransparent;
  }
  TRect drawn;
  faceList_->DrawExt(canvas, client, flags, face.ListIndex, face.ImageIndex, drawn);
  // Kept for VerifyTransparency, which measures mouse positions from this rectangle's corner.
  faceRect_ = drawn;
}

void TZYKCustomMMButton::ShowPicture(TBitmap& picture, TZYKButtonState state, bool prepared) {
  const TZYKFaceIndex face = indices_[FaceState(state)];
  const win::HPALETTE palette = faceList_->Palette(face.ListIndex);
  if (prepared) {
    // The palette must be in the target canvas before the picture is drawn there, or the colours
    // would be matched against the old one.
    if (!quickDraw_ && palette && ZYKPaletteWanted()) {
      win::SelectPalette(Canvas().Handle(), palette, false);
      win::RealizePalette(Canvas().Handle());
    }
    Canvas().Draw(0, 0, &picture);
    return;
  }
  // Transparent without a back picture: what still has the face's transparent colour lets the parent show.
  const TRect client = ClientRect();
  const TColor faceTransparent = faceList_->TransparentColor(face.ListIndex, face.ImageIndex);
  TRect drawn;
  ZYKBmpDrawExt(Canvas(), client, &picture.Canvas(), client, kBmpPalette | kBmpTransparent, faceTransparent, palette,
                nullptr, drawn);
}

void TZYKCustomMMButton::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  // Cleared before the early returns below, so that a painting that draws no face leaves no stale
  // area to hit: both the tiled and the plain hit test fail on an empty rectangle.
  faceRect_ = TRect{};
  if (GetEmpty()) {
    if (!Transparent()) FillControl();
    if (ComponentState().Contains(csDesigning)) DrawDashedFrame();
    return;
  }
  if (SizeToFace()) return;  // the new size brings a new painting
  if (Width() <= 0 || Height() <= 0) return;
  const TRect client = ClientRect();
  Owned<TBitmap> picture = MakeOwned<TBitmap>();
  picture->SetSize(Width(), Height());
  TCanvas& canvas = picture->Canvas();
  const bool prepared = PaintBackground(canvas, client);
  const TZYKButtonState state = State();
  if (IsFaceEmpty(state) && state == bsUp) return;  // a missing up face paints nothing at all
  PaintFace(canvas, client, state, prepared);
  TRect r = client;
  // Only the rectangle of glyph and caption moves, the face stays. With captionDown_ 1, a client
  // area of 0, 0, 40, 20 becomes 1, 1, 41, 21.
  if (PressedLook(state)) win::OffsetRect(&r, captionDown_, captionDown_);
  DrawGlyphAndText(canvas, r);
  ShowPicture(*picture, state, prepared);
}

bool TZYKCustomMMButton::VerifyTransparency(int x, int y) {
  const TZYKButtonState state = State();
  if (IsFaceEmpty(state)) return false;  // a state without its own face is never hit
  const TZYKFaceIndex e = indices_[state];
  const int64_t imageWidth = faceList_->Dimensions(e.ListIndex, 0), imageHeight = faceList_->Dimensions(e.ListIndex, 1);
  const TRect& f = faceRect_;
  // The position relative to the corner of the face as it was last drawn; 64 bits keep the
  // products in Unscale from overflowing.
  int64_t u = int64_t{x} - f.Left, v = int64_t{y} - f.Top;
  if (faceStyle_ == sbTile) {
    // Tiles repeat from the first one over the whole button.
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || u < 0 || v < 0 || f.Width() <= 0 || f.Height() <= 0)
      return false;
    // Folds the position back into the first tile: with tiles 16 wide, offset 35 is pixel 3.
    u %= f.Width();
    v %= f.Height();
  } else {
    // PtInRect leaves out the right and bottom edges, so the offsets stay below the face's width
    // and height.
    if (!win::PtInRect(&f, TPoint{x, y})) return false;
    if (Scaled(faceStyle_)) {
      u = Unscale(u, f.Width(), imageWidth);
      v = Unscale(v, f.Height(), imageHeight);
    }
  }
  // Also catches the -1 of Unscale and, for unscaled faces, a drawn area larger than the image.
  if (u < 0 || v < 0 || u >= imageWidth || v >= imageHeight) return false;
  const TColor c =
      faceList_->GetColorAtPoint(TPoint{static_cast<int>(u), static_cast<int>(v)}, e.ListIndex, e.ImageIndex);
  return c != transCol_;
}

// The form file.

void TZYKCustomMMButton::ReadIndices(TStream& stream) {
  // 7 states with two numbers of 4 bytes make 56 bytes: first all list indices, then all image
  // indices. State 2 has its list index at byte 8 and its image index at 4 * (7 + 2) = 36.
  uint8_t bytes[kStoredStates * 2 * 4];
  // Raises if the stream ends early, before an entry has changed.
  stream.ReadBuffer(bytes, sizeof bytes);
  for (int i = 0; i < kStoredStates; ++i) {
    indices_[static_cast<size_t>(i)].ListIndex = GetInt32(bytes + 4 * i);
    indices_[static_cast<size_t>(i)].ImageIndex = GetInt32(bytes + 4 * (kStoredStates + i));
  }
}

// Must keep the layout that ReadIndices expects; a change to one needs the same change in the
// other.
void TZYKCustomMMButton::WriteIndices(TStream& stream) {
  uint8_t bytes[kStoredStates * 2 * 4];
  for (int i = 0; i < kStoredStates; ++i) {
    PutInt32(bytes + 4 * i, indices_[static_cast<size_t>(i)].ListIndex);
    PutInt32(bytes + 4 * (kStoredStates + i), indices_[static_cast<size_t>(i)].ImageIndex);
  }
  stream.WriteBuffer(bytes, sizeof bytes);
}

void TZYKCustomMMButton::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      "ButtonFace", [this](TReader& reader) { SetButtonFaceImageList(ZYKReadGlobalIdent(reader)); },
      [this](TWriter& writer) { ZYKWriteGlobalIdent(writer, faceList_); }, ZYKIsGlobalIdent(faceList_));
  // Older versions: the entries bsUp to bsDropDownOpen as they lay in memory, pairs of list and image index.
  filer.DefineProperty(
      "ButtonFaceIndices",
      [this](TReader& reader) {
        // Here the two numbers of a state lie side by side: state 2 at bytes 16 and 20, not 8 and
        // 36 as in ReadIndices. Both blocks are 56 bytes long, so only the property name tells
        // them apart.
        uint8_t bytes[kStoredStates * 2 * 4];
        reader.Read(bytes, sizeof bytes);
        for (int i = 0; i < kStoredStates; ++i) {
          indices_[static_cast<size_t>(i)].ListIndex = GetInt32(bytes + 8 * i);
          indices_[static_cast<size_t>(i)].ImageIndex = GetInt32(bytes + 8 * i + 4);
        }
      },
      nullptr, false);
  // The `true` has the block written each time, even when all entries are zero.
  filer.DefineBinaryProperty(
      "ButtonFaceIndicesNew", [this](TStream& stream) { ReadIndices(stream); },
      [this](TStream& stream) { WriteIndices(stream); }, true);
  // Read but not written: there is no writer, and saving uses the name below. Both entries carry
  // the same four little-endian bytes.
  filer.DefineProperty(
      "ButtonFaceTransCol",
      [this](TReader& reader) {
        uint8_t bytes[4];
        reader.Read(bytes, sizeof bytes);
        transCol_ = static_cast<TColor>(GetInt32(bytes));
      },
      nullptr, false);
  filer.DefineBinaryProperty(
      "ButtonFaceTransColNew",
      [this](TStream& stream) {
        uint8_t bytes[4];
        stream.ReadBuffer(bytes, sizeof bytes);
        transCol_ = static_cast<TColor>(GetInt32(bytes));
      },
      [this](TStream& stream) {
        uint8_t bytes[4];
        PutInt32(bytes, static_cast<int32_t>(transCol_));
        stream.WriteBuffer(bytes, sizeof bytes);
      },
      true);
}

}  // namespace zyk
