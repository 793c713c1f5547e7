/*
 * Builds the editing commands anew at each popup and carries out the chosen one. Popup frees what
 * the previous popup appended, notes the bar and what was hot on it, and lets AppendCommands add
 * entries that fit the bar's state. Each entry's click handler leads to Run, which looks
 * everything up again, because the bar may have changed or gone while the menu was open. The bar
 * and the appended entries are held weakly, so either may be destroyed first.
 */
#include <zyk/extended/button_bar/button_bar_popup_menu.h>

#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/vcl/menus/menu_item.h>

namespace zyk {

namespace {

const TZYKButtonBarPopupMenuItems kAllCommands{bmAddSection, bmDelSection, bmRenSection, bmAddItem,
                                               bmDelItem,    bmRenItem,    bmIconSize};
// Both icon size entries share this group, which makes them exclude each other as radio items.
constexpr uint8_t kIconGroup = 3;

}  // namespace

ZYK_CLASS_DEFINITION(TZYKButtonBarPopupMenu)
void TZYKButtonBarPopupMenu::Describe(ClassBuilder<TZYKButtonBarPopupMenu>& c) {
  using M = TZYKButtonBarPopupMenu;
  c.Published("VisibleItems", &M::VisibleItems, &M::SetVisibleItems).Default(kAllCommands);
  c.Published("About", &M::about_);
}

void TZYKButtonBarPopupMenu::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Has to agree with the default declared for VisibleItems in Describe.
  visibleItems_ = kAllCommands;
}

void TZYKButtonBarPopupMenu::Loaded() {
  Inherited::Loaded();
  // Counted after loading and before any popup, so appended commands are not included.
  // AppendCommands uses it to decide whether a leading separator is needed.
  designItemCount_ = Items()->Count();
}

// Everything added through here is remembered and freed at the next Popup, including entries that
// other code adds by calling it.
TMenuItem* TZYKButtonBarPopupMenu::AddMenuItem(const std::string& caption) {
  auto* item = New<TMenuItem>(this);
  item->SetCaption(caption);
  Items()->Add(item);
  appended_.emplace_back(item);
  return item;
}

void TZYKButtonBarPopupMenu::RemoveAppended() {
  // Only what the menu appended itself goes; entries the application added in code stay.
  for (Weak<TMenuItem>& item : appended_)
    if (item) item->Free();
  appended_.clear();
}

void TZYKButtonBarPopupMenu::Popup(int x, int y) {
  RemoveAppended();
  auto* bar = Cast<TZYKButtonBar>(PopupComponent());
  // Assigned even when the component is no bar: the reference is then null, and Run does nothing.
  bar_ = bar;
  if (bar) {
    // Read before the menu is shown, because the hot header and item are lost once the mouse moves
    // onto the menu.
    hotSection_ = bar->HotSection();
    hotItem_ = bar->HotItem();
    AppendCommands(*bar);
  }
  Inherited::Popup(x, y);
}

void TZYKButtonBarPopupMenu::AppendCommands(TZYKButtonBar& bar) {
  const TZYKButtonBarPopupMenuItems v = visibleItems_;
  const bool any = bar.Sections().Count() > 0;
  TZYKButtonBarSection* open = any && bar.ActiveSection() >= 0 && bar.ActiveSection() < bar.Sections().Count()
                                   ? bar.Sections().Items(bar.ActiveSection())
                                   : nullptr;
  const bool itemsOpen = open && !open->ReadOnly();
  // Deleting and renaming an item need a target, so besides a writable section an item must have
  // been under the mouse.
  const bool itemChosen = itemsOpen && open->Items().Count() > 0 && hotItem_ != -1;
  auto add = [&](const ResString& caption, bool enabled, TZYKButtonBarPopupMenuItem command, bool smallIcons) {
    TMenuItem* item = AddMenuItem(LoadResString(caption));
    item->SetEnabled(enabled);
    // Running the command may free this entry, for instance if the menu pops up again meanwhile,
    // so it is checked before it is touched afterwards.
    Weak<TMenuItem> chosen(item);
    item->OnClick = [this, command, smallIcons, chosen](TObject*) {
      Run(command, smallIcons);
      if (chosen && chosen->RadioItem()) chosen->SetChecked(true);
    };
    return item;
  };
  // Separators appear only between groups that both have entries. With just bmIconSize and
  // bmAddItem visible, the result is two radio entries, a line and the add command.
  if (designItemCount_ != 0 && !v.Empty()) AddMenuItem(cLineCaption);
  if (v.Contains(bmIconSize)) {
    for (bool smallIcons : {true, false}) {
      TMenuItem* item = add(smallIcons ? IDS_SMALLICONS : IDS_LARGEICONS, any, bmIconSize, smallIcons);
      item->SetRadioItem(true);
      item->SetGroupIndex(kIconGroup);
      item->SetChecked(open && open->UseSmallImages() == smallIcons);
    }
    if (!(v - TZYKButtonBarPopupMenuItems{bmIconSize}).Empty()) AddMenuItem(cLineCaption);
  }
  if (v.Contains(bmAddSection)) add(IDS_ADDSECTION, true, bmAddSection, false);
  if (v.Contains(bmDelSection)) add(IDS_DELSECTION, any, bmDelSection, false);
  if (v.Contains(bmRenSection)) add(IDS_RENSECTION, any, bmRenSection, false);
  const TZYKButtonBarPopupMenuItems sectionCommands{bmAddSection, bmDelSection, bmRenSection};
  const TZYKButtonBarPopupMenuItems itemCommands{bmAddItem, bmDelItem, bmRenItem};
  if (!(v * sectionCommands).Empty() && !(v * itemCommands).Empty()) AddMenuItem(cLineCaption);
  if (v.Contains(bmAddItem)) add(IDS_ADDITEM, itemsOpen, bmAddItem, false);
  if (v.Contains(bmDelItem)) add(IDS_DELITEM, itemChosen, bmDelItem, false);
  if (v.Contains(bmRenItem)) add(IDS_RENITEM, itemChosen, bmRenItem, false);
}

void TZYKButtonBarPopupMenu::Run(TZYKButtonBarPopupMenuItem command, bool smallIcons) {
  auto* bar = Cast<TZYKButtonBar>(bar_.Get());
  if (!bar) return;
  TZYKButtonBarSections& sections = bar->Sections();
  const int active = bar->ActiveSection();
  TZYKButtonBarSection* open = active >= 0 && active < sections.Count() ? sections.Items(active) : nullptr;
  // The header and item under the mouse when the menu popped up: the mouse has left the bar since.
  const int section = hotSection_ < sections.Count() ? hotSection_ : -1;
  const int item = open && hotItem_ >= 0 && hotItem_ < open->Items().Count() ? hotItem_ : -1;
  switch (command) {
    case bmIconSize:
      if (open) open->SetUseSmallImages(smallIcons);
      break;
    case bmAddSection:
      bar->AddSection();
      break;
    case bmDelSection:
      bar->DelSectionAt(section);
      break;
    case bmRenSection:
      bar->RenSectionAt(section);
      break;
    case bmAddItem:
      bar->AddItem();
      break;
    case bmDelItem:
      if (item != -1) bar->DelItemAt(item);
      break;
    case bmRenItem:
      bar->RenItemAt(item);
      break;
  }
}

}  // namespace zyk
