/*
 * Turns the standard Windows push button into an owner-drawn one with a glyph, repeated clicks
 * while held and a drop-down menu. Windows asks for each painting through CN_DRAWITEM, and
 * DrawItem derives the button state from that request. A press starts a pool timer whose ticks
 * click as long as the button holds the mouse and the pointer is over it; the release gives the
 * timer back. A click with a menu linked runs the click handler first and then opens the menu.
 * Handlers may destroy the button, so the click, press and menu paths hold a weak reference and
 * test it before going on.
 */
#include <zyk/controls/buttons/push_button.h>

#include <zyk/foundation/graphics/button_face.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {
// The flags' names run crosswise to their use: the default look takes kFaceFocused and plain focus
// takes kFaceDefault. DrawItem goes by these two constants.
constexpr uint16_t kDefaultLookFace = kFaceFocused;  // the default button, focused or not
constexpr uint16_t kFocusedFace = kFaceDefault;      // a focused button that is not the default
}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomButton)
void TZYKCustomButton::Describe(ClassBuilder<TZYKCustomButton>& c) {
  c.Published("About", &TZYKCustomButton::about_).NotStored();
  c.Published("ButtonLayout", &TZYKCustomButton::ButtonLayout, &TZYKCustomButton::SetButtonLayout);
  c.Publish("Color");
  c.Published("FontFx", &TZYKCustomButton::FontFx, &TZYKCustomButton::SetFontFx);
  c.Published("Glyph", &TZYKCustomButton::Glyph, &TZYKCustomButton::SetGlyph).StoredIf(&TZYKCustomButton::IsCustom);
  c.Property("GlyphKind", &TZYKCustomButton::GlyphKind, &TZYKCustomButton::SetGlyphKind).Default(gkCustom);
  c.Published("HideHint", &TZYKCustomButton::HideHint, &TZYKCustomButton::SetHideHint).Default(true);
  DescribeImageList(c, true);
  c.Published("MultiLine", &TZYKCustomButton::MultiLine, &TZYKCustomButton::SetMultiLine).Default(false);
  c.Published("NumGlyphs", &TZYKCustomButton::NumGlyphs, &TZYKCustomButton::SetNumGlyphs).Default(1);
  c.Publish("ParentColor");
  // The button takes clBtnFace of its own: a new one follows no parent colour, and its form file says so.
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
  c.Published("RepeatedClick", &TZYKCustomButton::RepeatedClick, &TZYKCustomButton::SetRepeatedClick).Default(false);
  c.Published("RepeatingInterval", &TZYKCustomButton::RepeatingInterval, &TZYKCustomButton::SetRepeatingInterval)
      .Default(kZYKDefaultRepeatingInterval);
  c.Published("Style", &TZYKCustomButton::Style, &TZYKCustomButton::SetStyle).Default(nbsAutoDetect);
  c.Published("OnMouseEnter", &TZYKCustomButton::OnMouseEnter);
  c.Published("OnMouseExit", &TZYKCustomButton::OnMouseExit);
  // The menu properties are only declared here; TZYKButton publishes them, so another descendant
  // can keep them hidden.
  c.Property("DropDownMenu", &TZYKCustomButton::DropDownMenu, &TZYKCustomButton::SetDropDownMenu);
  c.Property("DropDownIndent", &TZYKCustomButton::DropDownIndent, &TZYKCustomButton::SetDropDownIndent).Default(0);
  c.Property("DropDownRight", &TZYKCustomButton::DropDownRight, &TZYKCustomButton::SetDropDownRight).Default(false);
  c.Property("OnDropDown", &TZYKCustomButton::OnDropDown);
}

void TZYKButton::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKButton)
void TZYKButton::Describe(ClassBuilder<TZYKButton>& c) {
  c.Publish({"DropDownMenu", "DropDownIndent", "DropDownRight", "OnDropDown"});
}

void TZYKCustomButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  canvas_.Reset(New<TCanvas>());
  // Both notifications end in GetChange, which tells a font change from other changes by the
  // sender.
  parts_.Create(TNotifyEvent::Bind(this, &TZYKCustomButton::GetChange),
                TNotifyEvent::Bind(this, &TZYKCustomButton::GetChange));
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(Left(), Top(), 75, 25);
}

void TZYKCustomButton::Destroy() {
  // The timer stops first, so that no tick finds the parts or the canvas already gone.
  repeatTimer_.Deactivate();
  parts_.Destroy();
  canvas_.Reset();
  Inherited::Destroy();
}

void TZYKCustomButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  dropDown_.Forget(component, operation);
}

void TZYKCustomButton::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  // The button kind is one number in the low bits, not a set of flags, so the old kind must be
  // cleared before BS_OWNERDRAW goes in.
  params.Style = (params.Style & ~win::BS_TYPEMASK) | win::BS_OWNERDRAW;
}

void TZYKCustomButton::SetButtonStyle(bool isDefault) {
  Inherited::SetButtonStyle(isDefault);  // which button Enter presses
  // An owner-drawn button has no default style of its own in Windows, so the look is remembered
  // here for DrawItem. The repaint comes only when it changes.
  if (isDefault == isDefaultLook_) return;
  isDefaultLook_ = isDefault;
  Refresh();
}

void TZYKCustomButton::SetBounds(int left, int top, int width, int height) {
  // The old bounds are compared with what the inherited call really set, not with the arguments,
  // since it may adjust them. A move from 8, 8 to 8, 20 at the same size reports bcPos alone;
  // unchanged bounds report nothing.
  const int l = Left(), t = Top(), w = Width(), h = Height();
  Inherited::SetBounds(left, top, width, height);
  TZYKBoundsChangeStates state;
  if (Left() != l || Top() != t) state += TZYKBoundsChangeStates{bcPos};
  if (Width() != w || Height() != h) state += TZYKBoundsChangeStates{bcSize};
  if (!state.Empty() && !Loading()) BoundsChange(state);
}

// Setters.

void TZYKCustomButton::SetGlyph(TBitmap* value) {
  // Unlinking the list runs UpdateGlyph, so it has to come before the new bitmap is put in. While
  // loading, the list stays linked.
  if (!Loading() && ImageList()) SetImageList(nullptr);
  parts_.Glyph().SetGlyph(value);
  Invalidate();
}

void TZYKCustomButton::SetNumGlyphs(TZYKNumGlyphs value) {
  parts_.Glyph().SetNumGlyphs(value);
  Invalidate();
}

void TZYKCustomButton::SetGlyphKind(TZYKGlyphKind value) {
  if (value == glyphKind_) return;
  // Must be set before the branches: UpdateGlyph returns at once unless the kind is already
  // gkCustom.
  glyphKind_ = value;
  if (value != gkCustom) {
    ZYKShowGlyphKind(*this, value);
  } else {
    UpdateGlyph(nullptr);
  }
}

void TZYKCustomButton::SetImageList(TZYKCustomImageList* value) {
  Inherited::SetImageList(value);
  UpdateGlyph(nullptr);
}

void TZYKCustomButton::SetMultiLine(bool value) {
  if (value == multiLine_) return;
  multiLine_ = value;
  GetChange(nullptr);
}

void TZYKCustomButton::SetStyle(TZYKNormalButtonStyle value) {
  if (value == style_) return;
  style_ = value;
  Invalidate();
}

void TZYKCustomButton::SetDropDownMenu(TPopupMenu* value) { dropDown_.SetMenu(value, *this); }

void TZYKCustomButton::UpdateGlyph(TObject*) {
  // A predefined glyph kind is not overwritten by the image list. The second test covers calls
  // that come before Create has made the parts.
  if (glyphKind_ != gkCustom || !parts_.Made()) return;
  ZYKGlyphFromImageList(parts_.Glyph(), ImageList(), GetIndex(1), GetIndex(0));
  Invalidate();
}

void TZYKCustomButton::GetChange(TObject* sender) {
  if (Loading()) return;
  if (sender == &Font() || sender == &parts_.FontFx()) {
    // A font changed on the button itself no longer follows the parent's.
    SetParentFont(false);
    // The third argument is true when the caption is not turned or the font is a TrueType one,
    // because GDI cannot turn raster fonts.
    if (!parts_.KeepTurnable(Font(), sender, parts_.FontFx().Angle() == 0 || ZYKIsTrueTypeFont(Font())))
      return;  // comes back through CM_FONTCHANGED
  }
  Invalidate();
}

// Drawing.

void TZYKCustomButton::DrawItem(const win::DRAWITEMSTRUCT& item) {
  TCanvas& canvas = *canvas_;
  canvas.SetHandle(item.hDC);
  // The device context belongs to Windows and is lent for this message only. The guard takes it
  // off the canvas even when the drawing raises.
  const ScopeExit unbind([&canvas] { canvas.SetHandle(0); });
  TRect r = ClientRect();
  const bool down = (item.itemState & win::ODS_SELECTED) != 0;
  const bool focused = (item.itemState & win::ODS_FOCUS) != 0;
  // Disabled wins over pressed. The result stays in state_, where the mouse enter message reads it
  // later.
  state_ = !Enabled() ? bsDisabledUp : down ? bsDown : bsUp;
  uint16_t options = kFaceRounded;
  // The default look wins over focus, so a focused default button gets only kDefaultLookFace.
  if (isDefaultLook_)
    options |= kDefaultLookFace;
  else if (focused)
    options |= kFocusedFace;
  // The cast needs the values of both style enumerations to agree; a style added to one must get
  // the same number in the other.
  ZYKDrawBtnFace(canvas, false, r, static_cast<TZYKUserButtonStyle>(style_), state_, options, Color());
  canvas.SetFont(&Font());
  parts_.DrawGlyphAndText(canvas, Caption(), r, state_, Enabled(), multiLine_);
}

// Clicks, repeats and the menu.

void TZYKCustomButton::Click() {
  // While the menu is already open, a click takes the inherited way and does not open it again.
  if (dropDown_.Menu() && !droppingDown_) {
    Weak<TZYKCustomButton> self(this);
    OnClick(this);
    if (self) DropDown();
    return;
  }
  Inherited::Click();
}

void TZYKCustomButton::RepeatTick(TObject*) {
  // A button disabled while held, or whose release went elsewhere, stops: the timer goes back at once.
  const bool held = HandleAllocated() && win::GetCapture() == Handle();
  if (!Enabled() || !held) {
    repeatTimer_.Deactivate();
    return;
  }
  // While the button holds the mouse no leave message comes: where the pointer is decides.
  win::POINT pointer{};
  win::GetCursorPos(&pointer);
  const TPoint at = ScreenToClient(pointer);
  // The right and bottom edges are outside: on a button 75 wide, X = 74 still clicks and 75 does
  // not.
  const bool over = at.X >= 0 && at.Y >= 0 && at.X < Width() && at.Y < Height();
  // Stands last because the click may destroy the button. With the pointer outside, the timer
  // keeps running, and the clicks resume when it comes back.
  if (mouseInControl_ && over) DoRepeatedClick();
}

void TZYKCustomButton::LeftButtonDown(TMessage& message) {
  Weak<TZYKCustomButton> self(this);
  // The standard handling comes first because it captures the mouse, and RepeatTick stops the
  // timer when the capture is missing.
  Inherited::Dispatch(message);
  // A timer already held is not taken a second time, so one release is enough to give it back.
  if (!self || !repeatedClick_ || repeatTimer_.Held()) return;
  repeatTimer_.Activate(repeatingInterval_, TNotifyEvent::Bind(this, &TZYKCustomButton::RepeatTick));
}

void TZYKCustomButton::DropDown() {
  if (!dropDown_.Menu() || droppingDown_) return;
  Weak<TZYKCustomButton> self(this);
  // Moving the focus runs exit and enter handlers, which may destroy the button; hence the test
  // that follows.
  if (!isDefaultLook_) SetFocus();
  if (!self) return;
  // Windows now reports the button as selected, so the Refresh below paints it pressed before the
  // menu appears.
  Perform(win::BM_SETSTATE, 1);
  Refresh();
  droppingDown_ = true;
  // The last step runs also when the handler or the menu raises, so that the button never stays pressed.
  const ScopeExit release([&self] {
    if (!self) return;
    self->droppingDown_ = false;
    self->state_ = bsUp;
    self->Perform(win::BM_SETSTATE, 0);
  });
  OnDropDown(this);
  // The handler may build, replace or remove the menu, so it is looked up again after the call.
  if (!self || !dropDown_.Menu()) return;
  dropDown_.Popup(*this);
  if (!self) return;
  // Without a window there is no handle to pass on. The window of this thread that holds the
  // capture, if there is one, is told to end its mouse mode instead.
  if (HandleAllocated())
    TZYKButtonDropDown::DropClosingClick(Handle());
  else if (const win::HWND capture = win::GetCapture())
    win::SendMessage(capture, win::WM_CANCELMODE, 0, 0);
}

// Messages.

void TZYKCustomButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      // The structure belongs to the sender and is valid only during this message, so nothing may
      // keep a pointer to it. Result 1 reports the request as handled.
      DrawItem(*reinterpret_cast<const win::DRAWITEMSTRUCT*>(message.LParam));
      message.Result = 1;
      return;
    case CN_MEASUREITEM: {
      auto& measure = *reinterpret_cast<win::MEASUREITEMSTRUCT*>(message.LParam);
      measure.itemWidth = static_cast<win::UINT>(Width());
      measure.itemHeight = static_cast<win::UINT>(Height());
      message.Result = 1;
      return;
    }
    case CM_MOUSEENTER:
      Inherited::Dispatch(message);
      // state_ dates from the last painting or menu, so entering a button painted pressed or
      // disabled raises no event.
      if (state_ == bsUp) OnMouseEnter(this);
      mouseInControl_ = true;
      return;
    case CM_MOUSELEAVE: {
      Weak<TZYKCustomButton> self(this);
      Inherited::Dispatch(message);
      if (!self) return;
      OnMouseExit(this);
      if (!self) return;
      // From here on RepeatTick makes no clicks, even if the timer is still running.
      mouseInControl_ = false;
      if (hideHint_ && Application) Application->HideHint();
      return;
    }
    case CM_ENABLEDCHANGED:
      Inherited::Dispatch(message);
      Invalidate();
      return;
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      // Passing the button's own font as sender leads GetChange into its font branch; another
      // sender would only repaint.
      GetChange(&Font());
      return;
    case win::WM_LBUTTONDOWN:
      LeftButtonDown(message);
      return;
    case win::WM_LBUTTONDBLCLK: {
      // A fast second click presses the button again.
      TMessage press{win::WM_LBUTTONDOWN, message.WParam, message.LParam, 0};
      LeftButtonDown(press);
      message.Result = press.Result;
      return;
    }
    case win::WM_LBUTTONUP: {
      Weak<TZYKCustomButton> self(this);
      // The standard handling raises the click on release, and its handler may free the button, so
      // the timer is touched only after the test.
      Inherited::Dispatch(message);
      if (self) repeatTimer_.Deactivate();  // every release gives the repeat timer back
      return;
    }
    default:
      Inherited::Dispatch(message);
  }
}

}  // namespace zyk
