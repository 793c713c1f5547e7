/*
 * Builds a scroll bar from a panel, two spin buttons and a movable thumb. User input changes the
 * position, SetInteger keeps it within the range, and SetButtons turns it into the places of the
 * children. Paint measures the area inside the bevel that SetButtons and dragging rely on, so the
 * layout follows the last paint. The thumb hands its mouse events to the bar, which works in its
 * own coordinates. OnScroll handlers may free the bar, so code that continues after an event
 * checks a weak reference or the result of ExecuteEvent first.
 */
#include <zyk/controls/scrollbars/scroll_bar.h>

#include <algorithm>
#include <limits>

#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

constexpr uint16_t kRepeatInterval = 100;
/// The shortest thumb of tmAuto.
constexpr int32_t kMinAutoThumb = 8;

// Position steps are computed in 64 bits and limited here: 2147483640 plus 10 becomes 2147483647
// instead of wrapping to a negative number.
int32_t ToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// Places a child, its place and size kept within 2^28 pixels: far beyond any screen, and far enough from the
/// 32-bit limits that the window system's sums of origins and sizes stay exact.
void Place(TControl& child, int64_t left, int64_t top, int64_t width, int64_t height) {
  constexpr int64_t kFar = int64_t{1} << 28;
  child.SetBounds(static_cast<int32_t>(std::clamp(left, -kFar, kFar)),
                  static_cast<int32_t>(std::clamp(top, -kFar, kFar)),
                  static_cast<int32_t>(std::clamp<int64_t>(width, 0, kFar)),
                  static_cast<int32_t>(std::clamp<int64_t>(height, 0, kFar)));
}

int32_t RoundToInt32(long double value) {
  // The limits are applied before rounding, because converting a floating value outside the 32-bit
  // range is undefined.
  constexpr long double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(Round(std::clamp(value, lo, hi)));
}

}  // namespace

// Thumb.

ZYK_CLASS_DEFINITION(TZYKScrollBarThumb)
void TZYKScrollBarThumb::Describe(ClassBuilder<TZYKScrollBarThumb>&) {}

void TZYKScrollBarThumb::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
  Bevel().SetMode(bmStandard);
  Bevel().SetStyle(lsRaised);
  SetTabStop(false);
}

// Yields nil while the thumb has no scroll bar as parent, so callers test the result.
TZYKScrollBar* TZYKScrollBarThumb::Bar() const { return Cast<TZYKScrollBar>(Parent()); }

void TZYKScrollBarThumb::FocusBar() {
  TZYKScrollBar* bar = Bar();
  if (bar && !bar->Focused() && bar->CanBeFocused() && bar->CanFocus()) bar->SetFocus();
}

void TZYKScrollBarThumb::Dispatch(TMessage& message) {
  if (message.Msg == win::WM_SETFOCUS) {
    FocusBar();  // the thumb never keeps the focus for itself
    return;
  }
  Inherited::Dispatch(message);
}

void TZYKScrollBarThumb::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Moving the focus runs exit and enter handlers of the application, which may free the thumb
  // before the inherited call.
  Weak<TZYKScrollBarThumb> self(this);
  FocusBar();
  if (self) Inherited::MouseDown(button, shift, x, y);
}

void TZYKScrollBarThumb::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKScrollBarThumb> self(this);
  // The inherited call raises OnMouseUp, bound to ThumbMouseUp, so the drag has ended before
  // scPosition is reported.
  Inherited::MouseUp(button, shift, x, y);
  if (!self) return;
  if (TZYKScrollBar* bar = Bar()) bar->ExecuteEvent(scPosition);
}

// Scroll bar.

ZYK_CLASS_DEFINITION(TZYKScrollBar)
void TZYKScrollBar::Describe(ClassBuilder<TZYKScrollBar>& c) {
  using B = TZYKScrollBar;
  c.Indexed("Max", kMax, &B::GetInteger, &B::SetInteger).Default(100);
  c.Indexed("Min", kMin, &B::GetInteger, &B::SetInteger).Default(0);
  c.Indexed("Position", kPosition, &B::GetInteger, &B::SetInteger).Default(0);
  c.Indexed("ButtonWidth", kButtonWidth, &B::GetInteger, &B::SetInteger).Default(16);
  c.Indexed("ThumbLength", kThumbLength, &B::GetInteger, &B::SetInteger).Default(16);
  c.Published("SmallChange", &B::SmallChange).Default(1);
  c.Published("LargeChange", &B::LargeChange).Default(10);
  c.Published("BackStyle", &B::BackStyle).Default(bsDefault);
  c.Published("ThumbMode", &B::ThumbMode).Default(TZYKThumbMode::tmFixed);
  c.Published("AllowMousePos", &B::AllowMousePos).Default(true);
  c.Published("Kind", &B::Kind, &B::SetKind).Default(skHorizontal);
  c.Published("Back", &B::Back, &B::SetBack);
  c.Published("OnScroll", &B::OnScroll);
  c.Property("CanBeFocused", &B::CanBeFocused, &B::SetCanBeFocused);
  c.Publish({"About",        "Align",        "Bevel",       "Color",        "Flat",        "Transparent",
             "OnMouseWheel", "OnMouseEnter", "OnMouseExit", "OnAfterEnter", "OnAfterExit", "Hint",
             "ParentColor",  "TabOrder",     "TabStop",     "Ctl3D",        "ParentCtl3D", "Enabled",
             "Cursor",       "DragCursor",   "DragMode",    "HelpContext",  "ShowHint",    "ParentShowHint",
             "PopupMenu",    "Visible",      "OnEnter",     "OnExit",       "OnKeyDown",   "OnKeyUp",
             "OnKeyPress",   "OnEndDrag",    "OnDragOver",  "OnStartDrag",  "OnDragDrop",  "OnMouseMove",
             "OnMouseDown",  "OnMouseUp"});
  c.Redeclare("Color").Default(clBtnFace);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("TabStop").Default(true);
}

void TZYKScrollBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
  SetTabStop(true);
  back_.Reset(New<TZYKFillObject>());
  back_->SetFillStyle(sfBrushBitmap);
  // A change to the fill is passed to GetChange; Paint and Destroy detach this handler while they
  // work on the object.
  back_->OnChange = TNotifyEvent::Bind(this, &TZYKScrollBar::GetChange);

  // The checker of the default track: white where x + y is even, the bar's colour of now elsewhere.
  pattern_ = MakeOwned<TBitmap>();
  pattern_->SetSize(8, 8);
  const auto color = static_cast<TColor>(ColorToRGB(Color()));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pattern_->Canvas().SetPixels(x, y, (x + y) % 2 == 0 ? clWhite : color);

  // SetButtons returns early until both buttons and the thumb exist, so size changes before this
  // point are harmless to it.
  decButton_ = New<TZYKSpinButton>(this);
  decButton_->SetParent(this);
  incButton_ = New<TZYKSpinButton>(this);
  incButton_->SetParent(this);
  thumb_ = New<TZYKScrollBarThumb>(this);
  thumb_->SetParent(this);
  thumb_->OnMouseDown = TMouseEvent::Bind(this, &TZYKScrollBar::ThumbMouseDown);
  thumb_->OnMouseUp = TMouseEvent::Bind(this, &TZYKScrollBar::ThumbMouseUp);
  thumb_->OnMouseMove = TMouseMoveEvent::Bind(this, &TZYKScrollBar::ThumbMouseMove);

  // Created for the thumb's window and ahead of the first SetButtons call, which uses the caret
  // without testing it.
  caret_.Reset(New<TZYKCaret>(thumb_));
  caret_->SetWord(0, static_cast<uint16_t>(std::clamp(Width(), 0, 0xFFFF)));
  caret_->SetWord(1, static_cast<uint16_t>(std::clamp(Height(), 0, 0xFFFF)));
  caret_->SetBitmap(pattern_.Get());
  caret_->SetStyle(csBitmap);
  caret_->SetCaretBmpMode(cbTile);

  Bevel().SetMode(bmStandard);
  Bevel().SetStyle(lsSingleLowered);
  SetHeight(16);
  SetButtons();

  // Armed last, when the parts a tick works with are complete.
  repeatTimer_.Take(kRepeatInterval, TNotifyEvent::Bind(this, &TZYKScrollBar::RepeatTimerTick));
}

void TZYKScrollBar::Destroy() {
  // Stopped first, so no tick can reach a bar whose children are gone. The caret follows, because
  // it uses both the thumb and the pattern bitmap.
  repeatTimer_.Deactivate();
  caret_.Reset();
  // The children are components of the bar: freed here, before the bar's own parts.
  if (thumb_) thumb_->Free();
  if (incButton_) incButton_->Free();
  if (decButton_) decButton_->Free();
  // With these pointers empty, a late call of SetButtons during the inherited teardown returns at
  // once.
  thumb_ = nullptr;
  incButton_ = decButton_ = nullptr;
  pattern_.Reset();
  if (back_) back_->OnChange = nullptr;
  back_.Reset();
  Inherited::Destroy();
}

void TZYKScrollBar::Loaded() {
  Inherited::Loaded();
  // The range and the position were kept as read; now that all three are there, they are limited.
  if (max_ < min_) max_ = min_;
  position_ = std::clamp(position_, min_, max_);
  SetButtons();
}

int32_t TZYKScrollBar::GetInteger(int index) const {
  switch (index) {
    case kMax:
      return max_;
    case kMin:
      return min_;
    case kPosition:
      return position_;
    case kButtonWidth:
      return buttonWidth_;
    case kThumbLength:
      return thumbLength_;
    default:
      return 0;
  }
}

void TZYKScrollBar::SetInteger(int index, int32_t value) {
  // Besides saving work, this test ends the recursion for a position that already lies at the new
  // limit.
  if (value == GetInteger(index)) return;
  // While reading, values are stored unchecked, as the limits arrive one by one: a Max of -10 read
  // before its Min of -20 would otherwise be raised to a Min that is still 0.
  const bool loading = ComponentState().Contains(csLoading);
  switch (index) {
    case kMax:
      max_ = loading ? value : std::max(value, min_);
      // A narrower range pulls the position along: at position 80, setting Max to 50 moves it to
      // 50. OnScroll is not raised for this.
      if (!loading && position_ > max_) SetInteger(kPosition, max_);
      break;
    case kMin:
      min_ = loading ? value : std::min(value, max_);
      if (!loading && position_ < min_) SetInteger(kPosition, min_);
      break;
    case kPosition:
      position_ = loading ? value : std::clamp(value, min_, max_);
      break;
    case kButtonWidth:
      buttonWidth_ = value;
      break;
    case kThumbLength:
      // In the automatic mode SetButtons computes the length, so a value from outside is ignored.
      if (ThumbMode != TZYKThumbMode::tmFixed) return;
      thumbLength_ = value;
      break;
    default:
      return;
  }
  if (!loading) SetButtons();
}

void TZYKScrollBar::SetKind(TZYKScrollBarKind value) {
  if (value == kind_) return;
  kind_ = value;
  const TComponentState state = ComponentState();
  // Turning the bar in the designer swaps its sides, 200 by 16 becoming 16 by 200. While loading,
  // the stored sizes already fit the kind.
  if (state.Contains(csDesigning) && !state.Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
  SetButtons();
}

void TZYKScrollBar::SetCanBeFocused(bool value) {
  canBeFocused_ = value;
  thumb_->SetTabStop(value);
  SetTabStop(value);
}

void TZYKScrollBar::FocusIfAllowed() {
  if (!Focused() && canBeFocused_ && CanFocus()) SetFocus();
}

// Sends scEndScroll ahead of the actual code, so a handler is called twice per action. False means
// that a handler freed the bar, and the caller must then return without touching a member.
bool TZYKScrollBar::ExecuteEvent(TScrollCode code) {
  if (!OnScroll) return true;
  Weak<TZYKScrollBar> self(this);
  OnScroll(this, scEndScroll, position_);
  if (!self) return false;
  // Tested again because the first call may have removed the handler.
  if (OnScroll) OnScroll(this, code, position_);
  return static_cast<bool>(self);
}

// Both ends are reported when Min equals Max, as the position then lies on each of them.
bool TZYKScrollBar::ReportEnds() {
  Weak<TZYKScrollBar> self(this);
  if (position_ == min_ && !ExecuteEvent(scTop)) return false;
  if (self && position_ == max_ && !ExecuteEvent(scBottom)) return false;
  return static_cast<bool>(self);
}

void TZYKScrollBar::DoDec(TObject*) {
  Weak<TZYKScrollBar> self(this);
  FocusIfAllowed();
  // At the lower limit nothing moves and no line event is raised.
  if (!self || position_ == min_) return;
  SetPosition(ToInt32(int64_t{position_} - SmallChange));
  // The codes follow the value: a lower position reports scLineDown here and scPageDown when
  // paging, a higher one scLineUp and scPageUp.
  ExecuteEvent(scLineDown);
}

void TZYKScrollBar::DoInc(TObject*) {
  Weak<TZYKScrollBar> self(this);
  FocusIfAllowed();
  if (!self || position_ == max_) return;
  SetPosition(ToInt32(int64_t{position_} + SmallChange));
  ExecuteEvent(scLineUp);
}

int32_t TZYKScrollBar::ThumbOffset() const {
  // The travel is the track without the thumb. With a track of 216, a thumb of 16 and a range of 0
  // to 100, 200 pixels serve 100 units, so the ratio is 0.5 and position 25 lies at offset 50.
  int64_t d = int64_t{trackLength_} - thumbLength_;
  // A thumb as long as the track leaves no travel; 1 keeps the ratio finite and the quotient below
  // defined.
  if (d == 0) d = 1;
  const long double ratio =
      min_ < max_ ? static_cast<long double>(int64_t{max_} - min_) / static_cast<long double>(d) : 1.0L;
  return RoundToInt32(static_cast<long double>(int64_t{position_} - min_) / ratio);
}

void TZYKScrollBar::SetButtons() {
  if (!decButton_ || !incButton_ || !thumb_) return;
  const bool focused = Parent() && HandleAllocated() && Focused();
  // The caret is switched off while its window moves and changes size, and built anew at the end
  // if the bar had the focus.
  if (focused) caret_->Disable();
  const TRect& r = innerRect_;
  const int b = buttonWidth_;
  if (Vertical()) {
    Place(*decButton_, r.Left, r.Top, r.Width(), b);
    decButton_->SetSpinButtons(TZYKSpinButtons{sbUp});
    // Each direction uses its own click event of the spin button, so the handler is bound again
    // whenever the layout is made.
    decButton_->OnTopClick = TNotifyEvent::Bind(this, &TZYKScrollBar::DoDec);
    Place(*incButton_, r.Left, int64_t{r.Bottom} - b, r.Width(), b);
    incButton_->SetSpinButtons(TZYKSpinButtons{sbDown});
    incButton_->OnBottomClick = TNotifyEvent::Bind(this, &TZYKScrollBar::DoInc);
    // An inner height of 232 with buttons of 16 leaves a track of 200.
    trackLength_ = ToInt32(int64_t{r.Height()} - 2 * int64_t{b});
  } else {
    Place(*decButton_, r.Left, r.Top, b, r.Height());
    decButton_->SetSpinButtons(TZYKSpinButtons{sbLeft});
    decButton_->OnLeftClick = TNotifyEvent::Bind(this, &TZYKScrollBar::DoDec);
    Place(*incButton_, int64_t{r.Right} - b, r.Top, b, r.Height());
    incButton_->SetSpinButtons(TZYKSpinButtons{sbRight});
    incButton_->OnRightClick = TNotifyEvent::Bind(this, &TZYKScrollBar::DoInc);
    trackLength_ = ToInt32(int64_t{r.Width()} - 2 * int64_t{b});
  }
  // tmAuto: one pixel of travel per unit of the range, while that leaves a thumb of 8 pixels or more.
  if (ThumbMode == TZYKThumbMode::tmAuto)
    thumbLength_ = ToInt32(std::max<int64_t>(int64_t{trackLength_} - (int64_t{max_} - min_), kMinAutoThumb));
  // ThumbOffset reads the track and thumb lengths, so both must be settled by now. In tmAuto a
  // track of 200 and a range of 0 to 100 give a thumb of 100; a range of 0 to 500 would give -300
  // and is raised to 8.
  const int32_t p = ThumbOffset();
  if (Vertical())
    Place(*thumb_, r.Left, int64_t{r.Top} + b + p, r.Width(), thumbLength_);
  else
    Place(*thumb_, int64_t{r.Left} + b + p, r.Top, thumbLength_, r.Height());
  // A side of 16 gives a caret of 13, which from position 1 leaves one pixel free before it and
  // two after it. Sides up to 2 give 0 rather than a negative number that would wrap in 16 bits.
  const auto caretSide = [](int side) { return static_cast<uint16_t>(side <= 2 ? 0 : std::min(side - 3, 0xFFFF)); };
  caret_->SetWord(0, caretSide(thumb_->Width()));
  caret_->SetWord(1, caretSide(thumb_->Height()));
  if (focused) {
    // A Windows caret has a fixed size once created, so a new thumb size needs a new caret.
    caret_->BuildCaret();
    caret_->Enable();
    win::SetCaretPos(1, 1);
  }
}

void TZYKScrollBar::Paint() {
  Inherited::Paint();
  const int e = BevelExt();
  const TRect client = ClientRect();
  innerRect_ = Rect(client.Left + e, client.Top + e, client.Right - e, client.Bottom - e);
  if (back_->Style() != sfNone && !Transparent()) {
    if (BackStyle == bsDefault) {
      // The checker goes in for this one fill only: Back keeps its style and holds no bitmap afterwards.
      back_->OnChange = nullptr;
      const TZYKFillStyle saved = back_->Style();
      back_->SetBitmap(pattern_.Get());
      back_->SetFillStyle(sfBrushBitmap);
      back_->FillCanvas(Canvas(), innerRect_, Color());
      back_->SetFillStyle(saved);
      back_->SetBitmap(nullptr);
      back_->OnChange = TNotifyEvent::Bind(this, &TZYKScrollBar::GetChange);
    } else {
      back_->FillCanvas(Canvas(), innerRect_, Color());
    }
  }
  // Comes last, since the children are placed from the inner rectangle measured above.
  SetButtons();
}

void TZYKScrollBar::SetRepeating(bool on) { repeatTimer_.Switch(on); }

void TZYKScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKScrollBar> self(this);
  FocusIfAllowed();
  if (!self) return;
  Inherited::MouseDown(button, shift, x, y);
  if (!self) return;
  if (button == mbLeft) {
    // Switched on before paging, and off again below when the pointer is not beyond the thumb,
    // which includes a click level with it.
    SetRepeating(true);
    const int64_t at = Vertical() ? y : x;
    // Read afresh on each call, because paging moves the thumb. If it spans 36 to 52 and moves 20
    // pixels a page, a press at 100 pages three times: the ends are 72, 92 and 112, and the last
    // one stops the repetition.
    const auto thumbStart = [this] { return int64_t{Vertical() ? thumb_->Top() : thumb_->Left()}; };
    const auto thumbEnd = [&] { return thumbStart() + (Vertical() ? thumb_->Height() : thumb_->Width()); };
    const int64_t start = thumbStart(), end = thumbEnd();
    bool beyond = false;
    if (at < start) {
      SetPosition(ToInt32(int64_t{position_} - LargeChange));
      if (!ExecuteEvent(scPageDown)) return;
      beyond = at < thumbStart();
    } else if (at > end) {
      SetPosition(ToInt32(int64_t{position_} + LargeChange));
      if (!ExecuteEvent(scPageUp)) return;
      beyond = at > thumbEnd();
    }
    // Paging goes on only while the pointer still lies beyond the thumb on the paged side: once the thumb has
    // reached or passed it, the repetition ends rather than page back and forth.
    if (!beyond) SetRepeating(false);
  }
  ReportEnds();
}

void TZYKScrollBar::RepeatTimerTick(TObject*) {
  // A bar that no longer holds the mouse lost its release: the paging ends with it.
  if (TWinControl::CaptureControl() != this) {
    SetRepeating(false);
    return;
  }
  // Each repeat is a full press at the last known pointer place, so moving the mouse while holding
  // the button changes where the paging ends.
  MouseDown(mbLeft, TShiftState{}, lastMousePos_.X, lastMousePos_.Y);
}

void TZYKScrollBar::MouseMove(TShiftState shift, int x, int y) {
  Weak<TZYKScrollBar> self(this);
  Inherited::MouseMove(shift, x, y);
  if (!self) return;
  // Stored before the drag test, since the repeat timer needs the place even when no drag is going
  // on.
  lastMousePos_ = {x, y};
  // A pointer outside the inner area leaves the position as it is; the drag resumes when it comes
  // back with the button still down.
  if (!shift.Contains(ssLeft) || !dragging_ || !win::PtInRect(&innerRect_, TPoint{x, y})) return;
  const int at = Vertical() ? y : x;
  const int from = Vertical() ? dragPoint_.Y : dragPoint_.X;
  // Equal lengths would mean a division by zero below. The other branch then steps by one unit in
  // the direction of the pointer.
  if (thumbLength_ != trackLength_) {
    // From the whole distance since the press: slow drags add up, and the thumb stays under the pointer.
    const long double moved = static_cast<long double>(int64_t{at} - from) * (int64_t{max_} - min_) /
                              static_cast<long double>(int64_t{trackLength_} - thumbLength_);
    // This reverses the ratio of ThumbOffset: with 200 pixels of travel for 100 units, a drag of
    // 30 pixels from position 40 gives 55.
    SetPosition(ToInt32(int64_t{dragPosition_} + RoundToInt32(moved)));
  } else if (at != lastDragAt_) {
    SetPosition(ToInt32(int64_t{position_} + (at < lastDragAt_ ? -1 : 1)));
  }
  lastDragAt_ = at;
  if (OnScroll) {
    // Tracking calls the handler directly, so no scEndScroll precedes scTrack as it does in
    // ExecuteEvent.
    OnScroll(this, scTrack, position_);
    if (!self) return;
  }
  ReportEnds();
}

void TZYKScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKScrollBar> self(this);
  Inherited::MouseUp(button, shift, x, y);
  if (self) SetRepeating(false);
}

void TZYKScrollBar::ThumbMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
  // AllowMousePos blocks just the dragging of the thumb; presses on the track still page.
  if (button != mbLeft || !AllowMousePos) return;
  dragging_ = true;
  // Converted to the bar's coordinates, the ones MouseMove compares with: a press at 5 inside a
  // thumb at 36 is stored as 41.
  dragPoint_ = {ToInt32(int64_t{thumb_->Left()} + x), ToInt32(int64_t{thumb_->Top()} + y)};
  dragPosition_ = position_;
  lastDragAt_ = Vertical() ? dragPoint_.Y : dragPoint_.X;
}

void TZYKScrollBar::ThumbMouseUp(TObject*, TMouseButton button, TShiftState, int, int) {
  if (button == mbLeft) dragging_ = false;
}

void TZYKScrollBar::ThumbMouseMove(TObject*, TShiftState shift, int x, int y) {
  // The thumb moves during the drag, so its own coordinates shift with it; adding its current
  // place gives a steady measure.
  MouseMove(shift, ToInt32(int64_t{thumb_->Left()} + x), ToInt32(int64_t{thumb_->Top()} + y));
}

win::LRESULT TZYKScrollBar::GetDialogCode() {
  // Without these flags a dialog would take the arrow keys for moving between controls, and
  // WM_KEYDOWN below would not see them.
  return Inherited::GetDialogCode() | win::DLGC_WANTARROWS | win::DLGC_WANTCHARS;
}

void TZYKScrollBar::KeyDown(uint16_t& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  // Records what the key handlers left of the key: one that sets it to 0 suppresses the built-in
  // scrolling.
  keyAfterHandler_ = key;
}

void TZYKScrollBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_KEYDOWN: {
      Weak<TZYKScrollBar> self(this);
      // Cleared first, so a key message that never gets as far as KeyDown scrolls nothing.
      keyAfterHandler_ = 0;
      Inherited::Dispatch(message);
      if (!self) return;
      switch (keyAfterHandler_) {
        case win::VK_PRIOR:
          SetPosition(ToInt32(int64_t{position_} - LargeChange));
          if (OnScroll) OnScroll(this, scPageDown, position_);
          break;
        case win::VK_NEXT:
          SetPosition(ToInt32(int64_t{position_} + LargeChange));
          if (OnScroll) OnScroll(this, scPageUp, position_);
          break;
        case win::VK_LEFT:
        case win::VK_UP:
          DoDec(nullptr);
          break;
        case win::VK_RIGHT:
        case win::VK_DOWN:
          DoInc(nullptr);
          break;
        default:
          return;
      }
      // Reached after the handlers of the step have run, any of which may have freed the bar.
      if (self) ReportEnds();
      return;
    }
    case win::WM_SETFOCUS:
      if (ComponentState().Contains(csLoading) || !canBeFocused_) return;
      Inherited::Dispatch(message);
      // Follows the inherited handling, after which Focused() holds and the layout builds the
      // caret.
      SetButtons();
      return;
    case win::WM_KILLFOCUS:
      // The test matters during destruction, when the caret is already gone while the window can
      // still lose the focus.
      if (caret_) caret_->DestroyCaret();
      Inherited::Dispatch(message);
      return;
    case CM_ENABLEDCHANGED:
      Inherited::Dispatch(message);
      // A disabled bar shows its track without a thumb, while the buttons stay visible but
      // disabled.
      thumb_->SetVisible(Enabled());
      decButton_->SetEnabled(Enabled());
      incButton_->SetEnabled(Enabled());
      return;
    default:
      Inherited::Dispatch(message);
  }
}

}  // namespace zyk
