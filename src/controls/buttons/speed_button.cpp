/*
 * Paints a speed button from its style, state and glyph, and builds the published variants on top
 * of that. SetStyle picks the glyph style and the transparency before it reports the change; Paint
 * then reads the style for the frame width, the faces and the parent's background. The glyph style
 * lives in the glyph holder, where SetStyle and SetUnColorMain both write it, so the later call
 * wins. Each Create runs the inherited one first, because it overrides part of what that one
 * chose.
 */
#include <zyk/controls/buttons/speed_button.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/graphics/button_face.h>
#include <zyk/foundation/graphics/frames.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {
/// The face options every speed button passes: rounded corners and the 3D look.
constexpr uint16_t kSpeedFaceOptions = kFaceRounded | kFace3D;
constexpr int kArrowSize = 3;

bool IsFlatStyle(TZYKUserButtonStyle s) {
  return s == ubsDelphiFlat || s == ubsFlat || s == ubsFlatUnColored || s == ubsNavigator;
}
bool IsExplorerStyle(TZYKUserButtonStyle s) { return s == ubsExplorer || s == ubsExplorerColored; }
}  // namespace

// FaceParts lets the main and combo faces overlap when this is above 1, and Paint insets the glyph
// and caption by it. A style without its own case gets 2.
int ZYKButtonFrameWidth(TZYKUserButtonStyle style) {
  switch (style) {
    case ubsAutoDetect:
      return NewStyleControls ? 2 : 3;
    case ubsWin31:
      return 3;
    case ubsFlat:
    case ubsFlatUnColored:
    case ubsExplorer:
    case ubsExplorerColored:
      return 1;
    default:
      return 2;
  }
}

// The custom speed button.

ZYK_CLASS_DEFINITION(TZYKCustomSpeedButton)
void TZYKCustomSpeedButton::Describe(ClassBuilder<TZYKCustomSpeedButton>& c) {
  // These defaults match the initial values of the fields, since a property at its default is left
  // out of the form file.
  c.Property("Style", &TZYKCustomSpeedButton::Style, &TZYKCustomSpeedButton::SetStyle).Default(ubsAutoDetect);
  c.Property("GlyphKind", &TZYKCustomSpeedButton::GlyphKind, &TZYKCustomSpeedButton::SetGlyphKind).Default(gkCustom);
  c.Property("UnColorMain", &TZYKCustomSpeedButton::UnColorMain, &TZYKCustomSpeedButton::SetUnColorMain).Default(false);
}

void TZYKCustomSpeedButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks, csReplicatable});
  SetAllowMouseOver(true);
  SetAllowTransparency(false);
  SetBounds(Left(), Top(), 23, 22);
}

// The old style tells whether an explorer style is being left, so style_ changes only after the
// transparency. From ubsExplorer to ubsFlat transparency goes off; from ubsFlat to ubsNavigator it
// stays as it was. Setting the current style again returns early and so keeps a glyph style chosen
// through SetUnColorMain.
void TZYKCustomSpeedButton::SetStyle(TZYKUserButtonStyle value) {
  if (value == style_) return;
  const bool explorerGlyphs = value == ubsFlatUnColored || value == ubsNavigator || value == ubsExplorer;
  GlyphHolder().SetStyle(explorerGlyphs ? gsExplorer : gsStandard);
  if (IsExplorerStyle(value))
    SetTransparent(true);
  else if (IsExplorerStyle(style_))
    SetTransparent(false);
  style_ = value;
  GetChange(nullptr);
}

void TZYKCustomSpeedButton::SetUnColorMain(bool value) {
  GlyphHolder().SetStyle(value ? gsExplorer : gsStandard);
  Invalidate();
}

void TZYKCustomSpeedButton::SetGlyphKind(TZYKGlyphKind value) {
  if (value == glyphKind_) return;
  // Stored before the refresh because GetIMLChange tests it: with the old kind still in place, a
  // return to gkCustom would not reach the inherited update.
  glyphKind_ = value;
  if (value != gkCustom) {
    ZYKShowGlyphKind(*this, value);
  } else {
    GetIMLChange(nullptr);
  }
}

void TZYKCustomSpeedButton::GetIMLChange(TObject* sender) {
  if (glyphKind_ == gkCustom) Inherited::GetIMLChange(sender);  // a standard glyph ignores the image list
}

bool TZYKCustomSpeedButton::HotChangeRepaints() const { return IsFlatStyle(style_) || IsExplorerStyle(style_); }

// The office look starts out flat, so the second part matters once another style is set, such as
// ubsWin31.
bool TZYKCustomSpeedButton::MouseOverRepaints() const {
  return IsFlatStyle(style_) || (officeLook_ && AllowMouseOver() && State() == bsOptionSet);
}

void TZYKCustomSpeedButton::SetOfficeLook() {
  officeLook_ = true;
  // Replaces the whole set from Create, which is how csOpaque goes away.
  SetControlStyle({csCaptureMouse, csDoubleClicks, csReplicatable});
  SetStyle(ubsFlat);
  SetAllowTransparency(false);
  SetAllowMouseOver(true);
  SetBounds(Left(), Top(), 23, 22);
}

// With a client 60 wide, a combo part of 12 and a frame of 2, combo spans 48 to 60 and main 0 to
// 49, so column 48 belongs to both. Without an active combo part, main is the whole client and
// combo is empty.
void TZYKCustomSpeedButton::FaceParts(TRect& main, TRect& combo) const {
  main = ClientRect();
  combo = {};
  if (!ComboActive()) return;
  combo = {main.Right - DropdownComboWidth(), main.Top, main.Right, main.Bottom};
  main.Right = combo.Left;
  if (ZYKButtonFrameWidth(style_) > 1 && main.Right < INT32_MAX) ++main.Right;  // the two faces share one edge
}

void TZYKCustomSpeedButton::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  TCanvas& canvas = Canvas();
  const int frame = ZYKButtonFrameWidth(style_);
  TRect main, combo;
  FaceParts(main, combo);
  // Explorer faces let the parent show through, so its background has to be drawn before any face.
  if (IsExplorerStyle(style_) && CheckOptimized()) {
    if (auto* parent = Cast<TZYKCustomControl>(Parent()))
      parent->BackDrawArea(canvas, ClientRect(), BackMapPoint(Left(), Top()), 0);
  }
  const TColor color = Color();
  if (ComponentState().Contains(csDesigning)) {
    // Flat and explorer faces show hot while designed, so that they stay visible.
    ZYKDrawBtnFace(canvas, MouseOver(), main, style_, bsMouseOver, kSpeedFaceOptions, color);
    if (ComboActive()) ZYKDrawBtnFace(canvas, MouseOver(), combo, style_, bsMouseOver, kSpeedFaceOptions, color);
  } else if (ComboActive()) {
    const TZYKButtonState s = State();
    // Only the part in use looks pressed: while the menu is open the main face is merely hot, and
    // while the button is down the combo face is.
    ZYKDrawBtnFace(canvas, MouseOver(), main, style_, s == bsDropDownOpen ? bsMouseOver : s, kSpeedFaceOptions, color);
    ZYKDrawBtnFace(canvas, MouseOver(), combo, style_, s == bsDown ? bsMouseOver : s, kSpeedFaceOptions, color);
  } else {
    ZYKDrawBtnFace(canvas, MouseOver(), main, style_, State(), kSpeedFaceOptions, color);
  }
  FaceParts(main, combo);
  if (ComboActive())
    ZYKDrawTriangle(canvas, combo.Left + (DropdownComboWidth() - kArrowSize) / 2, (Height() - kArrowSize) / 2,
                    kArrowSize, clBlack, true, Enabled());
  main = {main.Left + frame, main.Top + frame, main.Right - frame, main.Bottom - frame};
  const TZYKButtonState s = State();
  // Moves the content one pixel right and down without resizing it: with a width of 23 and a frame
  // of 2, left and right go from 2 and 21 to 3 and 22. An open menu on a combo button does not
  // move it, as the main face is not pressed then.
  if (!(ComboActive() && s == bsDropDownOpen) && (s == bsOptionSet || s == bsDown || s == bsDropDownOpen))
    main = {main.Left + 1, main.Top + 1, main.Right + (main.Right < INT32_MAX ? 1 : 0),
            main.Bottom + (main.Bottom < INT32_MAX ? 1 : 0)};
  DrawGlyphAndText(canvas, main);
}

// The published classes.

void TZYKSpeedButton::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKSpeedButton)
void TZYKSpeedButton::Describe(ClassBuilder<TZYKSpeedButton>& c) {
  c.Publish({"AllowAllUp", "GroupIndex", "Pressed", "DropDownCombo", "DropdownComboWidth", "DropDownMenu",
             "DropDownIndent", "DropDownRight", "Style"});
}

ZYK_CLASS_DEFINITION(TZYKOfficeButton)
void TZYKOfficeButton::Describe(ClassBuilder<TZYKOfficeButton>& c) {
  c.Publish({"AllowAllUp", "GroupIndex", "Pressed", "DropDownMenu", "DropDownIndent", "DropDownRight"});
  // Its constructor chooses another style, so the style is always written: ubsAutoDetect must survive a form file.
  c.Publish("Style").NoDefault();
}

void TZYKOfficeButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Comes after the inherited Create, which would otherwise put the opaque control style back.
  SetOfficeLook();
}

ZYK_CLASS_DEFINITION(TZYKExplorerButton)
void TZYKExplorerButton::Describe(ClassBuilder<TZYKExplorerButton>& c) {
  c.Published("UnColorMain", &TZYKExplorerButton::UnColorMain, &TZYKExplorerButton::ReadUnColorMain).Default(true);
}

void TZYKExplorerButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  // The inherited Create left the style at ubsFlat, so this is a real change and SetStyle does not
  // return early.
  SetStyle(ubsExplorer);  // transparent, with explorer glyphs
  SetControlStyle(ControlStyle() - TControlStyle{csOpaque});
  GlyphHolder().SetStyle(gsExplorer);
  SetAllowMouseOver(true);
  SetBounds(Left(), Top(), 54, 40);
}

void TZYKExplorerButton::ReadUnColorMain(bool value) {
  // Noted only while loading, so that Loaded can tell a stored value from a missing one; True is
  // the default and is not written.
  if (ComponentState().Contains(csLoading)) unColorMainRead_ = true;
  SetUnColorMain(value);
}

// If a form stores ubsExplorerColored and no UnColorMain, SetStyle leaves standard glyphs and this
// turns the explorer ones back on. A stored False has set the flag and stays.
void TZYKExplorerButton::Loaded() {
  Inherited::Loaded();
  // The style, read before, set the glyph style too: only a stored value may keep what it chose.
  if (!std::exchange(unColorMainRead_, false)) SetUnColorMain(true);
}

void TZYKExplorerButton::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  auto rawByte = [](TReader& reader) {
    uint8_t b = 0;
    reader.Read(&b, 1);
    return b != 0;
  };
  // Both blocks have no writer and a false last argument, so saving leaves them out.
  filer.DefineProperty(
      "UnColorMain", [this, rawByte](TReader& reader) { SetUnColorMain(rawByte(reader)); }, nullptr, false);
  filer.DefineProperty(
      "Transparent", [this, rawByte](TReader& reader) { SetTransparent(rawByte(reader)); }, nullptr, false);
}

}  // namespace zyk
