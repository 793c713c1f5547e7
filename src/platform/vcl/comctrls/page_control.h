// Page controls: a tab control whose tabs each show one sheet of controls.
#pragma once

#include <vector>

#include <zyk/platform/vcl/comctrls/tab_control.h>

namespace zyk {

class TPageControl;

/// One page: a container shown in the page control's display area while its tab is selected. Its caption is
/// the tab's text.
class TTabSheet : public TWinControl {
  ZYK_CLASS(TTabSheet, TWinControl)

 public:
  void Create(TComponent* owner) override;

  TPageControl* PageControl() const { return pageControl_; }
  /// Puts the sheet into a page control (nullptr: takes it out); the page control becomes its parent.
  void SetPageControl(TPageControl* value);
  /// The place among the page control's sheets, counting hidden tabs too; -1 outside one.
  int PageIndex() const;
  void SetPageIndex(int value);
  /// Whether the sheet has a tab; one without a tab cannot be shown.
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool value);
  /// The index of its tab among the visible ones; -1 without a tab.
  int TabIndex() const;

  void SetParent(TWinControl* parent) override;

 protected:
  void Destroy() override;
  void Dispatch(TMessage& message) override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};

class TPageControl : public TCustomTabControl {
  ZYK_CLASS(TPageControl, TCustomTabControl)

 public:
  void Create(TComponent* owner) override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
  /// The sheet shown; setting it by code fires neither OnChanging nor OnChange.
  TTabSheet* ActivePage() const { return activePage_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }
  void SetActivePageIndex(int index);
  /// The next or previous sheet with a tab after `current`, going round; nullptr when there is none.
  TTabSheet* FindNextPage(TTabSheet* current, bool forward, bool checkTabVisible) const;
  void SelectNextPage(bool forward);

  /// The selected tab among those shown; the sheets' own order is PageIndex.
  using TCustomTabControl::HotTrack;
  using TCustomTabControl::MultiLine;
  using TCustomTabControl::ScrollOpposite;
  using TCustomTabControl::SetHotTrack;
  using TCustomTabControl::SetMultiLine;
  using TCustomTabControl::SetScrollOpposite;
  using TCustomTabControl::SetTabHeight;
  using TCustomTabControl::SetTabPosition;
  using TCustomTabControl::SetTabWidth;
  using TCustomTabControl::TabHeight;
  using TCustomTabControl::TabIndex;
  using TCustomTabControl::TabPosition;
  using TCustomTabControl::TabWidth;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;

 protected:
  void Destroy() override;
  void Change() override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void MovePage(TTabSheet* page, int index);
  /// Rebuilds the tabs from the sheets that show one, and selects the active sheet's.
  void UpdateTabs();
  void ShowActive();

  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
};

}  // namespace zyk
