/*
 * Runs a button that has no window of its own and draws on its parent's. Mouse, keyboard and
 * enabling messages move one state, state_, which decides how glyph and text are drawn; most
 * changes pass through StateChange, which also settles the repaint and the timer that watches a
 * hot button. Buttons of one group agree by a message broadcast through the parent. Handlers
 * called on the way may free the button, so the longer methods hold a weak reference and test it
 * after each such call.
 */
#include <zyk/controls/buttons/graphic_button.h>

#include <algorithm>

#include <zyk/controls/base/control_style.h>
#include <zyk/controls/base/custom_control.h>
#include <zyk/controls/buttons/faces/glyph_kind.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

namespace {
constexpr uint16_t kMouseOverPoll = 100;
// Indexes into timers_: the first watches whether the cursor is still on a hot button, the second
// repeats the click while the button is held.
constexpr int kPollTimer = 0, kRepeatTimer = 1;

bool IsHotChange(TZYKButtonState a, TZYKButtonState b) {
  return (a == bsMouseOver && b == bsUp) || (a == bsUp && b == bsMouseOver);
}
// The counterpart of IsHotChange for a button that is set in its group; StateChange treats the two
// pairs by different rules.
bool IsHotOptionChange(TZYKButtonState a, TZYKButtonState b) {
  return (a == bsMouseOver && b == bsOptionSet) || (a == bsOptionSet && b == bsMouseOver);
}
bool IsDisabled(TZYKButtonState s) { return s == bsDisabledUp || s == bsDisabledDown; }
}  // namespace

ZYK_CLASS_DEFINITION(TZYKBaseGraphicButton)
void TZYKBaseGraphicButton::Describe(ClassBuilder<TZYKBaseGraphicButton>& c) {
  c.Property("AllowAllUp", &TZYKBaseGraphicButton::AllowAllUp, &TZYKBaseGraphicButton::SetAllowAllUp).Default(false);
  c.Property("AllowMouseOver", &TZYKBaseGraphicButton::AllowMouseOver, &TZYKBaseGraphicButton::SetAllowMouseOver)
      .Default(false);
  c.Property("AllowTransparency", &TZYKBaseGraphicButton::AllowTransparency,
             &TZYKBaseGraphicButton::SetAllowTransparency)
      .Default(true);
  c.Property("GroupIndex", &TZYKBaseGraphicButton::GroupIndex, &TZYKBaseGraphicButton::SetGroupIndex).Default(0);
  c.Property("Pressed", &TZYKBaseGraphicButton::Pressed, &TZYKBaseGraphicButton::SetPressed).Default(false);
  c.Property("DropDownCombo", &TZYKBaseGraphicButton::DropDownCombo, &TZYKBaseGraphicButton::SetDropDownCombo)
      .Default(false);
  c.Property("DropdownComboWidth", &TZYKBaseGraphicButton::DropdownComboWidth,
             &TZYKBaseGraphicButton::SetDropdownComboWidth)
      .Default(kDefaultComboWidth);
  c.Property("DropDownMenu", &TZYKBaseGraphicButton::DropDownMenu, &TZYKBaseGraphicButton::SetDropDownMenu);
  c.Property("DropDownIndent", &TZYKBaseGraphicButton::DropDownIndent, &TZYKBaseGraphicButton::SetDropDownIndent)
      .Default(0);
  c.Property("DropDownRight", &TZYKBaseGraphicButton::DropDownRight, &TZYKBaseGraphicButton::SetDropDownRight)
      .Default(false);
  c.Property("Transparent", &TZYKBaseGraphicButton::Transparent, &TZYKBaseGraphicButton::SetTransparent).Default(false);
  // Follows the cursor from moment to moment, so it has no place in a form file.
  c.Property("MouseOver", &TZYKBaseGraphicButton::MouseOver, &TZYKBaseGraphicButton::SetMouseOver).NotStored();

  c.Published("ButtonLayout", &TZYKBaseGraphicButton::ButtonLayout, &TZYKBaseGraphicButton::SetButtonLayout);
  c.Published("EnterColor", &TZYKBaseGraphicButton::EnterColor, &TZYKBaseGraphicButton::SetEnterColor)
      .Default(clCaptionText);
  c.Published("EnterColorChange", &TZYKBaseGraphicButton::EnterColorChange, &TZYKBaseGraphicButton::SetEnterColorChange)
      .Default(false);
  c.Published("Glyph", &TZYKBaseGraphicButton::Glyph, &TZYKBaseGraphicButton::SetGlyph)
      .StoredIf(&TZYKBaseGraphicButton::IsCustom);
  c.Published("FontFx", &TZYKBaseGraphicButton::FontFx, &TZYKBaseGraphicButton::SetFontFx);
  c.Published("HideHint", &TZYKBaseGraphicButton::HideHint, &TZYKBaseGraphicButton::SetHideHint).Default(true);
  c.Published("MultiLine", &TZYKBaseGraphicButton::MultiLine, &TZYKBaseGraphicButton::SetMultiLine).Default(false);
  c.Published("NumGlyphs", &TZYKBaseGraphicButton::NumGlyphs, &TZYKBaseGraphicButton::SetNumGlyphs).Default(1);
  c.Published("RepeatedClick", &TZYKBaseGraphicButton::RepeatedClick, &TZYKBaseGraphicButton::SetRepeatedClick)
      .Default(false);
  c.Published("RepeatingInterval", &TZYKBaseGraphicButton::RepeatingInterval,
              &TZYKBaseGraphicButton::SetRepeatingInterval)
      .Default(kZYKDefaultRepeatingInterval);
  c.Published("OnDropDown", &TZYKBaseGraphicButton::OnDropDown);
  c.Publish({"About", "ImageList", "ImageIndex", "ListIndex", "Caption", "Color", "Enabled", "Font", "ParentFont",
             "ParentShowHint", "ShowHint", "Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseEnter",
             "OnMouseExit", "OnMouseMove", "OnMouseUp"});
}

void TZYKBaseGraphicButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  // The button clicks from its own release handling, never from the class library's.
  SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks} -
                  TControlStyle{csSetCaption, csClickEvents});
  parts_.Create(TNotifyEvent::Bind(this, &TZYKBaseGraphicButton::GetChange),
                TNotifyEvent::Bind(this, &TZYKBaseGraphicButton::FontChange));
  SetBounds(Left(), Top(), 25, 25);
}

void TZYKBaseGraphicButton::Destroy() {
  // Both timers call back into this button, so they are given back before the parts and the
  // inherited object go.
  DeActivateTimer(kPollTimer);
  DeActivateTimer(kRepeatTimer);
  parts_.Destroy();
  Inherited::Destroy();
}

void TZYKBaseGraphicButton::Loaded() {
  Inherited::Loaded();
  // The menu and the combo settings are read one after the other, so the combo part is worked out
  // again once all of them are in.
  UpdateComboActive();
}

void TZYKBaseGraphicButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // A menu freed elsewhere must not be popped up later, and without it the combo part has to be
  // settled anew.
  if (dropDown_.Forget(component, operation)) UpdateComboActive();
}

// Setters.

void TZYKBaseGraphicButton::SetDropDownMenu(TPopupMenu* value) {
  if (!dropDown_.SetMenu(value, *this)) return;
  UpdateComboActive();
  if (dropDownCombo_) GetChange(nullptr);
}

namespace {
/// The combo part's width and the button's width stay within the coordinate range.
constexpr int64_t kWidthLimit = 0x3FFFFFFF;
// Callers add and subtract in 64 bits and cut the result here, so extreme widths cannot overflow.
// A button 25 wide that loses a part of 40 comes to -15 and ends at 0.
int ClampWidth(int64_t w) { return static_cast<int>(std::clamp<int64_t>(w, 0, kWidthLimit)); }
}  // namespace

void TZYKBaseGraphicButton::SetDropDownCombo(bool value) {
  if (value == dropDownCombo_) return;
  dropDownCombo_ = value;
  // With a part of 15, a button 25 wide grows to 40 and shrinks back to 25. During loading the
  // width is left alone, since the one in the form file already counts the part.
  if (!Loading()) SetWidth(ClampWidth(int64_t{Width()} + (value ? dropdownComboWidth_ : -dropdownComboWidth_)));
  UpdateComboActive();
  GetChange(nullptr);
}

void TZYKBaseGraphicButton::SetDropdownComboWidth(int32_t value) {
  value = ClampWidth(value);  // no negative part, none wider than a window can be
  if (value == dropdownComboWidth_) return;
  // Takes the old part off and adds the new one, so it has to run before the field changes: at
  // width 40, going from 15 to 20 gives 45.
  if (!Loading() && dropDownCombo_) SetWidth(ClampWidth(int64_t{Width()} - dropdownComboWidth_ + value));
  dropdownComboWidth_ = value;
  UpdateComboActive();
  GetChange(nullptr);
}

void TZYKBaseGraphicButton::SetDropDownIndent(int32_t value) {
  if (dropDown_.SetIndent(value)) GetChange(nullptr);
}

void TZYKBaseGraphicButton::SetDropDownRight(bool value) {
  if (dropDown_.SetRight(value)) GetChange(nullptr);
}

void TZYKBaseGraphicButton::SetEnterColor(TColor value) {
  if (value == enterColor_) return;
  enterColor_ = value;
  GetChange(nullptr);
}

void TZYKBaseGraphicButton::SetEnterColorChange(bool value) {
  if (value == enterColorChange_) return;
  enterColorChange_ = value;
  GetChange(nullptr);
}

void TZYKBaseGraphicButton::SetMultiLine(bool value) {
  if (value == multiLine_) return;
  multiLine_ = value;
  GetChange(nullptr);
}

void TZYKBaseGraphicButton::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  // The opaque style is the reverse of Transparent: left on, it would keep the parent from
  // painting its background beneath the button.
  SetControlStyle(ZYKOpaqueStyle(ControlStyle(), !value));
  Invalidate();
}

void TZYKBaseGraphicButton::SetGlyph(TBitmap* value) {
  // A glyph set by hand replaces the image-list item. The list goes first, because GetIMLChange
  // clears the glyph when there is no list and could wipe the new one. During loading both may be
  // read, so the list stays.
  if (!Loading() && ImageList()) SetImageList(nullptr);
  parts_.Glyph().SetGlyph(value);
  Invalidate();
}

void TZYKBaseGraphicButton::SetNumGlyphs(TZYKNumGlyphs value) {
  if (value == parts_.Glyph().NumGlyphs()) return;
  parts_.Glyph().SetNumGlyphs(value);
  PaintNow();
}

void TZYKBaseGraphicButton::SetGroupIndex(int32_t value) {
  if (value == groupIndex_) return;
  groupIndex_ = value;
  // A pressed button that joins a group makes the one pressed there pop up.
  NotifyGroup();
}

void TZYKBaseGraphicButton::SetAllowAllUp(bool value) {
  if (value == allowAllUp_) return;
  allowAllUp_ = value;
  // The other members copy this value in ButtonPressed, so the whole group follows one setting.
  NotifyGroup();
}

void TZYKBaseGraphicButton::SetPressed(bool value) {
  // Only a button in a group can stay down.
  if (groupIndex_ == 0) value = false;
  if (value == pressed_) return;
  // Where one button of the group must stay down, the pressed one cannot be let up from here; it
  // comes up when another is pressed, through ButtonPressed.
  if (pressed_ && !allowAllUp_) return;
  pressed_ = value;
  if (value) {
    state_ = bsOptionSet;
    Invalidate();
    // Comes after pressed_ is set, because the receivers read that field of the sender to decide
    // whether to come up.
    NotifyGroup();
  } else {
    state_ = bsUp;
    Invalidate();
  }
}

void TZYKBaseGraphicButton::SetMouseOver(bool value) {
  if (value == mouseOver_) return;
  if (value) {
    Inherited::MouseEnter();
    // A button that is down, set, disabled or showing its menu keeps that state when the cursor
    // comes over it.
    if (state_ == bsUp && allowMouseOver_) StateChange(bsMouseOver);
  } else {
    Inherited::MouseExit();
  }
  // Changes only now, so handlers run by the inherited enter and exit still see the old value.
  mouseOver_ = value;
  if (MouseOverRepaints()) Repaint();
}

// Timers and the group.

void TZYKBaseGraphicButton::ActivateTimer(int index, uint16_t interval, TNotifyEvent handler) {
  timers_[index].Activate(interval, std::move(handler));
}

void TZYKBaseGraphicButton::NotifyGroup() {
  // Index 0 stands for no group, and the siblings can be reached only through a parent.
  if (groupIndex_ == 0 || !Parent()) return;
  TMessage message{CM_BUTTONPRESSED, static_cast<win::WPARAM>(groupIndex_), reinterpret_cast<win::LPARAM>(this), 0};
  Parent()->Broadcast(message);
}

void TZYKBaseGraphicButton::RepeatTick(TObject*) {
  // A button disabled while held, or whose release went elsewhere, stops: the timer goes back at once.
  const bool held = mouseIsDown_ && Parent() && Parent()->HandleAllocated() && win::GetCapture() == Parent()->Handle();
  if (!Enabled() || !held) {
    DeActivateTimer(kRepeatTimer);
    return;
  }
  // With the button held but the cursor off it, the timer runs on without clicking, and the clicks
  // resume when the cursor returns.
  if (mouseOver_) DoRepeatedClick();
}

void TZYKBaseGraphicButton::VerifyMouseOver(TObject*) {
  // Ends the hot state when the cursor has left without the button hearing of it. StateChange then
  // gives the timer back.
  if (Enabled() && !CursorOnButton()) StateChange(bsUp);
}

// The state machine.

void TZYKBaseGraphicButton::StateChange(TZYKButtonState newState) {
  if (auto* form = Cast<TCustomForm>(Owner());
      form && (form->FormStyle() == fsMDIChild || form->FormStyle() == fsMDIForm) && !Application->Active()) {
    // While the application is inactive, a button owned by an MDI form keeps its state. The one
    // way through is MouseUp restoring the hot look, with restoringHot_ at 1, and that ends in
    // bsUp instead.
    if (restoringHot_ != 1 || newState != bsMouseOver) return;
    newState = bsUp;
  }
  if (newState == state_) return;
  bool repaint = true;
  // Going hot or back is painted only when the look can depend on it, for instance through a third
  // glyph or the enter colour. Otherwise the state changes silently, which spares flicker as the
  // cursor passes.
  if (IsHotChange(state_, newState))
    repaint = parts_.Glyph().Style() == gsExplorer || HotChangeRepaints() || parts_.Glyph().NumGlyphs() >= 3 ||
              (allowMouseOver_ && enterColorChange_) || ShapeButtonColorChange();
  if (parts_.Glyph().NumGlyphs() < 3 && IsHotOptionChange(state_, newState)) repaint = false;
  // The state to return to when the hot look ends. Going hot from bsDown records bsUp, so that
  // leaving does not push the button in again; going hot from bsOptionSet records bsOptionSet, so
  // a set button is shown as set again.
  prevState_ = newState == bsMouseOver && state_ != bsOptionSet ? bsUp : state_;
  state_ = newState;
  if (repaint && Visible()) RepaintState();
  if (allowMouseOver_) {
    // The watching timer is held only for the hot state: any other state gives it back, and a
    // pressed button does not start it.
    if (state_ != bsMouseOver && timers_[kPollTimer].Held())
      DeActivateTimer(kPollTimer);
    else if (state_ == bsMouseOver && !pressed_)
      ActivateTimer(kPollTimer, kMouseOverPoll, TNotifyEvent::Bind(this, &TZYKBaseGraphicButton::VerifyMouseOver));
  }
}

void TZYKBaseGraphicButton::RepaintState() {
  // Without a usable background from the parent, a transparent button must be invalidated so that
  // the parent paints beneath it first. In the other cases it can paint at once.
  if (transparent_ && !CheckOptimized())
    Invalidate();
  else
    PaintNow();
}

void TZYKBaseGraphicButton::PaintNow() {
  // Painting directly bypasses the paint message, so what that message would ensure is checked
  // here: a visible button on a parent whose window exists.
  if (!Visible() || !Parent() || !Parent()->HandleAllocated() || Loading()) return;
  Paint();
}

bool TZYKBaseGraphicButton::CheckOptimized() {
  auto* parent = Cast<TZYKCustomControl>(Parent());
  return transparent_ && parent && parent->HandleAllocated() && parent->BackBitmapCheck();
}

// Hit tests.

bool TZYKBaseGraphicButton::OnButtonForRelease(int x, int y) {
  if (allowTransparency_) return VerifyTransparency(x, y);
  return x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight();
}

bool TZYKBaseGraphicButton::CursorOnButton() {
  win::POINT cursor{};
  win::GetCursorPos(&cursor);
  const TRect screen = GetScreenRect(ClientRect());
  // Turns screen into client coordinates: a cursor at 110 over a button whose left edge is at 100
  // gives x = 10.
  return OnButtonForRelease(cursor.X - screen.Left, cursor.Y - screen.Top);
}

// The mouse.

void TZYKBaseGraphicButton::MouseEnter() {
  if (allowTransparency_) return;  // the moves decide then
  SetMouseOver(true);
}

void TZYKBaseGraphicButton::MouseExit() {
  // The inherited exit runs only when an enter was noted, which keeps the two paired.
  if (mouseOver_) Inherited::MouseExit();
  if (state_ == bsMouseOver) StateChange(prevState_);
  if (mouseOver_) {
    mouseOver_ = false;
    if (MouseOverRepaints()) Repaint();
  }
  if (hideHint_ && Application) Application->HideHint();
}

void TZYKBaseGraphicButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKBaseGraphicButton> self(this);
  Inherited::MouseDown(button, shift, x, y);
  if (!self) return;
  if (allowTransparency_ && !VerifyTransparency(x, y)) return;
  if (!Enabled() || button != mbLeft) return;
  TZYKButtonState newState = state_;
  // Applies the chosen state at every return below. It starts out as the current state, so a
  // return without a choice changes nothing, and the weak reference, declared earlier, outlives
  // it.
  const ScopeExit finalState([&] {
    if (self) self->StateChange(newState);
  });
  if (dropDown_.Menu()) {
    // A press while the menu counts as open does not open it again.
    if (state_ == bsDropDownOpen) {
      newState = bsMouseOver;
      return;
    }
    // Without an active combo part the whole button opens the menu; with one, only that part does,
    // and the rest clicks as usual.
    if (!comboActive_ || InComboPart(x)) {
      DropDown();
      // DropDown has moved the state itself. Without taking that over, the code run at the return
      // would bring back the state from before the menu.
      if (self) newState = state_;
      return;
    }
  }
  mouseIsDown_ = true;
  // A set group button under the cursor is shown as set again while held; the release decides
  // whether it comes up.
  if (prevState_ == bsOptionSet && state_ == bsMouseOver && groupIndex_ != 0) {
    newState = bsOptionSet;
  } else if (!pressed_) {
    newState = bsDown;
    // The first click comes with the press itself and the timer brings the following ones, which
    // is why MouseUp does not click such a button.
    if (repeatedClick_) {
      DoRepeatedClick();
      if (!self) return;
      ActivateTimer(kRepeatTimer, repeatingInterval_, TNotifyEvent::Bind(this, &TZYKBaseGraphicButton::RepeatTick));
    }
  }
}

void TZYKBaseGraphicButton::MouseMove(TShiftState shift, int x, int y) {
  if (state_ == bsDropDownOpen) return;
  Weak<TZYKBaseGraphicButton> self(this);
  Inherited::MouseMove(shift, x, y);
  if (!self || !Enabled()) return;
  TZYKButtonState newState = state_;
  bool in;
  if (allowTransparency_) {
    in = VerifyTransparency(x, y);
    // In this mode MouseEnter does nothing, so the moves make the button hot, and leaving its
    // solid part brings back the earlier state. A set group button keeps its look.
    if (allowMouseOver_ && in && (groupIndex_ == 0 || state_ != bsOptionSet))
      newState = bsMouseOver;
    else if (state_ == bsMouseOver)
      newState = prevState_;
  } else {
    in = x >= 0 && x <= ClientWidth() && y >= 0 && y <= ClientHeight();
  }
  // Overrides the hot choice above while the button is held: it looks down over the button and up
  // when dragged off, but a set group button dragged off stays set.
  if (mouseIsDown_) {
    if (in)
      newState = pressed_ ? bsOptionSet : bsDown;
    else if (groupIndex_ == 0 || state_ == bsDown)
      newState = bsUp;
  }
  // Goes before SetMouseOver, which turns an up button hot: a held button dragged back on must be
  // bsDown by then.
  StateChange(newState);
  SetMouseOver(in);
}

void TZYKBaseGraphicButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (state_ == bsDropDownOpen) return;
  Weak<TZYKBaseGraphicButton> self(this);
  Inherited::MouseUp(button, shift, x, y);
  // A press that opened the menu never set mouseIsDown_, so its release ends here without a click.
  if (!self || !mouseIsDown_ || button != mbLeft) return;
  mouseIsDown_ = false;
  bool noRestore = false;
  DeActivateTimer(kRepeatTimer);  // every release gives the repeat timer back
  const bool in = OnButtonForRelease(x, y);
  // A button disabled while it was held keeps its disabled look.
  TZYKButtonState newState = IsDisabled(state_) ? state_ : bsUp;
  if (groupIndex_ != 0) {
    if (in) {
      // The set button of a group that must keep one down stays as it is, and no click is raised.
      if (state_ == bsOptionSet && !allowAllUp_) return;
      SetPressed(!pressed_);
      // SetPressed has already set the state. Without mouse-over there is no hot look to bring
      // back, so noRestore skips the later state changes.
      if (allowMouseOver_)
        newState = pressed_ ? state_ : bsUp;
      else
        noRestore = true;
    } else if (pressed_) {
      // Dragged off and released, a pressed group button stays set.
      newState = bsOptionSet;
    }
  } else if (in && allowMouseOver_ && !IsDisabled(state_)) {
    newState = bsMouseOver;
  }
  // A release off the button only settles the look; it is no click.
  if (!in && !noRestore) StateChange(newState);
  if (!in) return;
  // These buttons take the new state before the click, so a handler already finds them released.
  if (parts_.Glyph().NumGlyphs() < 3 && parts_.Glyph().Style() != gsExplorer && !noRestore) StateChange(newState);
  if (!repeatedClick_) {
    Click();
    if (!self) return;
  }
  if (HasExplorerGlyphs() && !noRestore && !IsDisabled(newState)) {
    // The click may have run for long or opened a dialog, so the cursor is looked up afresh
    // instead of trusting the coordinates of the release.
    if (CursorOnButton()) {
      // Lets this one change through the check for inactive MDI windows in StateChange, so it must
      // be cleared right after.
      restoringHot_ = 1;
      if (newState == bsUp) newState = bsMouseOver;
      StateChange(newState);
      restoringHot_ = 0;
    } else {
      StateChange(newState);
    }
  }
}

// Messages.

void TZYKBaseGraphicButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_BUTTONPRESSED:
      ButtonPressed(message);
      return;
    case CM_DIALOGCHAR:
      DialogChar(message);
      // DialogChar sets Result as soon as it takes the key. That keeps the key from being used
      // twice, and also keeps this call off a button that its own click has freed.
      if (message.Result == 0) Inherited::Dispatch(message);
      return;
    case CM_ENABLEDCHANGED:
      Inherited::Dispatch(message);
      EnabledChanged();
      return;
    case CM_FONTCHANGED:
      FontChange(&Font());
      if (transparent_)
        RepaintState();
      else
        Inherited::Dispatch(message);
      return;
    case CM_TEXTCHANGED:
      Inherited::Dispatch(message);
      if (transparent_)
        RepaintState();
      else
        Invalidate();
      return;
    case win::WM_LBUTTONDBLCLK: {
      Weak<TZYKBaseGraphicButton> self(this);
      Inherited::Dispatch(message);
      // Only a button that is pressed in raises the double click, after the inherited handling,
      // which may have freed it.
      if (self && pressed_) DblClick();
      return;
    }
    default:
      Inherited::Dispatch(message);
  }
}

void TZYKBaseGraphicButton::ButtonPressed(TMessage& message) {
  // Other kinds of button broadcast this message too: only the library's graphic buttons take part.
  auto* sender = Cast<TZYKBaseGraphicButton>(reinterpret_cast<TObject*>(message.LParam));
  // The broadcast reaches the sender as well, which must not react to itself.
  if (static_cast<int32_t>(message.WParam) != groupIndex_ || !sender || sender == this) return;
  if (sender->pressed_ && pressed_) {
    // Two buttons of a group are down and the one receiving the message gives way. The fields are
    // set directly because SetPressed would refuse while AllowAllUp is false.
    pressed_ = false;
    prevState_ = state_;
    state_ = bsUp;
    Invalidate();
  }
  // Taken over even when nothing comes up, so the setting stays the same across the group.
  allowAllUp_ = sender->allowAllUp_;
}

void TZYKBaseGraphicButton::DialogChar(TMessage& message) {
  const auto key = static_cast<char32_t>(message.WParam);
  if (!IsAccel(key, Caption()) || !Enabled() || !Visible() || !Parent() || !Parent()->Enabled()) return;
  // Set before anything that can free the button, so the key counts as handled on every way out
  // below.
  message.Result = 1;
  Weak<TZYKBaseGraphicButton> self(this);
  if (dropDown_.Menu()) {
    // The accelerator works as a toggle: it leaves the open state when the menu shows and drops
    // the menu otherwise.
    if (state_ == bsDropDownOpen)
      StateChange(bsMouseOver);
    else
      DropDown();
    return;
  }
  if (groupIndex_ != 0) {
    // As with the mouse, the set button cannot be let up here, though the key stays consumed.
    if (state_ == bsOptionSet && !allowAllUp_) return;
    SetPressed(!pressed_);
    if (!allowMouseOver_) return;
    if (pressed_) {
      StateChange(bsOptionSet);
      Click();
    } else {
      StateChange(bsUp);
    }
    return;
  }
  // Shows the button hot around a click from the keyboard. Since the cursor may be elsewhere, the
  // look is taken back below when it is not over the button.
  SetMouseOver(true);
  Repaint();
  Click();
  if (!self) return;
  Repaint();
  // The cursor where the button's own bounds are: in its parent's client area.
  win::POINT screen{};
  win::GetCursorPos(&screen);
  // The click may have taken the button off its parent, which the conversion below needs.
  if (!Parent()) return;
  const TPoint p = Parent()->ScreenToClient(screen);
  if (!(Top() < p.Y && p.Y < Top() + Height() && Left() < p.X && p.X < Left() + Width())) {
    SetMouseOver(false);
    Repaint();
  }
}

void TZYKBaseGraphicButton::EnabledChanged() {
  // Sets the field directly, so the change also takes effect in an MDI form of an inactive
  // application, where StateChange would hold it back.
  if (Enabled())
    state_ = pressed_ ? bsOptionSet : bsUp;
  else
    state_ = pressed_ ? bsDisabledDown : bsDisabledUp;
  Invalidate();
}

void TZYKBaseGraphicButton::DropDown() {
  if (!dropDown_.Menu() || state_ == bsDropDownOpen) return;
  Weak<TZYKBaseGraphicButton> self(this);
  // Comes before the handler and the menu, so that a second call made while they run returns at
  // the test above.
  StateChange(bsDropDownOpen);
  OnDropDown(this);
  if (!self || !dropDown_.Menu()) return;
  dropDown_.Popup(*this);
  // A static call, so it is made even when a menu command has freed the button.
  TZYKButtonDropDown::DropClosingClick(0);
  // With AllowMouseOver the timer then ends the hot look of an unpressed button if the menu was
  // left with the cursor elsewhere.
  if (self) StateChange(bsMouseOver);
}

// Glyph, caption and font.

void TZYKBaseGraphicButton::GetIMLChange(TObject*) {
  // Goes to the holder directly, because SetGlyph would drop the image list the picture comes
  // from.
  ZYKGlyphFromImageList(parts_.Glyph(), ImageList(), ListIndex(), ImageIndex());
  Invalidate();
}

void TZYKBaseGraphicButton::FontChange(TObject* sender) {
  // A change in the button's own font means that it no longer follows its parent's.
  if (sender == &Font()) SetParentFont(false);
  if (!Loading()) {
    TCanvas& canvas = Canvas();
    canvas.SetFont(&Font());
    // Turned text needs a TrueType font, while at angle 0 any font will do and the check is
    // skipped. The canvas must carry the font by now, since the check looks at the canvas.
    parts_.KeepTurnable(Font(), sender, parts_.FontFx().Angle() == 0 || ZYKIsTrueTypeFontCheck(canvas));
  }
  GetChange(sender);
}

void TZYKBaseGraphicButton::DrawGlyphAndText(TCanvas& canvas, const TRect& r) {
  canvas.SetFont(&Font());
  // Counts the pressed, set and menu states as hot too, so the enter colour does not drop out
  // while the button is being used.
  const bool hot = state_ == bsMouseOver || state_ == bsOptionSet || state_ == bsDown || state_ == bsDragOver ||
                   state_ == bsDropDownOpen;
  if (hot && allowMouseOver_ && enterColorChange_) canvas.Font().SetColor(enterColor_);
  parts_.DrawGlyphAndText(canvas, Caption(), r, state_, Enabled(), multiLine_);
}

}  // namespace zyk
