/*
 * Sizes and paints a label that shows a glyph beside, above or below its text. Three owned helpers
 * hold the bevel, the 3D caption and the layout, and each reports its changes to the label's
 * GetChange. CorrectBounds measures the text and adds glyph, spacing and offsets to get the size;
 * Paint draws from back to front: background, bevel, then glyph and text. Both do nothing while
 * the label is loading, since the properties they read may still be incomplete.
 */
#include <zyk/controls/labels/glyph_label.h>

#include <algorithm>
#include <cstdint>

#include <zyk/foundation/graphics/button_face.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomGlyphLabel)
void TZYKCustomGlyphLabel::Describe(ClassBuilder<TZYKCustomGlyphLabel>& c) {
  c.Property("Alignment", &TZYKCustomGlyphLabel::GlyphText, &TZYKCustomGlyphLabel::SetGlyphText);
  c.Property("Bevel", &TZYKCustomGlyphLabel::Bevel, &TZYKCustomGlyphLabel::SetBevel);
  c.Property("Font3D", &TZYKCustomGlyphLabel::Font3D, &TZYKCustomGlyphLabel::SetFont3D);
}

void TZYKGlyphLabel::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKGlyphLabel)
void TZYKGlyphLabel::Describe(ClassBuilder<TZYKGlyphLabel>& c) {
  c.Publish({"Alignment",  "AutoSize",   "Bevel",        "Font3D",       "ImageList",     "ImageIndex",
             "ListIndex",  "Caption",    "FocusControl", "MultiLine",    "ShowAccelChar", "Transparent",
             "Cursor",     "Hint",       "About",        "Align",        "Color",         "DragCursor",
             "DragMode",   "Enabled",    "Font",         "ParentColor",  "ParentFont",    "ParentShowHint",
             "PopupMenu",  "ShowHint",   "Visible",      "OnClick",      "OnDblClick",    "OnDragDrop",
             "OnDragOver", "OnEndDrag",  "OnMouseDown",  "OnMouseEnter", "OnMouseExit",   "OnMouseMove",
             "OnMouseUp",  "OnStartDrag"});
}

// The handlers capture a bare this, so they must not outlive the label; Destroy detaches them
// first.
void TZYKCustomGlyphLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  font3D_ = MakeOwned<TZYK3DCaption>();
  font3D_->OnChange = [this](TObject* sender) { GetChange(sender); };
  bevel_ = MakeOwned<TZYKBevel>();
  bevel_->OnChange = [this](TObject* sender) { GetChange(sender); };
  glyphText_ = MakeOwned<TZYKGlyphTextLayout>();
  glyphText_->OnChange = [this](TObject* sender) { GetChange(sender); };
}

// Handlers go before the objects, so that nothing a helper does while being released calls back
// into a label that is half taken down. The null tests cover a Create that ended early.
void TZYKCustomGlyphLabel::Destroy() {
  if (glyphText_) glyphText_->OnChange = nullptr;
  if (bevel_) bevel_->OnChange = nullptr;
  if (font3D_) font3D_->OnChange = nullptr;
  glyphText_.Reset();
  bevel_.Reset();
  font3D_.Reset();
  Inherited::Destroy();
}

win::HPALETTE TZYKCustomGlyphLabel::GetPalette() { return IMLEmpty() ? 0 : ImageList()->Palette(ListIndex()); }

// Example with no status bar gap and no offsets: text measured at 60 x 13, a glyph of 16 x 16 and
// a spacing of 4 give 80 x 16 with the glyph at the side, and 60 x 33 with it above or below.
void TZYKCustomGlyphLabel::CorrectBounds() {
  if (!AutoSize() || Loading()) return;
  TRect r = ClientRect();
  ZYKDrawTextCalcExt(Canvas(), LabelText(), font3D_.Get(), r, Font(), MultiLine(), ShowAccelChar(),
                     bevel_->BevelExtent(), 0);
  // Counted wide: spacing and offsets may be anything a 32-bit property holds.
  int64_t right = int64_t{r.Right} + StatusBarGap(), bottom = r.Bottom;
  // Without a glyph there is no spacing either: the label is as large as a text label.
  int64_t glyphWidth = 0, glyphHeight = 0, spacing = 0;
  if (!IMLEmpty()) {
    const TRect g = ImageList()->ItemRect(ListIndex(), ImageIndex());
    glyphWidth = g.Width();
    glyphHeight = g.Height();
    spacing = glyphText_->Spacing();
  }
  const TZYKGlyphTextLayout& layout = *glyphText_;
  switch (layout.AlignText2Glyph()) {
    case taLeft:
    case taLeftTop:
    case taRight:
    case taRightTop:
      right += glyphWidth + spacing;
      bottom = std::max(bottom, glyphHeight);
      break;
    default:
      bottom += spacing + glyphHeight;
      right = std::max(right, glyphWidth);
      break;
  }
  // Offsets count with their sign, so a negative one makes the label smaller; clamp stops the sum
  // at 0.
  right += layout.OffsetX();
  bottom += layout.OffsetY();
  // A size the window system's 16-bit coordinates can still place.
  const auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, 32767)); };
  SetBounds(Left(), Top(), clamp(right), clamp(bottom));
}

void TZYKCustomGlyphLabel::Paint() {
  if (Loading()) return;
  const std::string text = LabelText();
  Owned<TBitmap> glyph(New<TBitmap>());
  if (!Transparent()) FillControl();
  TRect r = ClientRect();
  r.Left += StatusBarGap();
  if (bevel_->BevelExtent() != 0)
    r = bevel_->PaintBevel(Canvas(), r, Transparent() || bevel_->BorderColor() == Color());
  // With no image linked nothing is fetched, and the drawing call below gets the bitmap as empty
  // as it was created.
  if (!IMLEmpty()) ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), glyph.Get());
  Canvas().Brush().SetColor(Color());
  Canvas().Font().Assign(&Font());
  ZYKDrawTextAndGlyph(Canvas(), text, font3D_.Get(), r, glyph.Get(), nullptr, *glyphText_, MultiLine(), ShowAccelChar(),
                      Transparent(), Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled}, 0);
}

}  // namespace zyk
