// The bar under the mouse and from code: hot and pressed headers and items, opening sections, clicks, moving
// items by dragging them, scrolling with repeat, the in-place editor, and the add, delete and rename operations.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

namespace {

// Counted inward from the edges of ItemsRect: with Top 40 and Bottom 300, rows 40 to 44 scroll up
// and rows 295 to 299 scroll down.
constexpr int kZone = 5;            // rows at the top and bottom of the items area that scroll when held
// Both slacks are measured from downPos_ and compared with <=, so after a press at (50, 100) a
// move to (60, 108) is still a click, while (61, 100) already counts as a drag.
constexpr int kDragSlackX = 10;     // a press becomes a drag beyond this far sideways
constexpr int kDragSlackY = 8;      // or this far up or down
constexpr int kMinEditHeight = 20;  // an item's editor is at least this high

// Half-open, as rectangles are in the Windows API: Right and Bottom lie outside. Two cells that
// share an edge therefore never both claim a point, and an empty rectangle holds none.
bool Inside(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

TRect TopZone(const TRect& items) { return {items.Left, items.Top, items.Right, items.Top + kZone}; }
TRect BottomZone(const TRect& items) { return {items.Left, items.Bottom - kZone, items.Right, items.Bottom}; }

}  // namespace

int TZYKButtonBar::mouseOverSection(TPoint p) const {
  for (int i = 0; i < sections_->Count(); ++i)
    if (Inside(sections_->Items(i)->ButtonRect, p)) return i;
  return -1;
}

// Relies on each ItemRect as last laid out, so after a change of items or of ScrollPos the answer
// is current only once the bar has been painted again.
int TZYKButtonBar::mouseOverItem(TPoint p) const {
  TZYKButtonBarSection* section = OpenSection();
  if (!section) return -1;
  TZYKButtonBarItems& items = section->Items();
  for (int i = 0; i < items.Count(); ++i)
    if (Inside(items.Items(i)->ItemRect, p)) return i;
  return -1;
}

// Only the first call of a drag saves the screen's cursor. Later switches between crDrag and
// crNoDrop must not overwrite cursorBefore_, or LeftRelease would put back a drag cursor.
void TZYKButtonBar::ScreenCursor(TCursor cursor) {
  if (!Screen) return;
  if (!cursorTaken_) {
    cursorBefore_ = Screen->Cursor();
    cursorTaken_ = true;
  }
  Screen->SetCursor(cursor);
}

// The mouse.

void TZYKButtonBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // A press anywhere on the bar discards a rename in progress; only Enter in the editor writes the
  // caption.
  CancelEditMode();
  TZYKButtonBarSection* section = OpenSection();
  // Every press is told to OnMouseDown; the left one does the bar's work first.
  if (!section) {
    hotItem_ = hotSection_ = -1;
    return Inherited::MouseDown(button, shift, x, y);
  }
  if (button != mbLeft) return Inherited::MouseDown(button, shift, x, y);
  // LeftPress can open a section and repaint; should the bar be freed meanwhile, the weak pointer
  // turns null and the inherited handler is not called on it.
  Weak<TZYKButtonBar> self(this);
  LeftPress(TPoint{x, y});
  if (self) Inherited::MouseDown(button, shift, x, y);
}

// Needs an open section, which MouseDown has checked. The places are tried in order, arrow buttons
// before edge zones, and the first that holds the point takes the press, so an item lying under an
// arrow or in a zone is not pressed.
void TZYKButtonBar::LeftPress(TPoint p) {
  TZYKButtonBarSection* section = OpenSection();
  const TRect& items = section->ItemsRect;
  struct Place {
    TRect rect;
    // A reference to the bar's own member, so setting place.flag below marks the bar's state and
    // not a copy.
    bool& flag;
    bool up;
  } const places[] = {{section->UpBtnRect, upBtnPressed_, true},
                      {section->DownBtnRect, downBtnPressed_, false},
                      {TopZone(items), topZonePressed_, true},
                      {BottomZone(items), bottomZonePressed_, false}};
  for (const Place& place : places)
    if (Inside(place.rect, p)) {
      place.flag = true;
      StartRepeatedClick(place.up);
      return;
    }
  // Reached only when no scroll place took the press. While it stays false, MouseMove neither
  // drags an item nor opens sections, so holding an arrow and moving off it has no side effects.
  leftButtonDown_ = true;
  if (!Inside(items, p)) {
    const int s = mouseOverSection(p);
    if (s != pressedSection_) {
      pressedSection_ = s;
      RedrawHeader(s);
    }
    // Sections open on the press, not on the release.
    if (s != -1) SetActiveSection(s);
    return;
  }
  // Origin for the slack test in DragItemOver; it must be set before any move with the button down
  // is judged.
  downPos_ = p;
  if (const int i = mouseOverItem(p); i != -1) SetPressedItem(i);
}

// Ends the repeat when the mouse has left a held place, then, if an item or header press is under
// way, starts one for the place entered. This is how a dragged item reaches rows scrolled out of
// sight. A press that began on a scroll place leaves leftButtonDown_ false, so returning to that
// place does not resume scrolling.
bool TZYKButtonBar::EnterRepeatPlace(TPoint p) {
  TZYKButtonBarSection* section = OpenSection();
  const TRect& items = section->ItemsRect;
  const struct {
    TRect rect;
    bool* flag;
    bool up;
  } places[] = {{section->UpBtnRect, &upBtnPressed_, true},
                {section->DownBtnRect, &downBtnPressed_, false},
                {TopZone(items), &topZonePressed_, true},
                {BottomZone(items), &bottomZonePressed_, false}};
  bool leaving = false;
  // All flags are examined before anything is ended, because EndRepeatedClick clears the four of
  // them together.
  for (const auto& place : places)
    if (*place.flag && !Inside(place.rect, p)) leaving = true;
  if (leaving) EndRepeatedClick();
  if (!leftButtonDown_) return false;
  bool entered = false;
  for (const auto& place : places)
    if (Inside(place.rect, p)) {
      *place.flag = true;
      StartRepeatedClick(place.up);
      entered = true;
    }
  return entered;
}

void TZYKButtonBar::MouseMove(TShiftState shift, int x, int y) {
  Weak<TZYKButtonBar> self(this);
  Inherited::MouseMove(shift, x, y);  // OnMouseMove
  // OnMouseMove has run by now and may have freed the bar or emptied its sections, hence both
  // tests.
  if (!self || !OpenSection()) return;
  const TPoint p{x, y};
  // Kept for ScrollStepBy, which replays the move at this point after the items have shifted under
  // a resting mouse.
  lastMousePos_ = p;
  if (ComponentState().Contains(csDesigning)) return;
  EnterRepeatPlace(p);
  if (!Inside(OpenSection()->ItemsRect, p))
    HoverHeaders(p);
  else
    HoverItems(p);
}

void TZYKButtonBar::HoverHeaders(TPoint p) {
  // The exchange clears the field before the repaint runs, so the item is drawn as no longer
  // selected. The other hot and pressed indices here are cleared the same way.
  if (hotItem_ != -1) RepaintItemAlone(std::exchange(hotItem_, -1));
  const int s = mouseOverSection(p);
  if (s != hotSection_ && hotSection_ != -1) RedrawHeader(std::exchange(hotSection_, -1));
  if (s != pressedSection_ && leftButtonDown_) {
    const int old = std::exchange(pressedSection_, s);
    RedrawHeader(old);
    RedrawHeader(s);
  }
  // Holding the button over a header opens its section, which lets an item be carried from one
  // section to another in a single drag.
  if (s != -1 && leftButtonDown_) SetActiveSection(s);
  if (s != hotSection_) {
    hotSection_ = s;
    RedrawHeader(s);
  }
  if (s != -1 && sections_->Items(s)->ShowHint()) SetHint(sections_->Items(s)->Hint());
}

void TZYKButtonBar::HoverItems(TPoint p) {
  if (hotSection_ != -1) RedrawHeader(std::exchange(hotSection_, -1));
  if (leftButtonDown_) return DragItemOver(p);
  const int i = mouseOverItem(p);
  // A point between or below items keeps the last selected item, so DelItem and RenItem still have
  // a target.
  if (i == -1 || i == hotItem_) return;
  RepaintItemAlone(std::exchange(hotItem_, i));
  RepaintItemAlone(i);
  TZYKButtonBarSection* section = OpenSection();
  if (section->ShowHint()) SetHint(section->Items().Items(i)->Hint());
}

// Turns the mouse position into a drop position: the item under the mouse, 0 in an empty section,
// the item count below the last item, or -1 elsewhere. With 4 items, a point under the last one
// gives 4.
void TZYKButtonBar::DragItemOver(TPoint p) {
  if (std::abs(p.X - downPos_.X) <= kDragSlackX && std::abs(p.Y - downPos_.Y) <= kDragSlackY) return;
  if (readOnly_) return;
  TZYKButtonBarSection* section = OpenSection();
  TZYKButtonBarItems& items = section->Items();
  int target = mouseOverItem(p);
  if (items.Count() == 0)
    target = 0;
  else if (target == -1 && p.Y >= items.Items(items.Count() - 1)->ItemRect.Bottom)
    target = items.Count();
  if (dragItem_ != -1) {
    // Both places leave the item where it is: for dragged item 2, the bar before item 2 and the
    // bar before item 3 mean the same order as now.
    const bool home = activeSection_ == dragSection_ && (target == dragItem_ || target == dragItem_ + 1);
    ScreenCursor(home ? crNoDrop : crDrag);
  }
  if (!section->ReadOnly()) {
    SetDropBarIndex(target);
  } else {
    ScreenCursor(crNoDrop);
    SetDropBarIndex(-1);
  }
}

void TZYKButtonBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKButtonBar> self(this);
  LeftRelease(TPoint{x, y});
  if (self) Inherited::MouseUp(button, shift, x, y);  // OnMouseUp, after the click and the move
}

// The order matters: the click handlers run first, while pressedItem_ still names the item, so
// RenItemTo works inside them; then the move, which needs dragItem_ and dragSection_; only then
// are the indices reset.
void TZYKButtonBar::LeftRelease(TPoint p) {
  if (!OpenSection()) return;
  EndRepeatedClick();
  // The drag cursors go again: the screen gets back the cursor it had (the bar's own shows over the bar), so that
  // the bar's Cursor is not forced over every control of the program.
  if (Screen && std::exchange(cursorTaken_, false)) Screen->SetCursor(cursorBefore_);
  Weak<TZYKButtonBar> self(this);
  if (pressedItem_ != -1 && dragItem_ != -1) {
    // Copied to locals because a handler may change the open section or the pressed item.
    const int section = activeSection_;
    const int item = pressedItem_;
    OnItemClick(this, section, item);
    if (!self) return;
    // The handler may have changed the items: the click goes to the item pressed, when it is still there.
    if (TZYKButtonBarSection* open = OpenSection(); open && item < open->Items().Count()) {
      // A copy of the event, so the call does not depend on the item, which its own handler may
      // free.
      const TNotifyEvent click = open->Items().Items(item)->OnClick;
      click(this);
      if (!self) return;
    }
  }
  leftButtonDown_ = false;
  if (pressedSection_ != -1) RedrawHeader(std::exchange(pressedSection_, -1));
  if (OpenSection()) MoveDraggedItem(p);
  SetPressedItem(-1);
  dragItem_ = -1;
  dragSection_ = -1;
  dropBarIndex_ = -1;
}

// Moves by copying: a new item is appended to the open section, takes the source's content and is
// set to the target index, then the source is freed. In A B C D, dragging A onto C gives A B A C D
// and, once the source goes, B A C D. With no item under the mouse the copy stays last.
void TZYKButtonBar::MoveDraggedItem(TPoint p) {
  TZYKButtonBarSection* section = OpenSection();
  if (readOnly_ || section->ReadOnly() || dragItem_ == -1 || dragSection_ < 0 || dragSection_ >= sections_->Count())
    return;
  TZYKButtonBarItems& from = sections_->Items(dragSection_)->Items();
  if (dragItem_ >= from.Count()) return;
  int target = mouseOverItem(p);
  if (target == dragItem_ && activeSection_ == dragSection_) return;
  // Held by pointer, since inserting the copy before it in the same section shifts its index.
  TZYKButtonBarItem* source = from.Items(dragItem_);
  TZYKButtonBarItem* moved = section->Items().Add();
  moved->Assign(source);
  target = mouseOverItem(p);
  if (target != -1 && target < section->Items().Count()) moved->SetIndex(target);
  // Cleared before the source is freed, so neither index refers to an item that is gone.
  dragItem_ = -1;
  pressedItem_ = -1;
  source->Free();
  Repaint();
}

void TZYKButtonBar::LeaveMouse() {
  if (hotSection_ != -1) RedrawHeader(std::exchange(hotSection_, -1));
  if (hotItem_ != -1) RepaintItemAlone(std::exchange(hotItem_, -1));
}

// For drags of the VCL kind, not the bar's own item moves. The event comes after the inherited
// call, so its handler has the last word on accept.
void TZYKButtonBar::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  Inherited::DragOver(source, x, y, state, accept);
  OnItemDragOver(this, source, x, y, state, accept, activeSection_, hotItem_);
}

void TZYKButtonBar::DragDrop(TObject* source, int x, int y) {
  Inherited::DragDrop(source, x, y);
  OnItemDragDrop(this, source, x, y, activeSection_, hotItem_);
}

// Scrolling.

void TZYKButtonBar::StartRepeatedClick(bool up) {
  TZYKButtonBarSection* section = OpenSection();
  if (!section || scrollTimer_.Held()) return;
  const int room = GetSectionItemSpaceNeeded() - GetSectionItemSpaceExist();
  // Nothing to scroll: no timer is taken, none switched.
  if (up ? section->ScrollPos < 4 : section->ScrollPos >= room) return;
  const TNotifyEvent step =
      TNotifyEvent::Bind(this, up ? &TZYKButtonBar::DoOnScrollBtnUp : &TZYKButtonBar::DoOnScrollBtnDown);
  try {
    scrollTimer_.Activate(static_cast<uint16_t>(scrollDelay_), step);
  } catch (const EOutOfResources&) {
    // A pool with no free timer leaves the bar without repeats.
  }
}

// The flags are cleared before ScrollBtnsVisible draws, so the arrows are painted released.
// Painting needs a window, and none must be created or drawn on during destruction.
void TZYKButtonBar::EndRepeatedClick() {
  const bool button = upBtnPressed_ || downBtnPressed_;
  upBtnPressed_ = downBtnPressed_ = topZonePressed_ = bottomZonePressed_ = false;
  if (!scrollTimer_.Held()) return;
  if (button && HandleAllocated() && !ComponentState().Contains(csDestroying)) ScrollBtnsVisible(Canvas());
  scrollTimer_.Deactivate();
}

// Moves by one step and stops at the ends. With 10 items of 60 pixels the need is 605; in an area
// of 400 the end is 205, so from 180 a step of 60 down gives 205, and steps up from there give
// 145, 85, 25 and 0.
void TZYKButtonBar::ScrollStepBy(bool up) {
  TZYKButtonBarSection* section = OpenSection();
  if (!section) return;
  const int step = scrollStep_ == -1 ? section->GetItemHeight() : scrollStep_;
  const int end = GetSectionItemSpaceNeeded() - GetSectionItemSpaceExist();
  if (up)
    section->ScrollPos = std::max(0, section->ScrollPos - step);
  else
    section->ScrollPos = section->ScrollPos + step >= end ? end : section->ScrollPos + step;
  if (HandleAllocated()) {
    PaintSectionItems(true, Canvas(), true);
    // The items have moved but the mouse may not have, so a move is posted to bring the drop bar
    // and the held places up to date. The point is packed as the message expects, x in the low
    // word and y in the high word.
    win::PostMessage(Handle(), win::WM_MOUSEMOVE, win::MK_LBUTTON,
                     static_cast<win::LPARAM>((lastMousePos_.X & 0xFFFF) | ((lastMousePos_.Y & 0xFFFF) << 16)));
  }
}

void TZYKButtonBar::DoOnScrollBtnUp(TObject*) { ScrollStepBy(true); }
void TZYKButtonBar::DoOnScrollBtnDown(TObject*) { ScrollStepBy(false); }

// The in-place editor.

void TZYKButtonBar::EnterEditMode(TCollectionItem* object) {
  CancelEditMode();
  if (!object) return;
  TRect bounds;
  std::string text;
  if (auto* section = Cast<TZYKButtonBarSection>(object)) {
    bounds = section->ButtonRect;
    text = section->Caption();
  } else if (auto* item = Cast<TZYKButtonBarItem>(object)) {
    TZYKButtonBarSection* open = OpenSection();
    if (!open) return;
    TRect t = item->TextRect;
    if (t.Bottom > open->ItemsRect.Bottom) {
      // Scrolls just far enough to show the whole caption: a text bottom of 310 in an area ending
      // at 300 adds 10. The repaint lays the items out again, and only then is TextRect worth
      // reading a second time.
      open->ScrollPos += t.Bottom - open->ItemsRect.Bottom;
      Repaint();
      t = item->TextRect;
    }
    int height = t.Height();
    if (height <= 0) height = Canvas().TextHeight("Q");
    if (height < kMinEditHeight) height = kMinEditHeight;
    bounds = TRect{item->ItemRect.Left, t.Top, item->ItemRect.Right, t.Top + height};
    text = item->Caption();
  } else {
    return;
  }
  editObject_ = object;
  editor_ = New<TEdit>(this);
  editor_->SetParent(this);
  editor_->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  editor_->SetText(text);
  editor_->OnExit = TNotifyEvent::Bind(this, &TZYKButtonBar::DoOnEditExit);
  editor_->OnKeyDown = TKeyEvent::Bind(this, &TZYKButtonBar::DoOnEditKeyDown);
  if (HandleAllocated() && CanFocus()) editor_->SetFocus();
}

// editor_ is emptied and the events are detached before the edit is freed, because losing the
// focus on the way out would otherwise call DoOnEditExit and enter here again.
void TZYKButtonBar::CancelEditMode() {
  if (!editor_) return;
  TEdit* editor = std::exchange(editor_, nullptr);
  editObject_ = nullptr;
  editor->OnExit = nullptr;
  editor->OnKeyDown = nullptr;
  editor->Free();
  if (!ComponentState().Contains(csDestroying)) Invalidate();
}

void TZYKButtonBar::DoOnEditKeyDown(TObject*, uint16_t& key, TShiftState) {
  if (key == win::VK_RETURN) {
    // Taken out first, since CancelEditMode frees the edit and clears editObject_.
    const std::string text = editor_->Text();
    if (auto* section = Cast<TZYKButtonBarSection>(editObject_)) section->SetCaption(text);
    if (auto* item = Cast<TZYKButtonBarItem>(editObject_)) item->SetCaption(text);
    CancelEditMode();
    key = 0;
  } else if (key == win::VK_ESCAPE) {
    CancelEditMode();
    key = 0;
  }
}

// Leaving the editor by mouse or Tab discards the text, just as Escape does.
void TZYKButtonBar::DoOnEditExit(TObject*) { CancelEditMode(); }

// Operations.

void TZYKButtonBar::AddSection() { EnterEditMode(sections_->Add()); }

TZYKButtonBarSection* TZYKButtonBar::AddNamedSection(const std::string& name) {
  TZYKButtonBarSection* section = sections_->Add();
  section->SetCaption(name);
  return section;
}

void TZYKButtonBar::DelSectionAt(int index) {
  const int count = sections_->Count();
  if (count == 0) return;
  if (activeSection_ == count) --activeSection_;
  // DelSection passes -1 when no header is under the mouse, which selects the open section here;
  // if that index is out of range too, section 0 goes.
  if (index < 0 || index >= count) index = activeSection_;
  if (index < 0 || index >= count) index = 0;
  sections_->Items(index)->Free();
}

void TZYKButtonBar::RenSectionAt(int index) {
  if (index >= 0 && index < sections_->Count()) EnterEditMode(sections_->Items(index));
}

void TZYKButtonBar::RenSectionTo(const std::string& name) {
  if (TZYKButtonBarSection* section = OpenSection()) {
    section->SetCaption(name);
    RedrawHeader(activeSection_);
  }
}

void TZYKButtonBar::AddItem() {
  TZYKButtonBarItem* item = AddNamedItem("noname");
  if (!item) return;
  // Gives the new item its rectangles, which EnterEditMode needs to place the editor.
  Repaint();
  EnterEditMode(item);
}

// Returns null when no section is open; AddNamedItemToSection raises for a bad index instead.
TZYKButtonBarItem* TZYKButtonBar::AddNamedItem(const std::string& name) {
  TZYKButtonBarSection* section = OpenSection();
  if (!section) return nullptr;
  TZYKButtonBarItem* item = section->Items().Add();
  item->SetCaption(name);
  return item;
}

TZYKButtonBarItem* TZYKButtonBar::AddNamedItemToSection(int section, const std::string& name) {
  TZYKButtonBarItem* item = sections_->Items(section)->Items().Add();
  item->SetCaption(name);
  return item;
}

void TZYKButtonBar::DelItemAt(int index) {
  TZYKButtonBarSection* section = OpenSection();
  // Without an open section the collection raises its index error.
  (section ? section : sections_->Items(activeSection_))->Items().Items(index)->Free();
  if (HandleAllocated()) PaintSectionItems(true, Canvas(), true);
}

void TZYKButtonBar::RenItemAt(int index) {
  TZYKButtonBarSection* section = OpenSection();
  if (section && index >= 0 && index < section->Items().Count()) EnterEditMode(section->Items().Items(index));
}

void TZYKButtonBar::RenItemTo(const std::string& name) {
  TZYKButtonBarSection* section = OpenSection();
  if (!section || pressedItem_ < 0 || pressedItem_ >= section->Items().Count()) return;
  section->Items().Items(pressedItem_)->SetCaption(name);
}

}  // namespace zyk
