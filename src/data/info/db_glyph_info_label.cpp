/*
 * Draws a caption line with a glyph for the state of a data source. Changes to the source, the
 * bevel or a property end in GetChange, which fits the bounds and asks for a redraw. Both the
 * measuring in CorrectBounds and the drawing in Paint go through DrawItem, which calls
 * ReturnCaption to work out the text and the image index afresh. glyph_ is shared: it holds either
 * the built-in strip or the last item copied from a linked image list.
 */
#include <zyk/data/info/db_glyph_info_label.h>

#include <algorithm>
#include <cstdint>

#include <zyk/data/info/db_info_strings.h>
#include <zyk/foundation/graphics/button_face.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/resources/data_resources.h>

namespace zyk {

namespace {

// The glyphs stand side by side at equal width, so a strip 128 pixels wide gives 16 for each.
// Changing the count means changing the strip resource with it.
constexpr int kStripGlyphs = 8;

/// The glyph of a data source's state; -1 for a state without one, which keeps the glyph shown.
int StateGlyph(TDataSetState state) {
  // Numbering starts at 1 because ReturnCaption uses 0 for a data set that is not active.
  switch (state) {
    case dsBrowse:
      return 1;
    case dsEdit:
      return 2;
    case dsInsert:
      return 3;
    case dsSetKey:
      return 4;
    case dsCalcFields:
      return 5;
    case dsFilter:
      return 6;
    default:
      return -1;
  }
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKDBGlyphInfoLabel)
void TZYKDBGlyphInfoLabel::Describe(ClassBuilder<TZYKDBGlyphInfoLabel>& c) {
  using T = TZYKDBGlyphInfoLabel;
  c.Published("Datasource", &T::Datasource, &T::SetDataSource);
  c.Published("UseStandardCaption", &T::UseStandardCaption, &T::SetStandartCaption).Default(true);
  c.Published("InsertDB", &T::InsertDB, &T::SetInsertDB).Default(-1);
  c.Published("InsertTabs", &T::InsertTabs, &T::SetInsertTabs).Default(1);
  c.Published("Units", &T::Units, &T::SetUnits);
  c.Published("Bevel", &T::Bevel, &T::SetBevel);
  c.Published("GlyphTransparent", &T::GlyphTransparent, &T::SetGlyphTransparent).Default(true);
  c.Published("GlyphTransparentColor", &T::GlyphTransparentColor, &T::SetGlyphTransparentColor).Default(clOlive);
  c.Redeclare("Transparent").Default(false);
  // The label chooses ImageIndex itself.
  c.Publish({"ImageList", "ListIndex"});
  c.Publish({"Alignment",  "Font3D",         "AutoSize",    "ShowAccelChar", "Caption",      "Color",
             "Font",       "Enabled",        "Visible",     "Align",         "Cursor",       "Hint",
             "ShowHint",   "ParentShowHint", "ParentFont",  "ParentColor",   "About",        "OnClick",
             "OnDblClick", "OnMouseDown",    "OnMouseMove", "OnMouseUp",     "OnMouseEnter", "OnMouseExit"});
}

void TZYKDBGlyphInfoLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  DisableTransMode();
  bevel_ = MakeOwned<TZYKBevel>();
  // The handler captures this object by plain pointer, so Destroy has to take it off again.
  bevel_->OnChange = [this](TObject* sender) { GetChange(sender); };
  glyph_ = MakeOwned<TBitmap>();
  LoadStrip();
  parts_.Create(this, [this](TObject* sender) { GetChange(sender); });
  // A link without a field never raises these; they are connected all the same.
  parts_.Link().OnEditingChange = [this](TObject* sender) { GetChange(sender); };
  parts_.Link().OnUpdateData = [this](TObject* sender) { GetChange(sender); };
  // The glyph for the time before a data source is set.
  SetImageIndex(kZYKDBGlyphNotAvailable);
}

void TZYKDBGlyphInfoLabel::Destroy() {
  parts_.Destroy();
  // Detached first, so that releasing the bevel cannot call back into a label that is being taken
  // apart.
  if (bevel_) bevel_->OnChange = nullptr;
  bevel_.Reset();
  glyph_.Reset();
  Inherited::Destroy();
}

void TZYKDBGlyphInfoLabel::LoadStrip() {
  resources::Registerdata_resources();  // registering again is harmless
  glyph_->LoadFromResourceID(0, kZYKDBStateGlyphsResource);
  glyphWidth_ = glyph_->Width() / kStripGlyphs;
}

void TZYKDBGlyphInfoLabel::SetDataSource(TDataSource* value) {
  // The link is switched before GetChange, which reads the new source to choose text and glyph.
  parts_.SetDataSource(value);
  GetChange(nullptr);
}

void TZYKDBGlyphInfoLabel::SetStandartCaption(bool value) {
  // An unchanged value stops here, which spares a new layout and redraw; the setters below do the
  // same.
  if (value == parts_.useStandardCaption) return;
  parts_.useStandardCaption = value;
  GetChange(nullptr);
}

void TZYKDBGlyphInfoLabel::SetInsertDB(int8_t value) {
  if (value == parts_.insertDB) return;
  parts_.insertDB = value;
  GetChange(nullptr);
}

void TZYKDBGlyphInfoLabel::SetInsertTabs(int8_t value) {
  if (value == parts_.insertTabs) return;
  parts_.insertTabs = value;
  GetChange(nullptr);
}

void TZYKDBGlyphInfoLabel::SetUnits(const std::string& value) {
  if (value == parts_.units) return;
  parts_.units = value;
  GetChange(nullptr);
}

void TZYKDBGlyphInfoLabel::SetGlyphTransparent(bool value) {
  if (value == glyphTransparent_) return;
  glyphTransparent_ = value;
  GetChange(nullptr);
}

void TZYKDBGlyphInfoLabel::SetGlyphTransparentColor(TColor value) {
  if (value == glyphTransparentColor_) return;
  glyphTransparentColor_ = value;
  GetChange(nullptr);
}

// Besides building the text this sets ImageIndex, so it has to run before the index is used. The
// result is always true.
bool TZYKDBGlyphInfoLabel::ReturnCaption(std::string& text) {
  const std::string own(Caption());
  // The state's caption here is the fixed word, not a resource.
  const std::string caption = parts_.useStandardCaption ? std::string("State") : own;
  TDataSource* source = parts_.DataSource();
  TDataSet* data = source ? source->DataSet() : nullptr;
  std::string value;
  // The order matters: a missing data set has to be ruled out before Active() is asked, and the
  // source's state is read only for an active one.
  if (!data) {
    value = IDS_NOTAVAILABLE;
    SetImageIndex(kZYKDBGlyphNotAvailable);
  } else if (!data->Active()) {
    value = IDS_INACTIVE;
    SetImageIndex(0);
  } else {
    value = ZYKDBStateText(source->State());
    if (const int glyph = StateGlyph(source->State()); glyph >= 0) SetImageIndex(glyph);
  }
  text = parts_.Line(caption, own, value);
  return true;
}

TRect TZYKDBGlyphInfoLabel::DrawItem(const TRect& r, bool draw) {
  std::string text;
  // Called in the measuring pass too, so the size is worked out for the glyph of the current
  // state.
  ReturnCaption(text);
  TRect source;
  if (!IMLEmpty()) {
    // The list's item is copied over the strip in glyph_, which is why the other branch has to
    // check what the bitmap holds.
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), glyph_.Get());
    const TRect item = ImageList()->ItemRect(ListIndex(), ImageIndex());
    source = Rect(0, 0, item.Width(), item.Height());
  } else {
    // The strip again, should an image list have been linked before.
    if (glyph_->Width() != glyphWidth_ * kStripGlyphs || glyphWidth_ == 0) LoadStrip();
    // Multiplied in 64 bits, as a large image index times the width could overflow an int. With
    // glyphs 16 wide, index 3 covers 48 to 64; an index outside the strip gives an empty
    // rectangle.
    const int64_t left = int64_t{ImageIndex()} * glyphWidth_;
    const bool inStrip = ImageIndex() >= 0 && ImageIndex() < kStripGlyphs;
    source =
        inStrip ? Rect(static_cast<int>(left), 0, static_cast<int>(left) + glyphWidth_, glyph_->Height()) : TRect{};
  }
  TZYKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled, dt3DDisabled};
  // Measuring takes the same path as drawing, with dtCalculate added, so that both use the same
  // text, glyph and styles.
  if (!draw) styles += dtCalculate;
  ZYKDrawTextAndGlyphExt(Canvas(), text, &Font3D(), r, &glyph_->Canvas(), source, nullptr, glyphTransparentColor_,
                         GlyphText(), MultiLine(), ShowAccelChar(), glyphTransparent_, styles, 0);
  // Counted wide: the bevel's extent may be anything a 32-bit property holds.
  const int64_t grow = 2 * int64_t{bevel_->BevelExtent()};
  // Holds each edge within the signed 16-bit range: 40000 becomes 32767. This also keeps the
  // subtractions in CorrectBounds from overflowing.
  const auto coord = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -32768, 32767)); };
  // Every side moves out by twice the bevel's extent. If source is (0, 0, 100, 16) here and the
  // extent is 2, the result is (-4, -4, 104, 20), and CorrectBounds makes the label 108 by 24.
  return Rect(coord(source.Left - grow), coord(source.Top - grow), coord(source.Right + grow),
              coord(source.Bottom + grow));
}

void TZYKDBGlyphInfoLabel::GetChange(TObject*) {
  // The size is settled before the redraw is requested. The sender is ignored, so the setters may
  // pass null.
  CorrectBounds();
  InvalidateControl();
}

void TZYKDBGlyphInfoLabel::GetIMLChange(TObject* sender) {
  // With no list left, glyph_ may still hold a list item, so the strip is restored before the
  // label is measured again.
  if (IMLEmpty()) LoadStrip();
  GetChange(sender);
}

void TZYKDBGlyphInfoLabel::CorrectBounds() {
  // The null tests cover calls that arrive before Create has made both objects or after Destroy
  // has released them. While a form loads, the stored bounds are left as they are.
  if (!AutoSize() || !bevel_ || !glyph_ || Loading() || ComponentState().Contains(csReading)) return;
  const TRect laid = DrawItem(ClientRect(), false);
  // The top left corner stays fixed, and an inverted rectangle counts as size 0.
  SetBounds(Left(), Top(), std::max(0, laid.Right - laid.Left), std::max(0, laid.Bottom - laid.Top));
}

void TZYKDBGlyphInfoLabel::Paint() {
  if (Loading()) return;
  if (!Transparent()) FillControl();
  TRect r = ClientRect();
  // With a bevel, the text and glyph are laid out in the rectangle PaintBevel returns; with an
  // extent of 0 they get the whole client area.
  if (bevel_->BevelExtent() != 0)
    r = bevel_->PaintBevel(Canvas(), r, Transparent() || bevel_->BorderColor() == Color());
  Canvas().Brush().SetColor(Color());
  Canvas().Font().Assign(&Font());
  DrawItem(r, true);
}

void TZYKDBGlyphInfoLabel::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  parts_.Notification(component, operation);
}

void TZYKDBGlyphInfoLabel::Dispatch(TMessage& message) {
  if (!parts_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

}  // namespace zyk
