// Tabbed notebooks: named pages of controls under rows of tabs of one width, a set number to a row.
#pragma once

#include <vector>

#include <zyk/platform/vcl/comctrls/tab_control.h>

namespace zyk {

class TTabbedNotebook;

/// One page of a notebook; its caption is the page's name and the text of its tab.
class TTabPage : public TWinControl {
  ZYK_CLASS(TTabPage, TWinControl)

 public:
  void Create(TComponent* owner) override;
  void SetParent(TWinControl* parent) override;

 protected:
  void Destroy() override;
  void Dispatch(TMessage& message) override;

 private:
  friend class TTabbedNotebook;
  TTabbedNotebook* notebook_ = nullptr;
};

using TPageChangeEvent = Event<void(TObject* sender, int newTab, bool& allowChange)>;

class TTabbedNotebook : public TCustomTabControl {
  ZYK_CLASS(TTabbedNotebook, TCustomTabControl)

 public:
  void Create(TComponent* owner) override;

  /// The pages' names, one a page; adding a name adds a page, deleting one frees it.
  TStrings& Pages() const { return *names_; }
  void SetPages(TStrings* value) { names_->Assign(value); }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabPage* Page(int index) const { return pages_.at(static_cast<size_t>(index)); }
  /// The page shown; setting it by code fires nothing.
  int PageIndex() const { return TabIndex(); }
  void SetPageIndex(int value);
  /// The name of the page shown; setting a name shows that page.
  std::string ActivePage() const;
  void SetActivePage(const std::string& name);
  /// Tabs to a row: each tab is that share of the width.
  int TabsPerRow() const { return tabsPerRow_; }
  void SetTabsPerRow(int value);

  /// Before the user's choice of another tab; allowChange false refuses it.
  TPageChangeEvent OnChange;
  /// After the user chose another page.
  TNotifyEvent OnClick;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

 protected:
  void Destroy() override;
  bool CanChange() override;
  void Change() override;
  void Dispatch(TMessage& message) override;
  void Loaded() override;
  void ReadState(TReader& reader) override;

 private:
  friend class TTabPage;
  void InsertPage(TTabPage* page);
  void RemovePage(TTabPage* page);
  void NamesChanged(TObject* sender);
  /// The tabs and names again from the pages, and the page shown from the tab.
  void Sync();
  void ShowPage();
  void FitTabs();

  Owned<TStringList> names_;
  std::vector<TTabPage*> pages_;
  int tabsPerRow_ = 3;
  int loadedIndex_ = -1;
  bool syncing_ = false;
};

}  // namespace zyk
