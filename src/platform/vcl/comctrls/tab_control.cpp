/*
 * Lays out, draws and handles a strip of tabs above or below a framed display area. LayoutTabs is
 * a pure function from measurements to tab rectangles; Layout gathers the measurements, calls it
 * and caches the result until TabsChanged marks it stale. Drawing, hit testing and child alignment
 * all read that one layout, so they agree on where things are. User input goes through SelectTab,
 * which asks CanChange, sets the index and calls Change, while SetTabIndex by itself asks and
 * tells nobody. A tab scrolled out of view keeps its slot in the layout as an empty rectangle.
 */
#include <zyk/platform/vcl/comctrls/tab_control.h>

#include <algorithm>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

namespace {

constexpr int kMargin = 2;       // between the control's edge and the first tab
constexpr int kLift = 2;         // the selected tab stands out this much on each side
constexpr int kFrame = 4;        // the display area's raised frame and the gap inside it
constexpr int kTextPadding = 6;  // either side of a caption
// Side of one square scroll arrow; the pair takes 32 pixels at the right end of the row.
constexpr int kArrowSize = 16;

// Tells a tab that has no place in the layout, whose rectangle is left at its default.
bool IsEmpty(const TRect& r) { return r.Width() <= 0 || r.Height() <= 0; }

}  // namespace

namespace {

/// Where each tab stands before the rows are stacked: its row, and its left edge in it (-1: scrolled out of view).
struct TabPlaces {
  std::vector<int> rowOf, leftOf;
  int rows = 1;
  bool scrolls = false;
};

/// One row, scrolled to the first visible tab.
TabPlaces PlaceInOneRow(const TTabMetrics& m) {
  const size_t count = m.widths.size();
  TabPlaces places{std::vector<int>(count, 0), std::vector<int>(count, 0)};
  int total = 0;
  // Counts the tabs scrolled away too, so the arrows stay when the row is scrolled to its end.
  // With a control 200 wide and three tabs of 80, 240 exceeds 196 and the row scrolls.
  for (int w : m.widths) total += w;
  places.scrolls = total > m.width - 2 * kMargin;
  int x = kMargin;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    // With those three tabs and the second one first in view, the left edges come out as -1, 2 and
    // 82.
    places.leftOf[static_cast<size_t>(i)] = i < m.firstVisible ? -1 : x;
    if (i >= m.firstVisible) x += m.widths[static_cast<size_t>(i)];
  }
  return places;
}

/// As many rows as the tabs need, a tab going to the next row when it does not fit.
TabPlaces PlaceInRows(const TTabMetrics& m) {
  const size_t count = m.widths.size();
  TabPlaces places{std::vector<int>(count, 0), std::vector<int>(count, 0)};
  int row = 0, x = kMargin;
  for (size_t i = 0; i < count; ++i) {
    const int w = m.widths[i];
    // The first test lets a tab wider than the control keep a row to itself instead of leaving an
    // empty row before it. With a control 200 wide and tabs of 80, the third would end at 242,
    // past 198, so it starts the next row at 2.
    if (x > kMargin && x + w > m.width - kMargin) {
      ++row;
      x = kMargin;
    }
    places.rowOf[i] = row;
    places.leftOf[i] = x;
    x += w;
  }
  places.rows = row + 1;
  return places;
}

/// A row's distance from the display area, and whether it stands on the far side of it.
struct RowSide {
  int distance = 0;
  bool far = false;
};

/// The selected tab's row comes next to the display area; with ScrollOpposite the rows before it go to the far side.
std::vector<RowSide> RowSides(const TTabMetrics& m, int rows, int selectedRow) {
  std::vector<RowSide> sides(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    RowSide& side = sides[static_cast<size_t>(r)];
    if (m.scrollOpposite && r < selectedRow) {
      // The row just before the selected one is nearest to the display area on the far side. With
      // row 2 selected, row 1 gets distance 0 and row 0 distance 1.
      side = {selectedRow - 1 - r, true};
    } else {
      // Turns the rows round so that the selected one has distance 0. With 3 rows and row 1
      // selected, rows 0, 1 and 2 get distances 2, 0 and 1.
      side = {(r - selectedRow + rows) % rows, false};
    }
  }
  return sides;
}

}  // namespace

TTabLayout LayoutTabs(const TTabMetrics& m) {
  TTabLayout layout;
  const int count = static_cast<int>(m.widths.size());
  // There is one rectangle per tab even when the function returns early, so callers can index by
  // tab.
  layout.tabs.assign(static_cast<size_t>(count), TRect{});
  if (count == 0 || m.height <= 0) return layout;
  const TabPlaces places = m.multiLine ? PlaceInRows(m) : PlaceInOneRow(m);
  layout.rows = places.rows;
  layout.scrolls = places.scrolls;
  // Without a valid selection the first row stands next to the display area.
  const int selectedRow = m.selected >= 0 && m.selected < count ? places.rowOf[static_cast<size_t>(m.selected)] : 0;
  const std::vector<RowSide> sides = RowSides(m, layout.rows, selectedRow);
  const int farRows = static_cast<int>(std::count_if(sides.begin(), sides.end(), [](RowSide s) { return s.far; }));
  const int nearRows = layout.rows - farRows;
  // kLift leaves room at the outer edge for the selected tab, which is drawn larger than its
  // rectangle.
  layout.nearHeight = nearRows * m.height + kLift;
  layout.farHeight = farRows > 0 ? farRows * m.height + kLift : 0;
  const bool top = m.position == tpTop;
  for (int i = 0; i < count; ++i) {
    const int left = places.leftOf[static_cast<size_t>(i)];
    if (left < 0) continue;
    const RowSide side = sides[static_cast<size_t>(places.rowOf[static_cast<size_t>(i)])];
    const int sideHeight = side.far ? layout.farHeight : layout.nearHeight;
    // Rows on the top are stacked upwards from the display area, rows at the bottom downwards.
    const bool onTop = top != side.far;
    // For one row of height 20 the near height is 22. At the top the tab runs from 2 to 22; at the
    // bottom of a control 193 high it runs from 171 to 191.
    const int y =
        onTop ? sideHeight - (side.distance + 1) * m.height : m.clientHeight - sideHeight + side.distance * m.height;
    layout.tabs[static_cast<size_t>(i)] = Rect(left, y, left + m.widths[static_cast<size_t>(i)], y + m.height);
  }
  return layout;
}

// The tab control.

ZYK_CLASS_DEFINITION(TCustomTabControl)
void TCustomTabControl::Describe(ClassBuilder<TCustomTabControl>& c) {
  // These are declared without being published; TTabControl and TPageControl each list the ones
  // they publish. TPageControl leaves out Tabs and TabIndex, which it derives from its sheets.
  c.Property("HotTrack", &TCustomTabControl::HotTrack, &TCustomTabControl::SetHotTrack).Default(false);
  c.Property("MultiLine", &TCustomTabControl::MultiLine, &TCustomTabControl::SetMultiLine).Default(false);
  c.Property("ScrollOpposite", &TCustomTabControl::ScrollOpposite, &TCustomTabControl::SetScrollOpposite)
      .Default(false);
  c.Property("TabHeight", &TCustomTabControl::TabHeight, &TCustomTabControl::SetTabHeight).Default(0);
  c.Property("TabWidth", &TCustomTabControl::TabWidth, &TCustomTabControl::SetTabWidth).Default(0);
  c.Property("TabPosition", &TCustomTabControl::TabPosition, &TCustomTabControl::SetTabPosition).Default(tpTop);
  c.Property("Tabs", &TCustomTabControl::Tabs, &TCustomTabControl::SetTabs);
  c.Property("TabIndex", &TCustomTabControl::TabIndex, &TCustomTabControl::SetTabIndex).Default(-1);
  c.Property("OnChange", &TCustomTabControl::OnChange);
  c.Property("OnChanging", &TCustomTabControl::OnChanging);
  c.Redeclare("TabStop").Default(true);
}

void TTabControl::Anchor() {}

ZYK_CLASS_DEFINITION(TTabControl)
void TTabControl::Describe(ClassBuilder<TTabControl>& c) {
  c.Publish({"Align",          "Enabled",     "Font",        "HotTrack",  "MultiLine", "ParentFont",  "ParentShowHint",
             "ScrollOpposite", "ShowHint",    "Hint",        "TabHeight", "TabOrder",  "TabPosition", "Tabs",
             "TabIndex",       "TabStop",     "TabWidth",    "Visible",   "OnChange",  "OnChanging",  "OnEnter",
             "OnExit",         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
}

void TCustomTabControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  tabs_.Reset(New<TStringList>());
  // Edits to the list, from whatever side, come back through TabsListChanged, so the layout cannot
  // miss them.
  tabs_->OnChange = TNotifyEvent::Bind(this, &TCustomTabControl::TabsListChanged);
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption, csDoubleClicks} +
                  TControlStyle{csAcceptsControls, csOpaque});
  SetColor(clBtnFace);
  SetParentColor(false);
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

void TCustomTabControl::Destroy() {
  // Unhooked first, so that freeing the list does not call back into a control being destroyed.
  if (tabs_) tabs_->OnChange = nullptr;
  tabs_.Reset();
  Inherited::Destroy();
}

// Keeps the indexes inside the shortened list. If tab 4 was selected and 3 tabs remain, tab 2 is
// selected; an empty list gives -1. The selection goes by number, so it does not follow a tab that
// moves within the list.
void TCustomTabControl::TabsListChanged(TObject*) {
  if (tabIndex_ >= tabs_->Count()) tabIndex_ = tabs_->Count() - 1;
  firstVisible_ = std::clamp(firstVisible_, 0, std::max(0, tabs_->Count() - 1));
  TabsChanged();
}

// The common end of each change that affects the tabs. The layout must be marked stale before
// Realign, because AlignControls asks for DisplayRect and would otherwise place the children by
// the old one.
void TCustomTabControl::TabsChanged() {
  layoutValid_ = false;
  hot_ = -1;
  Realign();
  Invalidate();
}

void TCustomTabControl::SetTabIndex(int value) {
  // An index out of range clears the selection instead of being refused.
  if (value < -1 || value >= tabs_->Count()) value = -1;
  if (value == tabIndex_) return;
  tabIndex_ = value;
  // The selected tab is brought into sight.
  if (value >= 0 && !multiLine_) {
    if (value < firstVisible_) firstVisible_ = value;
    // Scrolls one tab at a time until the selected one ends before the arrows, or stands first if
    // it is too wide. In a control 200 wide with three tabs of 80, the arrows begin at 166; tab 2
    // ends at 242, then at 162 after one step, and the loop stops.
    while (firstVisible_ < value) {
      const TRect r = TabRect(value);
      if (!IsEmpty(r) && r.Right <= (Layout().scrolls ? ArrowRect(false).Left : Width() - kMargin)) break;
      ++firstVisible_;
      // TabRect reads the cached layout, so without this the loop would keep seeing the position
      // from before the step.
      layoutValid_ = false;
    }
  }
  TabsChanged();
}

void TCustomTabControl::SetHotTrack(bool value) {
  hotTrack_ = value;
  // TabsChanged also clears hot_, which takes the highlight off.
  if (!value && hot_ >= 0) TabsChanged();
}

void TCustomTabControl::SetMultiLine(bool value) {
  if (value == multiLine_) return;
  multiLine_ = value;
  // Rows do not scroll, and a return to one row begins at the first tab.
  firstVisible_ = 0;
  TabsChanged();
}

void TCustomTabControl::SetScrollOpposite(bool value) {
  if (value == scrollOpposite_) return;
  scrollOpposite_ = value;
  TabsChanged();
}

void TCustomTabControl::SetTabHeight(int value) {
  value = std::max(0, value);
  if (value == tabHeight_) return;
  tabHeight_ = value;
  TabsChanged();
}

void TCustomTabControl::SetTabWidth(int value) {
  value = std::max(0, value);
  if (value == tabWidth_) return;
  tabWidth_ = value;
  TabsChanged();
}

void TCustomTabControl::SetTabPosition(TTabPosition value) {
  if (value == tabPosition_) return;
  tabPosition_ = value;
  TabsChanged();
}

// Returns the cached member by reference, so what the caller holds changes when a later call works
// the layout out anew. Whatever alters a value gathered below has to clear layoutValid_, usually
// through TabsChanged.
const TTabLayout& TCustomTabControl::Layout() {
  if (layoutValid_) return layout_;
  TTabMetrics m;
  TCanvas& canvas = Canvas();
  canvas.SetFont(&Font());
  m.height = tabHeight_ > 0 ? tabHeight_ : canvas.TextHeight("Ag") + 6;
  for (int i = 0; i < tabs_->Count(); ++i) {
    const std::string caption = TabCaption(i);
    win::RECT r = Rect(0, 0, 0, 0);
    // DT_CALCRECT measures without drawing. A caption 40 wide gives a tab of 52, unless a fixed
    // TabWidth is set.
    win::DrawText(canvas.Handle(), caption.c_str(), static_cast<int>(caption.size()), &r,
                  win::DT_SINGLELINE | win::DT_CALCRECT);
    m.widths.push_back(tabWidth_ > 0 ? tabWidth_ : r.Width() + 2 * kTextPadding);
  }
  m.width = Width();
  m.clientHeight = Height();
  m.multiLine = multiLine_;
  m.scrollOpposite = scrollOpposite_;
  m.position = tabPosition_;
  m.selected = tabIndex_;
  m.firstVisible = multiLine_ ? 0 : firstVisible_;
  layout_ = LayoutTabs(m);
  layoutValid_ = true;
  return layout_;
}

// Gives an empty rectangle for an index out of range as well as for a tab scrolled out of view.
TRect TCustomTabControl::TabRect(int index) {
  const TTabLayout& layout = Layout();
  if (index < 0 || index >= static_cast<int>(layout.tabs.size())) return TRect{};
  return layout.tabs[static_cast<size_t>(index)];
}

int TCustomTabControl::RowCount() { return Layout().rows; }

TRect TCustomTabControl::DisplayRect() {
  const TTabLayout& layout = Layout();
  // Taking kLift off lets the frame overlap the tab row by 2 pixels, so the selected tab can cover
  // the frame's edge and look joined to the area. With one row of 20 at the top, the tab ends at
  // 22 and the frame starts at 20. Without tabs the frame fills the control.
  const int near = tabs_->Count() > 0 ? layout.nearHeight - kLift : 0;
  const int far = layout.farHeight > 0 ? layout.farHeight - kLift : 0;
  const int top = tabPosition_ == tpTop ? near : far;
  const int bottom = tabPosition_ == tpTop ? far : near;
  // The maxima keep the rectangle from turning inside out when the control is smaller than its
  // tabs and frame.
  return Rect(kFrame, top + kFrame, std::max(kFrame, Width() - kFrame),
              std::max(top + kFrame, Height() - bottom - kFrame));
}

TRect TCustomTabControl::ArrowRect(bool right) {
  const TTabLayout& layout = Layout();
  // Puts the arrows against the display area's frame. With a near height of 22 they run from 3 to
  // 19 at the top, just above the frame at 20; in a row too low for them they start at 0.
  const int y = tabPosition_ == tpTop ? std::max(0, layout.nearHeight - kLift - kArrowSize - 1)
                                      : Height() - layout.nearHeight + kLift + 1;
  const int x = Width() - kMargin - (right ? kArrowSize : 2 * kArrowSize);
  return Bounds(x, y, kArrowSize, kArrowSize);
}

int TCustomTabControl::IndexOfTabAt(int x, int y) {
  const TTabLayout& layout = Layout();
  // Tabs may reach under the arrows, where they are clipped away, so that stretch belongs to no
  // tab.
  if (layout.scrolls && x >= ArrowRect(false).Left) return -1;
  for (int i = 0; i < static_cast<int>(layout.tabs.size()); ++i) {
    const TRect& r = layout.tabs[static_cast<size_t>(i)];
    if (!IsEmpty(r) && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return i;
  }
  return -1;
}

bool TCustomTabControl::CanChange() {
  // Starts out as true, so the change goes ahead when no handler objects.
  bool allow = true;
  OnChanging(this, allow);
  return allow;
}

// The way a user's choice is made: ask, select, then tell. Picking the tab already selected does
// nothing and fires nothing.
void TCustomTabControl::SelectTab(int index) {
  if (index < 0 || index >= tabs_->Count() || index == tabIndex_) return;
  Weak<TCustomTabControl> self(this);
  // Holds the tab being asked about for as long as CanChange runs, while tabIndex_ still has the
  // old one.
  changingTo_ = index;
  const bool allowed = CanChange();
  // The handler may have freed the control, so even changingTo_ must not be touched before this
  // test.
  if (!self) return;
  changingTo_ = -1;
  if (!allowed) return;
  SetTabIndex(index);
  Change();
}

// Goes round at both ends: with 4 tabs, 3 leads forward to 0 and 0 leads back to 3. Without a
// selection it starts from the end it comes from; without tabs it gives -1, which SelectTab
// ignores.
int TCustomTabControl::NextTab(bool forward) const {
  const int count = tabs_->Count();
  if (count == 0) return -1;
  if (tabIndex_ < 0) return forward ? 0 : count - 1;
  return (tabIndex_ + (forward ? 1 : count - 1)) % count;
}

// Moves the view and leaves the selection alone, so the selected tab can be scrolled out of sight.
void TCustomTabControl::ScrollTabs(int delta) {
  const int value = std::clamp(firstVisible_ + delta, 0, std::max(0, tabs_->Count() - 1));
  if (value == firstVisible_) return;
  firstVisible_ = value;
  TabsChanged();
}

void TCustomTabControl::AlignControls(TControl* control, TRect& rect) {
  // Children are aligned within the display area instead of the whole client area, so a control
  // with alClient stays inside the frame and clear of the tabs.
  rect = DisplayRect();
  Inherited::AlignControls(control, rect);
}

void TCustomTabControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled()) {
    Weak<TCustomTabControl> self(this);
    // The arrows are tried before the tabs, as they lie over the same row.
    if (Layout().scrolls && y >= ArrowRect(false).Top && y < ArrowRect(false).Bottom && x >= ArrowRect(false).Left) {
      ScrollTabs(x >= ArrowRect(true).Left ? 1 : -1);
    } else if (const int index = IndexOfTabAt(x, y); index >= 0) {
      if (CanFocus() && !Focused()) SetFocus();
      // Taking the focus and selecting a tab both run event handlers, which may free the control.
      if (!self) return;
      SelectTab(index);
      if (!self) return;
    }
  }
  Inherited::MouseDown(button, shift, x, y);
}

void TCustomTabControl::MouseMove(TShiftState shift, int x, int y) {
  if (hotTrack_) {
    const int index = IndexOfTabAt(x, y);
    if (index != hot_) {
      hot_ = index;
      Invalidate();
    }
  }
  Inherited::MouseMove(shift, x, y);
}

void TCustomTabControl::KeyDown(uint16_t& key, TShiftState shift) {
  // Runs first, so a handler that sets the key to 0 keeps the tabs from moving.
  Inherited::KeyDown(key, shift);
  if (key == win::VK_LEFT || key == win::VK_UP) {
    // The arrow keys stop at the ends, unlike Ctrl+Tab, which goes round. The key is used up even
    // when there is nowhere to go.
    if (tabIndex_ > 0) SelectTab(tabIndex_ - 1);
    key = 0;
  } else if (key == win::VK_RIGHT || key == win::VK_DOWN) {
    // With no tab selected, tabIndex_ is -1 and this picks the first one.
    if (tabIndex_ + 1 < tabs_->Count()) SelectTab(tabIndex_ + 1);
    key = 0;
  }
}

void TCustomTabControl::DoEnter() {
  // The focus rectangle on the selected tab depends on Focused(), so the tabs are repainted when
  // the focus comes or goes.
  Invalidate();
  Inherited::DoEnter();
}

void TCustomTabControl::DoExit() {
  Invalidate();
  Inherited::DoExit();
}

void TCustomTabControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGKEY:
      // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs while the focus is in the control.
      if (message.WParam == win::VK_TAB && KeyboardShiftState().Contains(ssCtrl) && HandleAllocated() &&
          (Focused() || win::IsChild(Handle(), win::GetFocus()))) {
        // Marks the key as handled and skips Inherited, so it does not also act as a dialog key
        // elsewhere.
        message.Result = 1;
        SelectTab(NextTab(!KeyboardShiftState().Contains(ssShift)));
        return;
      }
      break;
    case CM_DIALOGCHAR:
      // Alt and a tab's accelerator choose that tab.
      if (CanFocus())
        for (int i = 0; i < tabs_->Count(); ++i)
          if (IsAccel(static_cast<char32_t>(message.WParam), TabCaption(i))) {
            message.Result = 1;
            SelectTab(i);
            return;
          }
      break;
    case CM_MOUSELEAVE:
      if (hot_ >= 0) {
        hot_ = -1;
        Invalidate();
      }
      break;
    case CM_FONTCHANGED:
    case CM_ENABLEDCHANGED:
      // The font sets the tabs' sizes, so the layout is dropped as well as the picture.
      TabsChanged();
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
  // Comes after Inherited, so the layout is worked out once the base class has dealt with the new
  // size.
  if (message.Msg == win::WM_SIZE) TabsChanged();
}

void TCustomTabControl::DrawTab(int index, const TRect& rect, bool selected) {
  TCanvas& canvas = Canvas();
  // Decided by where the tab stands and not by TabPosition, because ScrollOpposite can put rows on
  // either side.
  const bool opensDown = rect.Top < DisplayRect().Top;  // above the display area, the tab is open below
  TRect r = rect;
  if (selected)
    r = Rect(r.Left - kLift, opensDown ? r.Top - kLift : r.Top, r.Right + kLift,
             opensDown ? r.Bottom + 1 : r.Bottom + kLift);
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(r);
  // The classic tab: light on the left and the far side, shadow on the right, cut corners, open to the display.
  const int l = r.Left, t = r.Top, rt = r.Right - 1, b = r.Bottom - 1;
  canvas.Pen().SetWidth(1);
  if (opensDown) {
    canvas.Pen().SetColor(clBtnHighlight);
    // GDI lines leave out their last pixel, so the lines that meet the display area run one pixel
    // past the tab's edge.
    const TPoint light[] = {{l, b + 1}, {l, t + 2}, {l + 2, t}, {rt - 1, t}};
    canvas.Polyline(light);
    canvas.Pen().SetColor(clBtnShadow);
    const TPoint shade[] = {{rt - 1, t + 1}, {rt - 1, b + 1}};
    canvas.Polyline(shade);
    canvas.Pen().SetColor(cl3DDkShadow);
    const TPoint dark[] = {{rt - 1, t}, {rt, t + 1}, {rt, b + 1}};
    canvas.Polyline(dark);
  } else {
    canvas.Pen().SetColor(clBtnHighlight);
    const TPoint light[] = {{l, t - 1}, {l, b - 2}};
    canvas.Polyline(light);
    canvas.Pen().SetColor(cl3DDkShadow);
    const TPoint dark[] = {{l + 1, b - 1}, {l + 2, b}, {rt - 2, b}, {rt, b - 2}, {rt, t - 1}};
    canvas.Polyline(dark);
    canvas.Pen().SetColor(clBtnShadow);
    const TPoint shade[] = {{l + 2, b - 1}, {rt - 2, b - 1}, {rt - 1, b - 2}, {rt - 1, t - 1}};
    canvas.Polyline(shade);
  }
  canvas.SetFont(&Font());
  if (hotTrack_ && hot_ == index && !selected) canvas.Font().SetColor(clHighlight);
  // The caption is placed from the plain rectangle, not the enlarged one, and moves one pixel away
  // from the display area when the tab is selected.
  TRect text = rect;
  if (selected)
    text = Rect(text.Left, opensDown ? text.Top - 1 : text.Top + 1, text.Right,
                opensDown ? text.Bottom - 1 : text.Bottom + 1);
  DrawCaption(canvas, TabCaption(index), text, win::DT_SINGLELINE | win::DT_CENTER | win::DT_VCENTER, Enabled());
  if (selected && Focused()) {
    TRect focus = Rect(text.Left + 3, text.Top + 2, text.Right - 3, text.Bottom - 2);
    canvas.Brush().SetColor(Color());
    canvas.DrawFocusRect(focus);
  }
}

void TCustomTabControl::Paint() {
  TCanvas& canvas = Canvas();
  const TTabLayout& layout = Layout();
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(ClientRect());
  // The display area's raised frame.
  TRect display = DisplayRect();
  // DisplayRect lies inside the frame, so it is widened by kFrame again to find the frame's outer
  // edge.
  win::RECT frame = Rect(display.Left - kFrame, display.Top - kFrame, display.Right + kFrame, display.Bottom + kFrame);
  win::DrawEdge(canvas.Handle(), &frame, win::EDGE_RAISED, win::BF_RECT | win::BF_SOFT);
  // While the arrows show, tabs are cut off where the arrows begin.
  const TRect clip = layout.scrolls ? Rect(0, 0, ArrowRect(false).Left, Height()) : ClientRect();
  const gdi::OwnedObject region(win::CreateRectRgn(clip.Left, clip.Top, clip.Right, clip.Bottom));
  win::SelectClipRgn(canvas.Handle(), region.Get());
  // The selected tab is left for last, so its enlarged shape covers the edges of its neighbours
  // and the frame.
  for (int i = 0; i < static_cast<int>(layout.tabs.size()); ++i)
    if (i != tabIndex_ && !IsEmpty(layout.tabs[static_cast<size_t>(i)]))
      DrawTab(i, layout.tabs[static_cast<size_t>(i)], false);
  if (tabIndex_ >= 0 && !IsEmpty(layout.tabs[static_cast<size_t>(tabIndex_)]))
    DrawTab(tabIndex_, layout.tabs[static_cast<size_t>(tabIndex_)], true);
  // The arrows lie outside the clip region, so it must be lifted before they are drawn.
  win::SelectClipRgn(canvas.Handle(), 0);
  if (layout.scrolls) {
    win::RECT left = ArrowRect(false), right = ArrowRect(true);
    const bool canLeft = firstVisible_ > 0;
    // firstVisible_ does not go past the last tab, so that tab has a place here; if it ends behind
    // the arrows, there is more to scroll to.
    const bool canRight = !layout.tabs.empty() && layout.tabs.back().Right > ArrowRect(false).Left;
    win::DrawFrameControl(canvas.Handle(), &left, win::DFC_SCROLL,
                          win::DFCS_SCROLLLEFT | (canLeft && Enabled() ? 0 : win::DFCS_INACTIVE));
    win::DrawFrameControl(canvas.Handle(), &right, win::DFC_SCROLL,
                          win::DFCS_SCROLLRIGHT | (canRight && Enabled() ? 0 : win::DFCS_INACTIVE));
  }
}

}  // namespace zyk
