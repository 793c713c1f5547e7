#include <zyk/forms/sysmenu/sys_menu.h>

#include <zyk/foundation/base/one_instance.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/menus/menu_item.h>
#include <zyk/platform/vcl/menus/short_cut.h>

namespace zyk {

namespace {

constexpr size_t kMaxText = 255;

std::string Cut(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  return text;
}

/// Appends the visible items of `item` to `m` (with shortcut texts) and to `a` (without), submenus to any depth.
void AppendItems(TMenuItem& item, win::HMENU m, win::HMENU a) {
  for (int i = 0; i < item.Count(); ++i) {
    TMenuItem& child = *item.Items(i);
    if (!child.Visible()) continue;
    const std::string caption(child.Caption());
    if (caption == "-") {
      win::AppendMenu(m, win::MF_SEPARATOR, 0, nullptr);
      if (a) win::AppendMenu(a, win::MF_SEPARATOR, 0, nullptr);
    } else if (child.Count() == 0) {
      win::AppendMenu(m, win::MF_STRING, child.Command(),
                      Cut(caption + "\t" + ShortCutToText(child.ShortCut())).c_str());
      if (a) win::AppendMenu(a, win::MF_STRING, child.Command(), Cut(caption).c_str());
    } else {
      const win::HMENU subM = win::CreateMenu();
      const win::HMENU subA = a ? win::CreateMenu() : 0;
      AppendItems(child, subM, subA);
      win::AppendMenu(m, win::MF_POPUP, subM, Cut(caption + "\t" + ShortCutToText(child.ShortCut())).c_str());
      if (a) win::AppendMenu(a, win::MF_POPUP, subA, Cut(caption).c_str());
    }
  }
}

void CopyItemStates(TMenuItem& item, win::HMENU m, win::HMENU a) {
  for (int i = 0; i < item.Count(); ++i) {
    TMenuItem& child = *item.Items(i);
    for (win::HMENU menu : {m, a}) {
      if (!menu) continue;
      win::CheckMenuItem(menu, child.Command(),
                         win::MF_BYCOMMAND | (child.Checked() ? win::MF_CHECKED : win::MF_UNCHECKED));
      win::EnableMenuItem(menu, child.Command(),
                          win::MF_BYCOMMAND | (child.Enabled() ? win::MF_ENABLED : win::MF_GRAYED));
    }
    CopyItemStates(child, m, a);
  }
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKSysMenu)
void TZYKSysMenu::Describe(ClassBuilder<TZYKSysMenu>& c) {
  c.Property("About", &TZYKSysMenu::about_).NotStored();
  c.Property("Enabled", &TZYKSysMenu::Enabled, &TZYKSysMenu::SetEnabled).Default(true);
  c.Published("Items", &TZYKSysMenu::Items, &TZYKSysMenu::SetItems);
  c.Property("InsertFrom", &TZYKSysMenu::InsertFrom, &TZYKSysMenu::SetInsertFrom).Default(-1);
  c.Property("HandleApp", &TZYKSysMenu::HandleApp, &TZYKSysMenu::SetHandleApp).Default(false);
  c.Property("Menu", &TZYKSysMenu::Menu, &TZYKSysMenu::SetMenu);
  c.Property("Mode", &TZYKSysMenu::Mode, &TZYKSysMenu::SetMode).Default(mmItems);
  c.Property("ShowEntries", &TZYKSysMenu::ShowEntries, &TZYKSysMenu::SetShowEntries).Default(defShowEntries);
  c.Published("OnClick", &TZYKSysMenu::OnClick);
  c.Published("OnChange", &TZYKSysMenu::OnChange);
}

void TZYKSysMenu::Create(TComponent* owner) {
  Inherited::Create(owner);
  UseFrameWindow = true;
  installedItems_.Reset(New<TStringList>());
  items_.Reset(New<TStringList>());
  items_->OnChange = TNotifyEvent::Bind(this, &TZYKSysMenu::GetChange);
  if (ComponentState().Contains(csDesigning) && ZYKCheckForSameClass(owner, StaticClass(), false))
    throw ZYKEOneInstError(ClassName(), 0);
}

void TZYKSysMenu::Destroy() {
  installedItems_.Reset();
  if (items_) items_->OnChange = nullptr;
  items_.Reset();
  Inherited::Destroy();
}

void TZYKSysMenu::SetInsertFrom(int value) {
  if (value < -1 || value > 15) value = -1;
  insertFrom_ = value;
}

void TZYKSysMenu::SetMenu(TPopupMenu* value) {
  menu_ = value;
  if (value) value->FreeNotification(this);
}

void TZYKSysMenu::SetMode(TZYKSysMenuMode value) {
  const TComponentState state = ComponentState();
  if (state.Contains(csDesigning) || state.Contains(csLoading)) mode_ = value;
}

void TZYKSysMenu::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove || !menu_ || component != menu_) return;
  menu_ = nullptr;
  lastItem_ = Weak<TMenuItem>();
  if (mode_ == mmMenu && !ComponentState().Contains(csDesigning)) RestoreState();
}

void TZYKSysMenu::GetChange(TObject* sender) {
  if (sender == items_.Get() && !ComponentState().Contains(csDesigning) && installed_ && OnChange) OnChange(this);
}

win::HMENU TZYKSysMenu::FormMenu() const {
  const win::HWND window = HookedWindow() ? HookedWindow() : GetOwnerHandle();
  return window ? win::GetSystemMenu(window, false) : 0;
}

win::HMENU TZYKSysMenu::AppMenu() const {
  return HandleApp() && Application ? win::GetSystemMenu(Application->Handle(), false) : 0;
}

bool TZYKSysMenu::Prepare(win::HMENU& m, win::HMENU& a) {
  if (installed_) RemoveEntries(false);
  // A trimmed menu that got no entries is trimmed again from the default one, not from what is left of it.
  if (const win::HWND window = HookedWindow() ? HookedWindow() : GetOwnerHandle()) win::GetSystemMenu(window, true);
  if (HandleApp() && Application) Application->RevertSystemMenu();
  m = FormMenu();
  if (!m) return false;
  a = AppMenu();
  if (showEntries_ != defShowEntries) {
    ZYKCheckSystemMenu(showEntries_, m, false);
    if (a) ZYKCheckSystemMenu(showEntries_, a, true);
  }
  return true;
}

void TZYKSysMenu::InstallItems(bool redraw) {
  win::HMENU m = 0, a = 0;
  if (!Prepare(m, a) || items_->Count() == 0) return;
  installedItems_->Assign(items_.Get());
  int pos = insertFrom_;
  for (int i = 0; i < items_->Count(); ++i) {
    const std::string line = items_->Strings(i);
    for (win::HMENU menu : {m, a}) {
      if (!menu) continue;
      const auto at = static_cast<win::UINT>(pos);
      if (line == "-")
        win::InsertMenu(menu, at, win::MF_BYPOSITION | win::MF_SEPARATOR, 0, nullptr);
      else
        win::InsertMenu(menu, at, win::MF_BYPOSITION | win::MF_STRING, static_cast<win::UINT_PTR>(i + 1),
                        Cut(line).c_str());
    }
    if (pos != -1) ++pos;
  }
  installed_ = true;
  if (redraw) {
    win::DrawMenuBar(HookedWindow());
    if (a) win::DrawMenuBar(Application->Handle());
  }
}

void TZYKSysMenu::InstallMenu() {
  win::HMENU m = 0, a = 0;
  if (!Prepare(m, a) || !menu_) return;
  menu_->SetAutoPopup(false);
  AppendItems(*menu_->Items(), m, a);
  installed_ = true;
  CopyStates();
  if (auto* form = Cast<TCustomForm>(Owner()); form && !form->PopupMenu()) form->SetPopupMenu(menu_);
}

void TZYKSysMenu::CopyStates() {
  if (menu_) CopyItemStates(*menu_->Items(), FormMenu(), AppMenu());
}

void TZYKSysMenu::RemoveEntries(bool redraw) {
  if (const win::HWND window = HookedWindow() ? HookedWindow() : GetOwnerHandle()) win::GetSystemMenu(window, true);
  if (HandleApp() && Application) Application->RevertSystemMenu();
  installed_ = false;
  installedItems_->Clear();
  if (redraw) {
    if (HookedWindow()) win::DrawMenuBar(HookedWindow());
    if (HandleApp() && Application) win::DrawMenuBar(Application->Handle());
  }
  if (mode_ == mmMenu)
    if (auto* form = Cast<TCustomForm>(Owner()); form && menu_ && form->PopupMenu() == menu_)
      form->SetPopupMenu(nullptr);
}

void TZYKSysMenu::Init() {
  Inherited::Init();
  if (!Enabled() || ComponentState().Contains(csDesigning)) return;
  if (mode_ == mmItems)
    InstallItems(true);
  else
    InstallMenu();
}

void TZYKSysMenu::RestoreState() {
  RemoveEntries(true);
  Inherited::RestoreState();
}

void TZYKSysMenu::UpdateMenu() {
  if (mode_ == mmItems)
    InstallItems(true);
  else if (installed_)
    CopyStates();
}

void TZYKSysMenu::ForceUpdate() {
  if (!installed_ || mode_ != mmMenu) return;
  RestoreState();
  InstallMenu();
}

void TZYKSysMenu::SetChecked(int index, bool value) {
  if (!InRange(index)) return;
  for (win::HMENU menu : {FormMenu(), AppMenu()})
    if (menu)
      win::CheckMenuItem(menu, static_cast<win::UINT>(index + 1),
                         win::MF_BYCOMMAND | (value ? win::MF_CHECKED : win::MF_UNCHECKED));
}

void TZYKSysMenu::SetEnabledEntry(int index, bool value) {
  if (!InRange(index)) return;
  for (win::HMENU menu : {FormMenu(), AppMenu()})
    if (menu)
      win::EnableMenuItem(menu, static_cast<win::UINT>(index + 1),
                          win::MF_BYCOMMAND | (value ? win::MF_ENABLED : win::MF_GRAYED | win::MF_DISABLED));
}

bool TZYKSysMenu::GetChecked(int index) const {
  if (!InRange(index)) return false;
  return (win::GetMenuState(FormMenu(), static_cast<win::UINT>(index + 1), win::MF_BYCOMMAND) & win::MF_CHECKED) != 0;
}

bool TZYKSysMenu::GetEnabled(int index) const {
  if (!InRange(index)) return false;
  const win::UINT state = win::GetMenuState(FormMenu(), static_cast<win::UINT>(index + 1), win::MF_BYCOMMAND);
  return state != 0xFFFFFFFF && (state & (win::MF_GRAYED | win::MF_DISABLED)) == 0;
}

std::string TZYKSysMenu::MenuString(int index) const { return InRange(index) ? installedItems_->Strings(index) : ""; }

bool TZYKSysMenu::SystemCommand(TMessage& message) {
  if (mode_ == mmMenu && menu_) {
    lastItem_ = menu_->FindItem(message.WParam, fkCommand);
    if (lastItem_) {
      lastItem_->Click();
      return true;
    }
    return false;
  }
  const int n = static_cast<int>(message.WParam & 0xFFFF);
  if (OnClick && installed_ && n >= 1 && n <= installedItems_->Count()) {
    OnClick(this, n - 1, installedItems_->Strings(n - 1));
    return true;
  }
  return false;
}

void TZYKSysMenu::WndProc(TMessage& message) {
  if (Enabled() && message.Msg == win::WM_SYSCOMMAND) {
    Weak<TZYKSysMenu> self(this);
    SystemCommand(message);
    if (!self) return;
  }
  Inherited::WndProc(message);
}

bool TZYKSysMenu::AppWndProc(TMessage& message) {
  if (!Enabled() || message.Msg != win::WM_SYSCOMMAND) return false;
  return SystemCommand(message);
}

}  // namespace zyk
