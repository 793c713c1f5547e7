/*
 * Implements three groups of settings that report their changes: the placement of glyph and text,
 * the button variant with an arrow, and a picture's transparency. Single setters pass the field
 * and the new value to Store, while the Assign methods write several fields and report once at the
 * end. An Assign that does not recognise its source hands it to the base class, which is also how
 * a button layout accepts a plain one.
 */
#include <zyk/foundation/graphics/layouts.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKGlyphTextLayout)
void TZYKGlyphTextLayout::Describe(ClassBuilder<TZYKGlyphTextLayout>& c) {
  using L = TZYKGlyphTextLayout;
  c.Published("Alignment", &L::Alignment, &L::SetAlignment).Default(agTopLeft);
  c.Published("AlignText2Glyph", &L::AlignText2Glyph, &L::SetAlignText2Glyph).Default(taRight);
  c.Indexed("OffsetX", kOffsetX, &L::Offset, &L::SetOffset).Default(0);
  c.Indexed("OffsetY", kOffsetY, &L::Offset, &L::SetOffset).Default(0);
  c.Published("Spacing", &L::Spacing, &L::SetSpacing).Default(2);
}

void TZYKGlyphTextLayout::SetAlignment(TZYKAlignment value) { Store(*this, alignment_, value); }
void TZYKGlyphTextLayout::SetAlignText2Glyph(TZYKTextArrange value) { Store(*this, alignText2Glyph_, value); }
void TZYKGlyphTextLayout::SetSpacing(int32_t value) { Store(*this, spacing_, value); }
void TZYKGlyphTextLayout::SetOffset(int index, int32_t value) {
  // Any index other than kOffsetX reaches offsetY_, the same mapping as in the getter Offset, so
  // the two have to change together.
  Store(*this, index == kOffsetX ? offsetX_ : offsetY_, value);
}

void TZYKGlyphTextLayout::Assign(TPersistent* source) {
  // Assigning a layout to itself ends here, without a notification.
  if (source == this) return;
  // The cast also accepts derived layouts, so a button layout as source gives its five shared
  // fields and its arrow settings are ignored.
  if (auto* other = dynamic_cast<TZYKGlyphTextLayout*>(source)) {
    alignment_ = other->alignment_;
    alignText2Glyph_ = other->alignText2Glyph_;
    offsetX_ = other->offsetX_;
    offsetY_ = other->offsetY_;
    spacing_ = other->spacing_;
    Change();
    return;
  }
  Inherited::Assign(source);
}

ZYK_CLASS_DEFINITION(TZYKButtonLayout)
void TZYKButtonLayout::Describe(ClassBuilder<TZYKButtonLayout>& c) {
  using L = TZYKButtonLayout;
  // Only the default differs from the inherited property; it has to agree with the value that
  // Create sets.
  c.Redeclare("Alignment").Default(agCenter);
  c.Published("Arrow", &L::Arrow, &L::SetArrow).Default(false);
  c.Published("ArrowColor", &L::ArrowColor, &L::SetArrowColor).Default(clBlack);
  c.Indexed("ArrowIndent", kArrowIndent, &L::Integer, &L::SetInteger).Default(3);
  c.Published("ArrowPosition", &L::ArrowPosition, &L::SetArrowPosition).Default(apRightText);
  c.Published("ArrowSize", &L::ArrowSize, &L::SetArrowSize).Default(3);
}

void TZYKButtonLayout::Create() {
  Inherited::Create();
  // The base class initialises the field to agTopLeft, so the button's own default is set here,
  // directly and without a notification.
  alignment_ = agCenter;
}

void TZYKButtonLayout::SetArrow(bool value) { Store(*this, arrow_, value); }
void TZYKButtonLayout::SetArrowColor(TColor value) { Store(*this, arrowColor_, value); }
// The index is ignored because kArrowIndent is the only one; a second indexed property would need
// a selection as in SetOffset.
void TZYKButtonLayout::SetInteger(int, int32_t value) { Store(*this, arrowIndent_, value); }
void TZYKButtonLayout::SetArrowPosition(TZYKArrowPosition value) { Store(*this, arrowPosition_, value); }
void TZYKButtonLayout::SetArrowSize(TZYKDDArrowSize value) { Store(*this, arrowSize_, value); }

void TZYKButtonLayout::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKButtonLayout*>(source);
  // A plain layout fails the cast and a self-assignment is caught by the second test. Both go to
  // the base version, which copies the five shared fields for the first and returns at once for
  // the second.
  if (!other || other == this) {
    Inherited::Assign(source);
    return;
  }
  BeginUpdate();
  SetAlignment(other->alignment_);
  SetAlignText2Glyph(other->alignText2Glyph_);
  SetSpacing(other->spacing_);
  // From here on the fields are written directly, so no setter reports them; Endupdate(true) has
  // to follow to announce the whole copy.
  offsetX_ = other->offsetX_;
  offsetY_ = other->offsetY_;
  arrow_ = other->arrow_;
  arrowIndent_ = other->arrowIndent_;
  arrowPosition_ = other->arrowPosition_;
  arrowColor_ = other->arrowColor_;
  arrowSize_ = other->arrowSize_;
  Endupdate(true);
}

ZYK_CLASS_DEFINITION(TZYKTransparent)
void TZYKTransparent::Describe(ClassBuilder<TZYKTransparent>& c) {
  c.Published("Color", &TZYKTransparent::Color, &TZYKTransparent::SetColor).Default(clBtnFace);
  c.Published("Mode", &TZYKTransparent::Mode, &TZYKTransparent::SetStyle).Default(tpNone);
}

void TZYKTransparent::SetColor(TColor value) { Store(*this, color_, value); }
void TZYKTransparent::SetStyle(TZYKTransparentMode value) { Store(*this, mode_, value); }

void TZYKTransparent::Assign(TPersistent* source) {
  // There is no test for self-assignment here, so assigning an object to itself still calls
  // Change.
  if (auto* other = dynamic_cast<TZYKTransparent*>(source)) {
    color_ = other->color_;
    mode_ = other->mode_;
    Change();
    return;
  }
  Inherited::Assign(source);
}

}  // namespace zyk
