/*
 * Routes the window system's menu messages to items in a tree and keeps the native menu handles in
 * step with that tree. Messages enter through HandleMessage, which has FindItem look the item up
 * and then clicks, measures or draws it. Changes go the other way: setters call MenuChanged, which
 * rebuilds handles that exist already and raises OnChange. The top handle is made when first asked
 * for. A main menu sits in a window's bar and may show a second menu merged into it, while pop-up
 * menus share one hidden window and a list by which its messages find their menu.
 */
#include <zyk/platform/vcl/menus/menus.h>

#include <algorithm>
#include <set>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/application_exception.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/controls/mdi.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/img_list.h>

namespace zyk {

namespace {

void (*g_hintSink)(const std::string& hint) = nullptr;

/// Pop-up menus, which all hear the commands sent to their shared window.
std::vector<TPopupMenu*>& PopupMenus() {
  // Plain pointers, not owned: TPopupMenu::Create adds its menu and Destroy takes it out.
  static std::vector<TPopupMenu*> menus;
  return menus;
}

constexpr char kPopupWindowClass[] = "ZykPopupList";

win::LRESULT PopupWindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  switch (msg) {
    case win::WM_COMMAND:
    case win::WM_INITMENUPOPUP:
    case win::WM_MENUSELECT:
    case win::WM_MEASUREITEM:
    case win::WM_DRAWITEM: {
      TMessage message{msg, wParam, lParam, 0};
      try {
        // The loop walks a copy because a click may create or free pop-up menus and so change the
        // list. The count against the live list skips a menu that has gone since the copy was
        // made, before its pointer is used.
        for (TPopupMenu* menu : std::vector<TPopupMenu*>(PopupMenus()))
          if (std::count(PopupMenus().begin(), PopupMenus().end(), menu) && menu->HandleMessage(message))
            return message.Result;
      } catch (...) {
        // The application gets the exception first; it travels on only when the application does
        // not take it.
        if (!ApplicationHandleException(nullptr)) throw;
      }
      return 0;
    }
    default:
      return win::DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

win::HWND PopupWindow() {
  // Made at the first need, and again if the window has been destroyed since.
  static win::HWND window = 0;
  if (window && win::IsWindow(window)) return window;
  // Runs once, so a window made a second time uses the class already registered.
  static const bool registered = [] {
    win::WNDCLASSEX wc;
    wc.lpfnWndProc = &PopupWindowProc;
    wc.lpszClassName = kPopupWindowClass;
    win::RegisterClassEx(&wc);
    return true;
  }();
  (void)registered;
  window =
      win::CreateWindowEx(win::WS_EX_TOOLWINDOW, kPopupWindowClass, "", win::WS_POPUP, 0, 0, 0, 0, 0, 0, 0, nullptr);
  return window;
}

// Visits each child before its own children; the item passed in is not given to f. The stop flag
// is shared by reference, so a match deep in the tree ends the loops of the outer levels too.
void ForEachItem(TMenuItem* item, const std::function<bool(TMenuItem*)>& f, bool& stop) {
  for (int i = 0; i < item->Count() && !stop; ++i) {
    TMenuItem* child = item->Items(i);
    if (f(child)) {
      stop = true;
      return;
    }
    ForEachItem(child, f, stop);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// TMenu

ZYK_CLASS_DEFINITION(TMenu)
void TMenu::Describe(ClassBuilder<TMenu>& c) {
  c.Property("Images", &TMenu::Images, &TMenu::SetImages);
  c.Property("OwnerDraw", &TMenu::OwnerDraw, &TMenu::SetOwnerDraw).Default(false);
}

void TMenu::Create(TComponent* owner) {
  Inherited::Create(owner);
  // The root item stands for the menu itself: its children are the top-level entries and its
  // handle is the menu's handle.
  items_ = New<TMenuItem>(this);
  items_->menu_ = this;
  imageLink_.Reset(New<TChangeLink>());
  imageLink_->OnChange = TNotifyEvent::Bind(this, &TMenu::ImageListChange);
}

void TMenu::Destroy() {
  // The list may be gone already (its owner frees its components without telling their siblings); the
  // change link, freed with this menu, leaves a living one.
  images_ = nullptr;
  // The root is null until Create has made it. Items are cleared before the native menu that lists
  // them is destroyed.
  if (items_) {
    items_->Clear();
    if (items_->handle_) win::DestroyMenu(items_->handle_);
    items_->handle_ = 0;
  }
  Inherited::Destroy();
}

void TMenu::Loaded() {
  Inherited::Loaded();
  // MenuChanged raises no OnChange while csLoading is set, so the finished menu is rebuilt and
  // reported as a whole here.
  MenuChanged(nullptr, true);
}

void TMenu::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // The FreeNotification asked for in SetImages leads here; without it images_ would point to a
  // freed list.
  if (operation == opRemove && component == images_) SetImages(nullptr);
}

void TMenu::SetImages(TCustomImageList* value) {
  if (images_ == value) return;
  // The link leaves the old list before it joins the new one, so that only the current list's
  // changes rebuild the menu.
  if (images_) images_->UnRegisterChanges(imageLink_.Get());
  images_ = value;
  if (images_) {
    images_->RegisterChanges(imageLink_.Get());
    images_->FreeNotification(this);
  }
  MenuChanged(nullptr, true);
}

void TMenu::ImageListChange(TObject*) { MenuChanged(nullptr, true); }

void TMenu::SetOwnerDraw(bool value) {
  if (ownerDraw_ == value) return;
  ownerDraw_ = value;
  MenuChanged(nullptr, true);
}

win::HMENU TMenu::MakeHandle() { return win::CreatePopupMenu(); }

win::HMENU TMenu::Handle() {
  // Until someone asks for the handle, MenuChanged has nothing to rebuild and only reports.
  if (!items_->handle_) {
    items_->handle_ = MakeHandle();
    items_->RebuildHandle();
  }
  return items_->handle_;
}

// Handles are redone here only for a rebuild that names no item; with an item given, this method
// just raises OnChange. Nothing happens once destruction has begun.
void TMenu::MenuChanged(TMenuItem* item, bool rebuild) {
  if (ComponentState().Contains(csDestroying)) return;
  if (rebuild && !item && items_ && items_->handle_) {
    // Everything again: every submenu that exists, then the top.
    std::function<void(TMenuItem*)> all = [&](TMenuItem* i) {
      for (TMenuItem* child : i->items_) all(child);
      i->RebuildHandle();
    };
    all(items_);
  }
  if (!ComponentState().Contains(csLoading)) OnChange(this);
}

TMenuItem* TMenu::FindItem(uintptr_t value, TFindItemKind kind) const {
  TMenuItem* found = nullptr;
  bool stop = false;
  // The root can be found by its handle only; the walk below starts at its children.
  if (kind == fkHandle && items_->handle_ == value) return items_;
  ForEachItem(
      items_,
      [&](TMenuItem* item) {
        // An item whose handle or short cut is 0 has none, so the walk does not match it on that
        // value.
        bool match = kind == fkCommand  ? item->command_ == value
                     : kind == fkHandle ? item->handle_ && item->handle_ == value
                                        : item->shortCut_ && item->shortCut_ == value;
        if (match) found = item;
        return match;
      },
      stop);
  // This menu's own items win; the merged menu is asked only when none of them matched, and it
  // asks the menu merged into it in turn.
  if (!found)
    if (TMenu* merged = MergedMenu()) found = merged->FindItem(value, kind);
  return found;
}

bool TMenu::DispatchCommand(win::UINT command) {
  TMenuItem* item = FindItem(command, fkCommand);
  if (!item) return false;
  item->Click();  // may free the item, or this menu
  return true;
}

bool TMenu::DispatchPopup(win::HMENU menu) {
  TMenuItem* item = FindItem(menu, fkHandle);
  if (!item) return false;
  // The root's handle is that of the whole menu: the message counts as answered, but there is no
  // item to click.
  if (item != items_) item->Click();
  return true;
}

bool TMenu::IsShortCut(uint16_t key, TShiftState shift) {
  TShortCut wanted = ShortCut(key, shift);
  // A key above 0xFF gives 0, and then there is nothing to look for.
  if (!wanted) return false;
  TMenuItem* item = FindItem(wanted, fkShortCut);
  if (!item) return false;
  // Hidden or disabled, or under a disabled parent: the key is not the menu's.
  for (TMenuItem* p = item; p && p != items_; p = p->Parent())
    if (!p->Enabled() || !p->Visible()) return false;
  item->Click();
  return true;
}

bool TMenu::HandleMessage(TMessage& message) {
  using namespace win;
  switch (message.Msg) {
    case WM_COMMAND:
      // A control's WM_COMMAND carries its window in LParam. A menu sends 0 there and 0 in the
      // high word, an accelerator 1. So WParam 0x00010005 with LParam 0 clicks command 5, while a
      // control's notification is left to the caller.
      if (message.LParam != 0 || HIWORD(static_cast<uintptr_t>(message.WParam)) > 1) return false;
      message.Result = 0;
      return DispatchCommand(LOWORD(static_cast<uintptr_t>(message.WParam)));
    case WM_INITMENUPOPUP:
      return DispatchPopup(static_cast<HMENU>(message.WParam));
    case WM_MENUSELECT:
      return MenuSelected(message);
    case WM_MEASUREITEM:
      return MeasureOwnerDrawn(message);
    case WM_DRAWITEM:
      return DrawOwnerDrawn(message);
    default:
      return false;
  }
}

bool TMenu::MenuSelected(TMessage& message) {
  using namespace win;
  // The selected item's long hint goes to the application, for a status line; closing clears it.
  const UINT flags = HIWORD(static_cast<uintptr_t>(message.WParam));
  const UINT id = LOWORD(static_cast<uintptr_t>(message.WParam));
  const auto menu = static_cast<HMENU>(message.LParam);
  TMenuItem* item = nullptr;
  // These two values together are how Windows reports that the menu has closed.
  if (flags == 0xFFFF && !menu) {
    if (g_hintSink) g_hintSink("");
    return false;  // the owner hears of the end too
  }
  if (flags & MF_POPUP) {
    // By position among the items shown.
    if (TMenuItem* parent = FindItem(menu, fkHandle)) {
      // Hidden children do not advance the count: with the second of three hidden, position 1
      // means the third.
      UINT shown = 0;
      for (TMenuItem* child : parent->ShownItems())
        if (child->Visible() && shown++ == id) item = child;
    }
  } else {
    item = FindItem(id, fkCommand);
  }
  if (!item) return false;
  if (g_hintSink) g_hintSink(GetLongHint(item->Hint()));
  return true;
}

bool TMenu::MeasureOwnerDrawn(TMessage& message) {
  using namespace win;
  auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
  // Owner-drawn controls send this message too, with another CtlType.
  if (!mi || mi->CtlType != ODT_MENU) return false;
  TMenuItem* item = FindItem(mi->itemID, fkCommand);
  if (!item) return false;
  // Nothing is on the screen yet, so a memory DC serves for measuring.
  gdi::MemoryDC dc;
  Owned<TCanvas> canvas(New<TCanvas>());
  canvas->SetHandle(dc);
  int width = 0, height = 0;
  item->MeasureItem(*canvas, width, height);
  canvas->SetHandle(0);
  // The fields are unsigned: a width of -1 would become 4294967295.
  mi->itemWidth = static_cast<UINT>(std::max(width, 0));
  mi->itemHeight = static_cast<UINT>(std::max(height, 0));
  message.Result = TRUE;
  return true;
}

bool TMenu::DrawOwnerDrawn(TMessage& message) {
  using namespace win;
  auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(message.LParam);
  if (!di || di->CtlType != ODT_MENU) return false;
  TMenuItem* item = FindItem(di->itemID, fkCommand);
  if (!item) return false;
  Owned<TCanvas> canvas(New<TCanvas>());
  {
    // The inner block makes the canvas let go of the DC before the guard on its state ends.
    gdi::SavedDC state(di->hDC);
    canvas->SetHandle(di->hDC);
    item->DrawItem(*canvas, di->rcItem, (di->itemState & ODS_SELECTED) != 0);
    canvas->SetHandle(0);
  }
  message.Result = TRUE;
  return true;
}

// The root item is passed over, so that the top-level items appear as the menu's own children.
void TMenu::GetChildren(const TGetChildProc& proc, TComponent* root) { items_->GetChildren(proc, root); }

void TMenu::SetChildOrder(TComponent* child, int order) { items_->SetChildOrder(child, order); }

// ---------------------------------------------------------------------------
// TMainMenu

ZYK_CLASS_DEFINITION(TMainMenu)
void TMainMenu::Describe(ClassBuilder<TMainMenu>& c) { c.Publish({"Images", "OwnerDraw"}); }

win::HMENU TMainMenu::MakeHandle() { return win::CreateMenu(); }

win::HWND TMainMenu::WindowHandle() const { return window_; }

void TMainMenu::SetWindow(win::HWND hwnd) {
  // The old window loses its bar only if it still shows this menu; another menu set there since
  // stays.
  if (window_ && window_ != hwnd && win::IsWindow(window_) && win::GetMenu(window_) == Handle())
    win::SetMenu(window_, 0);
  window_ = hwnd;
  if (window_) win::SetMenu(window_, Handle());
}

void TMainMenu::MenuChanged(TMenuItem* item, bool rebuild) {
  Inherited::MenuChanged(item, rebuild);
  if (ComponentState().Contains(csDestroying)) return;
  // A merged menu's change shows in the bar that shows it.
  if (mergedInto_) {
    // The bar's handle has entries for this menu's items, so it must be made again along with
    // them.
    if (rebuild) mergedInto_->Items()->RebuildHandle();
    mergedInto_->ShowAgain();
  }
  ShowAgain();
}

void TMainMenu::ShowAgain() {
  if (!window_ || !win::IsWindow(window_)) return;
  if (const win::HWND client = win::FindWindowEx(window_, 0, win::kMdiClientClass, nullptr))
    win::SendMessage(client, win::WM_MDIREFRESHMENU, 0, 0);
  // The message above may run code that destroys the window, hence the second test.
  if (win::IsWindow(window_)) win::DrawMenuBar(window_);
}

void TMainMenu::Merge(TMainMenu* menu) {
  // Merging a menu into itself would make FindItem call itself without end.
  if (menu == this || menu == merged_) return;
  if (merged_) merged_->mergedInto_ = nullptr;
  // A menu shows in one bar at a time.
  if (menu && menu->mergedInto_) menu->mergedInto_->Unmerge(menu);
  // The links merged_ and mergedInto_ are two ends of one bond and must change together. If bar A
  // shows C and B now merges C, A has unmerged it above, which cleared C's back link, before B
  // sets both ends here.
  merged_ = menu;
  if (menu) {
    menu->mergedInto_ = this;
    menu->FreeNotification(this);
  }
  // A menu being destroyed only undoes its links; its handle is not filled again.
  if (ComponentState().Contains(csDestroying)) return;
  Items()->RebuildHandle();
  ShowAgain();
}

void TMainMenu::Unmerge(TMainMenu* menu) {
  if (menu && menu == merged_) Merge(nullptr);
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == merged_) Merge(nullptr);
  if (operation == opRemove && component == mergedInto_) mergedInto_ = nullptr;
}

void TMainMenu::Destroy() {
  // Done before the inherited call clears the items, since the other bar still shows them; Unmerge
  // rebuilds that bar without them.
  if (mergedInto_) mergedInto_->Unmerge(this);
  if (merged_) merged_->mergedInto_ = nullptr;
  merged_ = nullptr;
  Inherited::Destroy();
}

// ---------------------------------------------------------------------------
// TPopupMenu

ZYK_CLASS_DEFINITION(TPopupMenu)
void TPopupMenu::Describe(ClassBuilder<TPopupMenu>& c) {
  // These defaults have to agree with the initial values of the fields, because a property at its
  // default is left out of the form file.
  c.Published("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(paLeft);
  c.Published("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
  c.Published("TrackButton", &TPopupMenu::TrackButton, &TPopupMenu::SetTrackButton).Default(tbRightButton);
  c.Published("OnPopup", &TPopupMenu::OnPopup);
  c.Publish({"Images", "OwnerDraw"});
}

void TPopupMenu::Create(TComponent* owner) {
  Inherited::Create(owner);
  PopupMenus().push_back(this);
}

void TPopupMenu::Destroy() {
  // Taken out first, so that the shared window offers no message to a menu half destroyed.
  std::erase(PopupMenus(), this);
  Inherited::Destroy();
}

win::HWND TPopupMenu::WindowHandle() const { return PopupWindow(); }

void TPopupMenu::Popup(int x, int y) {
  using namespace win;
  Weak<TPopupMenu> self(this);
  DoPopup(this);  // may add, change and free items
  if (!self) return;
  // Indexed by alignment_, so the order must follow the values of TPopupAlignment.
  static constexpr UINT kAlign[] = {TPM_LEFTALIGN, TPM_RIGHTALIGN, TPM_CENTERALIGN};
  UINT flags = kAlign[alignment_] | (trackButton_ == tbRightButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON);
  // The choice is not returned here: it arrives as WM_COMMAND at the shared window, where
  // PopupWindowProc finds this menu in the list.
  TrackPopupMenu(Handle(), flags, x, y, 0, PopupWindow(), nullptr);
}

void SetMenuHintSink(void (*sink)(const std::string& hint)) { g_hintSink = sink; }

}  // namespace zyk
