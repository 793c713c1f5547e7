/*
 * Keeps a list of sheets and derives the row of tabs from it, so the tab strings are a copy that
 * UpdateTabs rebuilds whenever a sheet comes, goes, moves, or changes its caption or tab. A sheet
 * joins or leaves through SetParent, which calls InsertPage or RemovePage, and those keep pages_
 * and the sheet's pageControl_ in step. A tab picked by the user arrives in Change, while code
 * goes through SetActivePage; both end in ShowActive, which leaves one sheet visible. Sheets are
 * counted by page index and tabs by tab index, and the two differ as soon as a tab is hidden.
 */
#include <zyk/platform/vcl/comctrls/page_control.h>

#include <algorithm>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

// Sheets.

ZYK_CLASS_DEFINITION(TTabSheet)
void TTabSheet::Describe(ClassBuilder<TTabSheet>& c) {
  c.Property("PageControl", &TTabSheet::PageControl, &TTabSheet::SetPageControl);
  c.Published("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex).NotStored();
  c.Published("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Default(true);
  c.Publish({"Caption", "Enabled", "Font", "ParentFont", "ParentShowHint", "ShowHint", "Hint", "OnEnter", "OnExit",
             "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
}

void TTabSheet::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  SetAlign(alClient);
  // A sheet starts hidden and is shown by ShowActive when it becomes the active one.
  SetVisible(false);
}

void TTabSheet::Destroy() {
  // Leaves the page control first, so its list does not keep a pointer to a destroyed sheet.
  SetPageControl(nullptr);
  Inherited::Destroy();
}

// Leaves the old page control before the parent changes and joins the new one after, so InsertPage
// works on a sheet that is already its child. Setting the same page control again does neither,
// which keeps the sheet from being listed twice. A parent that is no page control just takes the
// sheet out.
void TTabSheet::SetParent(TWinControl* parent) {
  TPageControl* oldPages = pageControl_;
  auto* newPages = Cast<TPageControl>(parent);
  if (oldPages && oldPages != newPages) oldPages->RemovePage(this);
  Inherited::SetParent(parent);
  if (newPages && newPages != oldPages) newPages->InsertPage(this);
}

void TTabSheet::SetPageControl(TPageControl* value) {
  if (value == pageControl_) return;
  // pageControl_ is not set here: SetParent leads to RemovePage and InsertPage, which do it.
  SetParent(value);
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
  if (pageControl_) pageControl_->MovePage(this, value);
}

// Counts the visible tabs before this one. With sheets A, B and C and B's tab hidden, C has tab
// index 1 but page index 2.
int TTabSheet::TabIndex() const {
  if (!pageControl_ || !tabVisible_) return -1;
  int index = 0;
  for (TTabSheet* page : pageControl_->pages_) {
    if (page == this) return index;
    index += page->tabVisible_;
  }
  return -1;
}

void TTabSheet::SetTabVisible(bool value) {
  if (value == tabVisible_) return;
  tabVisible_ = value;
  if (pageControl_) pageControl_->UpdateTabs();
}

void TTabSheet::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg == CM_TEXTCHANGED && pageControl_) pageControl_->UpdateTabs();
}

// The page control.

ZYK_CLASS_DEFINITION(TPageControl)
void TPageControl::Describe(ClassBuilder<TPageControl>& c) {
  c.Published("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
  c.Publish({"Align",          "Enabled",        "Font",        "HotTrack",    "MultiLine", "ParentFont",
             "ParentShowHint", "ScrollOpposite", "ShowHint",    "Hint",        "TabHeight", "TabOrder",
             "TabPosition",    "TabStop",        "TabWidth",    "Visible",     "OnChange",  "OnChanging",
             "OnEnter",        "OnExit",         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
}

void TPageControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Sheets come in as children; other controls belong on the sheets.
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
}

void TPageControl::Destroy() {
  // Cuts the sheets' links back first, so a sheet destroyed later finds no page control and does
  // not call into this one.
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
  pages_.clear();
  activePage_ = nullptr;
  Inherited::Destroy();
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  page->pageControl_ = this;
  // Asks to be told when the sheet is destroyed; Notification then takes it out of the list.
  FreeNotification(page);
  UpdateTabs();
}

void TPageControl::RemovePage(TTabSheet* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  // Taking out the active sheet shows the next one.
  TTabSheet* next = page == activePage_ ? FindNextPage(page, true, true) : activePage_;
  // The search goes round, so it returns the sheet itself when no other has a tab. It must run
  // before the erase, as it starts from the sheet's place in the list. With A, B and C and C
  // active, removing C shows A.
  if (next == page) next = nullptr;
  pages_.erase(it);
  page->pageControl_ = nullptr;
  page->SetVisible(false);
  if (page == activePage_) activePage_ = nullptr;
  // The tab strings still include the removed sheet here; UpdateTabs rebuilds them and then sets
  // the final tab index.
  if (next != activePage_) SetActivePage(next);
  UpdateTabs();
}

// The index is the place after the sheet has been taken out: moving A to 2 in A, B, C, D gives B,
// C, A, D. Values out of range go to the nearest end.
void TPageControl::MovePage(TTabSheet* page, int index) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  pages_.erase(it);
  index = std::clamp(index, 0, static_cast<int>(pages_.size()));
  pages_.insert(pages_.begin() + index, page);
  UpdateTabs();
}

void TPageControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (auto* page = Cast<TTabSheet>(component); page && page->pageControl_ == this) RemovePage(page);
}

void TPageControl::UpdateTabs() {
  TStrings& tabs = Tabs();
  // Groups the clearing and adding into one change. Without it the list would be seen empty in
  // between, and TabsListChanged would drop the selection.
  tabs.BeginUpdate();
  tabs.Clear();
  for (TTabSheet* page : pages_)
    if (page->tabVisible_) tabs.Add(page->Caption());
  tabs.EndUpdate();
  // A sheet whose tab goes is no longer shown.
  if (activePage_ && !activePage_->tabVisible_) {
    // No other sheet takes over here, unlike in RemovePage, so the tab index becomes -1.
    activePage_->SetVisible(false);
    activePage_ = nullptr;
  }
  SetTabIndex(activePage_ ? activePage_->TabIndex() : -1);
}

void TPageControl::ShowActive() {
  for (TTabSheet* page : pages_)
    if (page != activePage_) page->SetVisible(false);
  if (!activePage_) return;
  activePage_->BringToFront();
  activePage_->SetVisible(true);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A sheet of another page control is ignored, while one without a tab counts as nullptr and
  // leaves no sheet shown.
  if (page && page->pageControl_ != this) return;
  if (page && !page->tabVisible_) page = nullptr;
  if (page == activePage_) return;
  // The focus does not stay on a sheet that goes out of sight.
  if (activePage_ && activePage_->HandleAllocated() && win::IsChild(activePage_->Handle(), win::GetFocus()) &&
      CanFocus())
    SetFocus();
  activePage_ = page;
  ShowActive();
  SetTabIndex(page ? page->TabIndex() : -1);
}

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool forward, bool checkTabVisible) const {
  const int count = PageCount();
  if (count == 0) return nullptr;
  auto it = std::find(pages_.begin(), pages_.end(), current);
  // When current is not in the list, the start is chosen so that the first step lands on the first
  // sheet going forward, or the last going back.
  int start = it == pages_.end() ? (forward ? count - 1 : 0) : static_cast<int>(it - pages_.begin());
  int i = start;
  for (int n = 0; n < count; ++n) {
    // Adding count - 1 steps back without going negative: with 4 sheets, 0 leads to 3. After count
    // steps the search is back at current, so it is the last one tried.
    i = (i + (forward ? 1 : count - 1)) % count;
    TTabSheet* page = pages_[static_cast<size_t>(i)];
    if (!checkTabVisible || page->tabVisible_) return page;
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool forward) {
  TTabSheet* page = FindNextPage(activePage_, forward, true);
  if (!page || page == activePage_) return;
  // Goes through SelectTab as a user's choice does, so the change can be refused, unlike with
  // SetActivePage.
  SelectTab(page->TabIndex());
}

void TPageControl::Change() {
  // The user picked a tab: show its sheet, then tell.
  const int tab = TabIndex();
  for (TTabSheet* page : pages_)
    if (page->TabIndex() == tab && tab >= 0) {
      // Set before Inherited::Change, so code run from there already finds the new ActivePage.
      activePage_ = page;
      ShowActive();
      break;
    }
  Inherited::Change();
}

void TPageControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Sheets are written in page order, whatever their stacking.
  for (TTabSheet* page : pages_)
    if (page->Owner() == root) proc(page);
}

void TPageControl::SetChildOrder(TComponent* child, int order) {
  if (auto* page = Cast<TTabSheet>(child)) page->SetPageIndex(order);
}

void TPageControl::Loaded() {
  Inherited::Loaded();
  // Brings the sheets' visibility into line with the active page once loading is done.
  ShowActive();
}

}  // namespace zyk
