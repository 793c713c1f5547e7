/*
 * Turns property writes, keys, the wheel, thumb drags and held presses on the track into a
 * slider's value and look. Input that changes the value goes through SetPosition, which clamps it,
 * stores it, moves the thumb and then calls Change. Most look setters store the value and call
 * Redraw, which also drops the saved background, so the next thumb move cannot rely on it. While a
 * form is read, limits and position are only collected, and Loaded reconciles them. Where an event
 * handler may free the control, a Weak reference is tested before any member is touched again.
 */
#include <zyk/extended/bars/track_bar.h>

#include <algorithm>

#include <zyk/foundation/containers/custom_image_list.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

/// Milliseconds between the pages of a press held on the track.
constexpr uint16_t kPageRepeat = 300;

/// Stores a value that differs; answers whether it did.
template <class T>
bool StoreChanged(T& field, T value) {
  // The false answer lets a setter skip the repaint when the value is unchanged.
  if (field == value) return false;
  field = value;
  return true;
}

// Right and bottom edges are outside: a rectangle from 0 to 10 holds 9 but not 10, and an empty
// rectangle holds no point.
bool Inside(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomTrackBar)
void TZYKCustomTrackBar::Describe(ClassBuilder<TZYKCustomTrackBar>& c) {
  using S = TZYKCustomTrackBar;
  // A value equal to its Default is not written to the form, so each Default must match what a new
  // control starts with, or a saved form would load differently.
  c.Published("FocusColor", &S::FocusColor, &S::SetFocusColor).Default(clGray);
  c.Published("UseFocusColor", &S::UseFocusColor, &S::SetUseFocusColor).Default(false);
  c.Published("MaxValue", &S::MaxValue, &S::SetMaxValue).Default(10);
  c.Published("MinValue", &S::MinValue, &S::SetMinValue).Default(0);
  c.Published("Margin", &S::Margin, &S::SetMargin).Default(1);
  c.Published("LineSize", &S::LineSize, &S::SetLineSize).Default(1);
  c.Published("PageSize", &S::PageSize, &S::SetPageSize).Default(2);
  c.Published("Orientation", &S::Orientation, &S::SetOrientation).Default(toHorizontal);
  // A drawn thumb is not stored, since Loaded builds it again.
  c.Published("Thumb", &S::Thumb, &S::SetThumb).StoredIf(&S::IsCustom);
  c.Published("ThumbColor", &S::ThumbColor, &S::SetThumbColor).Default(clBtnFace);
  c.Published("ThumbStyle", &S::ThumbStyle, &S::SetThumbStyle).Default(tsStandard);
  c.Published("TickColor", &S::TickColor, &S::SetTickColor).Default(clBlack);
  c.Published("TickGap", &S::TickGap, &S::SetTickGap).Default(-1);
  c.Published("TickLength", &S::TickLength, &S::SetTickLength).Default(6);
  c.Published("TickMarks", &S::TickMarks, &S::SetTickMarks).Default(tmBottomRight);
  c.Published("TickStyle", &S::TickStyle, &S::SetTickStyle).Default(tsAuto);
  c.Published("TrackBorderStyle", &S::TrackBorderStyle, &S::SetTrackBorderStyle).Default(lsLoweredExt);
  c.Published("TrackBorder", &S::TrackBorder, &S::SetTrackBorder).Default(0);
  c.Published("TrackColor", &S::TrackColor, &S::SetTrackColor).Default(clWhite);
  c.Published("TrackWidth", &S::TrackWidth, &S::SetTrackWidth).Default(10);
  c.Published("TrackFillObject", &S::TrackFillObject, &S::SetTrackFillObject);
  c.Published("TrackTransparent", &S::TrackTransparent, &S::SetTrackTransparent).Default(false);
  c.Published("OnChange", &S::OnChange);
  c.Published("OnDrawTick", &S::OnDrawTick);
  c.Publish({"About",          "Align",       "Color",      "DragCursor",   "DragMode",    "Enabled",
             "Font",           "ImageList",   "ImageIndex", "ListIndex",    "ParentColor", "ParentFont",
             "ParentShowHint", "PopupMenu",   "ShowHint",   "TabOrder",     "TabStop",     "Transparent",
             "Visible",        "OnClick",     "OnDblClick", "OnDragDrop",   "OnDragOver",  "OnEndDrag",
             "OnMouseDown",    "OnMouseMove", "OnMouseUp",  "OnMouseWheel", "OnStartDrag"});
  // After TabStop, which it may switch off.
  c.Published("FocusStyle", &S::FocusStyle, &S::SetFocusStyle).Default(tbFocus);
  c.Redeclare("About").NotStored();
  c.Redeclare("Color").Default(clBtnFace);
  c.Redeclare("ParentColor").Default(false);
  // Create switches TabStop on, so only a false needs storing.
  c.Redeclare("TabStop").Default(true);
}

void TZYKTrackBar::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKTrackBar)
void TZYKTrackBar::Describe(ClassBuilder<TZYKTrackBar>& c) {
  // Having no default, Position is written even when it is 0.
  c.Published("Position", &TZYKTrackBar::Position, &TZYKTrackBar::SetPosition).NoDefault();
}

void TZYKCustomTrackBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  // The bar is a panel by descent; without this flag the form designer does not drop other
  // controls into it.
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
  thumb_ = MakeOwned<TBitmap>();
  thumb_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomTrackBar::GetChange);
  savedBackground_ = MakeOwned<TBitmap>();
  SetTabStop(true);
  SetBounds(Left(), Top(), 220, 35);
  fill_ = MakeOwned<TZYKFillObject>();
  fill_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomTrackBar::GetChange);
  // Take raises when the timer pool is exhausted, so creation can stop here.
  repeatTimer_.Take(kPageRepeat, TNotifyEvent::Bind(this, &TZYKCustomTrackBar::RepeatTick));
  BuildStdThumb();
}

void TZYKCustomTrackBar::Destroy() {
  // Handlers come off before their objects go, so a late change notice cannot reach a
  // half-destroyed control. The null tests cover a Create that stopped early.
  if (fill_) fill_->OnChange = nullptr;
  fill_.Reset();
  repeatTimer_.Deactivate();
  if (thumb_) thumb_->OnChange = nullptr;
  thumb_.Reset();
  savedBackground_.Reset();
  Inherited::Destroy();
}

void TZYKCustomTrackBar::Loaded() {
  Inherited::Loaded();
  limitsRead_.Settle(minValue_, maxValue_);
  // The limits must be settled first, because the clamp uses them. With MinValue 50, MaxValue 100
  // and Position 80 in the form, 80 survives; clamping it earlier against the initial 0 to 10
  // would have made it 10.
  position_ = std::clamp(position_, minValue_, maxValue_);
  if (thumbStyle_ != tsCustom) BuildStdThumb();
  if (focusStyle_ == tbNoFocus) SetTabStop(false);
}

// Position and limits.

void TZYKCustomTrackBar::SetPosition(int value) {
  // While a form is read the limits may still come; Loaded brings the position within them.
  if (!Loading()) value = std::clamp(value, minValue_, maxValue_);
  // Compared after clamping, so a step beyond a limit fires nothing: at 10 of 10, a page of 2 asks
  // for 12, gets 10 and stops here.
  if (value == position_) return;
  position_ = value;
  if (Loading()) return;
  // In the designer the bar is only repainted; OnChange stays silent.
  if (!RunTime()) {
    Redraw();
    return;
  }
  Weak<TZYKCustomTrackBar> self(this);
  MoveThumb();
  if (self) Change();
}

void TZYKCustomTrackBar::SetMaxValue(int value) {
  if (Loading()) {
    limitsRead_.Store(maxValue_, value, minValue_, maxValue_);  // MinValue, read next, may be what allows it
    return;
  }
  // An unfit value is ignored without an error, which keeps MinValue strictly below MaxValue.
  if (value == maxValue_ || value <= minValue_) return;
  maxValue_ = value;
  Weak<TZYKCustomTrackBar> self(this);
  // The new limit is already stored, so the clamp in SetPosition uses it. This may fire OnChange,
  // whose handler may free the control.
  if (position_ > maxValue_) SetPosition(maxValue_);
  if (self) Redraw();
}

void TZYKCustomTrackBar::SetMinValue(int value) {
  if (Loading()) {
    limitsRead_.Store(minValue_, value, minValue_, maxValue_);
    return;
  }
  // The order of writes matters when a range moves up: going from 0..10 to 20..30, MinValue 20 is
  // ignored until MaxValue has been set to 30.
  if (value == minValue_ || value >= maxValue_) return;
  minValue_ = value;
  Weak<TZYKCustomTrackBar> self(this);
  if (position_ < minValue_) SetPosition(minValue_);
  if (self) Redraw();
}

void TZYKCustomTrackBar::SetFocusStyle(TZYKTrackBarFocusStyle value) {
  if (value == focusStyle_) return;
  focusStyle_ = value;
  // As a loaded bar is: one that takes no focus from a click is no tab stop either.
  if (value == tbNoFocus && !Loading()) SetTabStop(false);
  Redraw();
}

void TZYKCustomTrackBar::Change() { OnChange(this); }

void TZYKCustomTrackBar::DoDrawTick(TCanvas& canvas, int value, TPoint pos) { OnDrawTick(this, &canvas, value, pos); }

// Looks.

void TZYKCustomTrackBar::SetTrackBorder(int value) {
  if (StoreChanged(trackBorder_, value)) Redraw();
}

void TZYKCustomTrackBar::SetTickLength(int value) {
  if (StoreChanged(tickLength_, value)) Redraw();
}

void TZYKCustomTrackBar::SetMargin(int value) {
  if (value == margin_ || value <= 0) return;
  margin_ = value;
  Redraw();
}

void TZYKCustomTrackBar::SetTickGap(int value) {
  if (value == tickGap_ || value < -1) return;
  tickGap_ = value;
  Redraw();
}

void TZYKCustomTrackBar::SetTrackWidth(int value) {
  if (value == trackWidth_ || value <= 2) return;
  trackWidth_ = value;
  if (thumbStyle_ != tsCustom) BuildStdThumb();
  Redraw();
}

void TZYKCustomTrackBar::SetThumbColor(TColor value) {
  if (!StoreChanged(thumbColor_, value)) return;
  if (thumbStyle_ != tsCustom) BuildStdThumb();
  Redraw();
}

void TZYKCustomTrackBar::SetOrientation(TZYKOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  if (thumbStyle_ != tsCustom) BuildStdThumb();
  // A custom picture is not rebuilt on a turn, but its length and breadth change places.
  MeasureThumb();
  Redraw();
}

void TZYKCustomTrackBar::SetTickMarks(TZYKTickMarks value) {
  if (!StoreChanged(tickMarks_, value)) return;
  // The drawn thumb points to the ticks, so its shape depends on their side.
  if (thumbStyle_ != tsCustom) BuildStdThumb();
  Redraw();
}

void TZYKCustomTrackBar::SetTrackColor(TColor value) {
  if (StoreChanged(trackColor_, value)) Redraw();
}

void TZYKCustomTrackBar::SetTickColor(TColor value) {
  if (StoreChanged(tickColor_, value)) Redraw();
}

void TZYKCustomTrackBar::SetFocusColor(TColor value) {
  if (StoreChanged(focusColor_, value)) Redraw();
}

void TZYKCustomTrackBar::SetTickStyle(TZYKTickStyle value) {
  if (StoreChanged(tickStyle_, value)) Redraw();
}

void TZYKCustomTrackBar::SetTrackBorderStyle(TZYKBorderStyle value) {
  if (StoreChanged(trackBorderStyle_, value)) Redraw();
}

void TZYKCustomTrackBar::SetUseFocusColor(bool value) {
  if (StoreChanged(useFocusColor_, value)) Redraw();
}

void TZYKCustomTrackBar::SetTrackTransparent(bool value) {
  if (value == trackTransparent_) return;
  trackTransparent_ = value;
  // A null sender is never the thumb, so this skips the picture handling and only reports a
  // changed look.
  GetChange(nullptr);
}

void TZYKCustomTrackBar::SetThumbStyle(TZYKThumbStyle value) {
  if (value == thumbStyle_) return;
  // While loading, a switch to tsCustom leaves the bitmap alone, since its picture may already
  // have been read.
  thumbStyle_ = value;
  if (value == tsStandard) {
    BuildStdThumb();
  } else if (!Loading()) {
    // An empty picture, so that the next one given to Thumb is measured and shown.
    thumb_->OnChange = nullptr;
    thumb_ = MakeOwned<TBitmap>();
    thumb_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomTrackBar::GetChange);
    MeasureThumb();
  }
  Redraw();
}

TBitmap* TZYKCustomTrackBar::Thumb() const {
  if (Loading()) return thumb_.Get();  // the reader fills it in place
  // A drawn thumb, or one the image list gives, is not the form file's to keep.
  return thumbStyle_ == tsCustom && !ImageList() ? thumb_.Get() : nullptr;
}

// Assign copies the picture and fires its OnChange; GetChange then sets the style and measures the
// thumb.
void TZYKCustomTrackBar::SetThumb(TBitmap* value) { thumb_->Assign(value); }

bool TZYKCustomTrackBar::IsCustom() const { return thumbStyle_ == tsCustom; }

void TZYKCustomTrackBar::MeasureThumb() {
  // The picture holds two cells side by side. One of 24 by 30 has 12-pixel cells: horizontally the
  // thumb is 12 long and 30 broad, vertically 30 long and 12 broad.
  const int cell = thumb_->Width() / 2;
  if (orientation_ == toVertical) {
    thumbBreadth_ = cell;
    thumbLength_ = thumb_->Height();
  } else {
    thumbBreadth_ = thumb_->Height();
    thumbLength_ = cell;
  }
}

void TZYKCustomTrackBar::GetChange(TObject* sender) {
  if (sender == thumb_.Get()) {
    if (thumb_->Empty()) {
      // An empty picture brings back the drawn thumb.
      thumbStyle_ = tsCustom;
      // SetThumbStyle returns at once when the style is unchanged, so the field is set to tsCustom
      // first to force the rebuild.
      SetThumbStyle(tsStandard);
    } else {
      // The image list writes into this same bitmap, which would call this method again. When the
      // list has a picture, it replaces the one just assigned.
      thumb_->OnChange = nullptr;
      if (!IMLEmpty()) ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), thumb_.Get());
      thumbStyle_ = tsCustom;
      MeasureThumb();
      thumb_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomTrackBar::GetChange);
    }
  }
  ForgetThumb();
  Inherited::GetChange(sender);
}

void TZYKCustomTrackBar::GetIMLChange(TObject*) {
  if (!IMLEmpty()) {
    thumb_->OnChange = nullptr;
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), thumb_.Get());
    thumb_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomTrackBar::GetChange);
    // Set directly, because SetThumbStyle(tsCustom) would swap the picture just fetched for an
    // empty one.
    thumbStyle_ = tsCustom;
    MeasureThumb();
  } else {
    SetThumbStyle(tsStandard);
  }
  Redraw();
}

bool TZYKCustomTrackBar::BackBitmapCheck() {
  // With an opaque bar nothing behind it shows; otherwise the question passes to the parent
  // control or, failing that, to the form's shape.
  if (!Transparent() && !trackTransparent_) return false;
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) return parent->HandleAllocated() && parent->BackBitmapCheck();
  if (TZYKFormShape* shape = ZYKParentFormShape(*this)) return shape->BackBitmapCheck();
  return false;
}

TZYKTrackLayout TZYKCustomTrackBar::Layout() const {
  return ZYKTrackLayout(ClientRect(), margin_, orientation_, tickStyle_, tickMarks_, trackWidth_, thumbLength_,
                        thumbBreadth_, minValue_, maxValue_);
}

// Keys, focus and the mouse.

win::LRESULT TZYKCustomTrackBar::GetDialogCode() { return win::DLGC_WANTARROWS; }

void TZYKCustomTrackBar::KeyDown(uint16_t& key, TShiftState shift) {
  Weak<TZYKCustomTrackBar> self(this);
  Inherited::KeyDown(key, shift);
  if (!self) return;
  // The key is read after the inherited call, so a handler that sets it to 0 suppresses the step.
  switch (key) {
    case win::VK_PRIOR:
      SetPosition(ZYKAddHeld(position_, pageSize_));
      break;
    case win::VK_NEXT:
      // Widened before the minus sign, because negating the smallest int would overflow.
      SetPosition(ZYKAddHeld(position_, -int64_t{pageSize_}));
      break;
    case win::VK_UP:
    case win::VK_RIGHT:
      SetPosition(ZYKAddHeld(position_, lineSize_));
      break;
    case win::VK_LEFT:
    case win::VK_DOWN:
      SetPosition(ZYKAddHeld(position_, -int64_t{lineSize_}));
      break;
    default:
      break;  // Home and End too: they change nothing
  }
}

void TZYKCustomTrackBar::DoMouseWheel(int x, int y, int delta) {
  // Toward the user raises the value, by one whatever LineSize.
  Weak<TZYKCustomTrackBar> self(this);
  // Only the sign of delta counts: -240 moves the value by 1, just as -120 does.
  SetPosition(ZYKAddHeld(position_, delta < 0 ? 1 : -1));
  if (self) Inherited::DoMouseWheel(x, y, delta);
}

void TZYKCustomTrackBar::PageStep(uint8_t direction) {
  // Values grow to the right but upwards, while y grows downwards. Direction 1 therefore raises a
  // horizontal bar and lowers a vertical one; direction 2 does the opposite.
  const bool up = (orientation_ == toHorizontal) == (direction == 1);
  SetPosition(ZYKAddHeld(position_, up ? int64_t{pageSize_} : -int64_t{pageSize_}));
}

void TZYKCustomTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKCustomTrackBar> self(this);
  Inherited::MouseDown(button, shift, x, y);
  if (!self) return;
  // Taking the focus can run handlers too, hence the second test of self below.
  if (focusStyle_ != tbNoFocus && CanFocus() && !Focused()) SetFocus();
  if (!self || button != mbLeft) return;
  // RepeatTick reads this point, so a pointer held still keeps paging.
  lastMouse_ = {x, y};
  // Tested before the track, which the thumb overlaps; otherwise grabbing the thumb would page.
  if (Inside(thumbRect_, {x, y})) {
    dragging_ = true;
    MoveThumb();
    return;
  }
  if (!Inside(trackRect_, {x, y})) return;
  repeatTimer_.Switch(true);
  const int edge = Layout().LeadingEdge(position_);
  pageDirection_ = (orientation_ == toHorizontal ? x : y) < edge ? 2 : 1;
  // Last, because an OnChange handler may free the control.
  PageStep(pageDirection_);
}

void TZYKCustomTrackBar::MouseMove(TShiftState shift, int x, int y) {
  Weak<TZYKCustomTrackBar> self(this);
  Inherited::MouseMove(shift, x, y);
  if (!self) return;
  lastMouse_ = {x, y};
  int position = 0;
  // Moves that give the same value end early in SetPosition, so they neither repaint nor fire
  // OnChange.
  if (dragging_ && Layout().DragPosition({x, y}, position)) SetPosition(position);
}

void TZYKCustomTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKCustomTrackBar> self(this);
  Inherited::MouseUp(button, shift, x, y);
  if (!self || Dying()) return;
  // Releasing any button stops the paging, but only the left one ends a drag.
  repeatTimer_.Switch(false);
  if (button != mbLeft) return;
  dragging_ = false;
  // Draws the thumb again in its undragged cell.
  MoveThumb();
}

void TZYKCustomTrackBar::RepeatTick(TObject*) {
  if (!Inside(trackRect_, lastMouse_)) return;  // off the track the paging pauses
  const int edge = Layout().LeadingEdge(position_);
  // Compared anew on each tick, as the thumb has moved. After a press to the right of it, paging
  // goes on while the pointer is not before the edge; once the edge passes the pointer, the sides
  // differ and the timer stops.
  const bool before = (orientation_ == toHorizontal ? lastMouse_.X : lastMouse_.Y) < edge;
  Weak<TZYKCustomTrackBar> self(this);
  try {
    // The paging ends once the thumb's leading edge has passed the pointer.
    if (before == (pageDirection_ == 2))
      PageStep(pageDirection_);
    else
      repeatTimer_.Switch(false);
  } catch (...) {
    // Otherwise a handler that raises would be called again on every tick while the button is
    // held.
    if (self) repeatTimer_.Switch(false);
    throw;
  }
}

void TZYKCustomTrackBar::DoEnter() {
  Inherited::DoEnter();
  if (!HandleAllocated() || Dying()) return;
  if (CheckOptimized()) {
    Invalidate();
    return;
  }
  // The old frame goes first, so that the new one is not drawn over it.
  EraseFocusFrame();
  DrawFocus(ClientRect());
}

void TZYKCustomTrackBar::DoExit() {
  Inherited::DoExit();
  if (!HandleAllocated() || Dying()) return;
  if (CheckOptimized()) {
    Invalidate();
    return;
  }
  EraseFocusFrame();
}

void TZYKCustomTrackBar::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  // A disabled bar shows the thumb's other cell, so it must be painted again.
  if (message.Msg == CM_ENABLEDCHANGED) Redraw();
}

}  // namespace zyk
