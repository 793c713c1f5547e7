#include <zyk/platform/vcl/comctrls/tabbed_notebook.h>

#include <algorithm>
#include <utility>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

// Pages.

ZYK_CLASS_DEFINITION(TTabPage)
void TTabPage::Describe(ClassBuilder<TTabPage>& c) {
  c.Publish({"Caption", "Enabled", "Font", "ParentFont", "ParentShowHint", "ShowHint", "Hint", "OnEnter", "OnExit",
             "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

void TTabPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  SetAlign(alClient);
  SetVisible(false);
}

void TTabPage::Destroy() {
  if (notebook_) notebook_->RemovePage(this);
  Inherited::Destroy();
}

void TTabPage::SetParent(TWinControl* parent) {
  TTabbedNotebook* old = notebook_;
  auto* notebook = Cast<TTabbedNotebook>(parent);
  if (old && old != notebook) old->RemovePage(this);
  Inherited::SetParent(parent);
  if (notebook && notebook != old) notebook->InsertPage(this);
}

void TTabPage::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg == CM_TEXTCHANGED && notebook_) notebook_->Sync();
}

// The notebook.

ZYK_CLASS_DEFINITION(TTabbedNotebook)
void TTabbedNotebook::Describe(ClassBuilder<TTabbedNotebook>& c) {
  c.Published("ActivePage", &TTabbedNotebook::ActivePage, &TTabbedNotebook::SetActivePage).NotStored();
  c.Published("PageIndex", &TTabbedNotebook::PageIndex, &TTabbedNotebook::SetPageIndex).Default(0);
  c.Published("TabsPerRow", &TTabbedNotebook::TabsPerRow, &TTabbedNotebook::SetTabsPerRow).Default(3);
  c.Published("OnChange", &TTabbedNotebook::OnChange);
  c.Published("OnClick", &TTabbedNotebook::OnClick);
  c.Publish({"Align", "Enabled", "Font", "ParentFont", "ParentShowHint", "ShowHint", "Hint", "TabOrder", "TabStop",
             "Visible", "OnEnter", "OnExit"});
}

void TTabbedNotebook::Create(TComponent* owner) {
  Inherited::Create(owner);
  names_.Reset(New<TStringList>());
  names_->OnChange = TNotifyEvent::Bind(this, &TTabbedNotebook::NamesChanged);
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
  SetMultiLine(true);
  SetBounds(0, 0, 300, 250);
  // A new notebook has one page; one read from a form file has the file's pages instead.
  names_->Add("Default");
}

void TTabbedNotebook::ReadState(TReader& reader) {
  while (PageCount() > 0) pages_.back()->Free();
  Inherited::ReadState(reader);
}

void TTabbedNotebook::Destroy() {
  for (TTabPage* page : pages_) page->notebook_ = nullptr;
  pages_.clear();
  if (names_) names_->OnChange = nullptr;
  names_.Reset();
  Inherited::Destroy();
}

void TTabbedNotebook::InsertPage(TTabPage* page) {
  pages_.push_back(page);
  page->notebook_ = this;
  Sync();
}

void TTabbedNotebook::RemovePage(TTabPage* page) {
  std::erase(pages_, page);
  page->notebook_ = nullptr;
  if (names_) Sync();
}

void TTabbedNotebook::NamesChanged(TObject*) {
  if (syncing_) return;
  // The names lead: pages come and go and take the names in order.
  syncing_ = true;
  const int count = names_->Count();
  while (PageCount() > count) pages_.back()->Free();
  while (PageCount() < count) {
    auto* page = New<TTabPage>(Owner() ? Owner() : this);
    page->SetParent(this);
  }
  for (int i = 0; i < count; ++i) pages_[static_cast<size_t>(i)]->SetCaption(names_->Strings(i));
  syncing_ = false;
  Sync();
}

void TTabbedNotebook::Sync() {
  if (!names_) return;
  const bool outer = !syncing_;
  syncing_ = true;
  const int index = TabIndex();
  Tabs().BeginUpdate();
  Tabs().Clear();
  for (TTabPage* page : pages_) Tabs().Add(page->Caption());
  Tabs().EndUpdate();
  if (outer) {
    names_->BeginUpdate();
    names_->Clear();
    for (TTabPage* page : pages_) names_->Add(page->Caption());
    names_->EndUpdate();
  }
  SetTabIndex(std::clamp(index, pages_.empty() ? -1 : 0, PageCount() - 1));
  if (outer) syncing_ = false;
  FitTabs();
  ShowPage();
}

void TTabbedNotebook::FitTabs() { SetTabWidth(std::max(1, (Width() - 4) / std::max(1, tabsPerRow_))); }

void TTabbedNotebook::ShowPage() {
  const int shown = TabIndex();
  for (int i = 0; i < PageCount(); ++i) {
    TTabPage* page = pages_[static_cast<size_t>(i)];
    if (i == shown) {
      page->BringToFront();
      page->SetVisible(true);
    } else {
      page->SetVisible(false);
    }
  }
}

void TTabbedNotebook::SetPageIndex(int value) {
  // A form file gives the index before the pages.
  if (ComponentState().Contains(csLoading)) loadedIndex_ = value;
  if (value < 0 || value >= PageCount()) return;
  SetTabIndex(value);
  ShowPage();
}

std::string TTabbedNotebook::ActivePage() const {
  const int index = TabIndex();
  return index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)]->Caption() : std::string();
}

void TTabbedNotebook::SetActivePage(const std::string& name) {
  for (int i = 0; i < PageCount(); ++i)
    if (pages_[static_cast<size_t>(i)]->Caption() == name) return SetPageIndex(i);
}

void TTabbedNotebook::SetTabsPerRow(int value) {
  value = std::max(1, value);
  if (value == tabsPerRow_) return;
  tabsPerRow_ = value;
  FitTabs();
}

bool TTabbedNotebook::CanChange() {
  bool allow = true;
  OnChange(this, ChangingTo(), allow);
  return allow;
}

void TTabbedNotebook::Change() {
  ShowPage();
  OnClick(this);
}

void TTabbedNotebook::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg == win::WM_SIZE) FitTabs();
}

void TTabbedNotebook::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TTabPage* page : pages_)
    if (page->Owner() == root) proc(page);
}

void TTabbedNotebook::Loaded() {
  Inherited::Loaded();
  Sync();
  if (loadedIndex_ >= 0) SetPageIndex(std::exchange(loadedIndex_, -1));
}

}  // namespace zyk
