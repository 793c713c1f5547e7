#include <zyk/forms/mru/mru_list.h>

#include <zyk/forms/messages/message_functions.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/text/string_routines.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/rtl/sysutils/file_names.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKMRUItem)
void TZYKMRUItem::Describe(ClassBuilder<TZYKMRUItem>&) {}

ZYK_CLASS_DEFINITION(TZYKMRUList)
void TZYKMRUList::Describe(ClassBuilder<TZYKMRUList>& c) {
  using T = TZYKMRUList;
  c.Published("Button", &T::Button, &T::SetButton);
  c.Published("HelpContext", &T::HelpContext, &T::SetHelpContext).Default(0);
  c.Published("Hint", &T::Hint, &T::SetHint);
  c.Published("MaxEntries", &T::MaxEntries, &T::SetMaxEntries).Default(4);
  c.Published("MaxLength", &T::MaxLength, &T::SetMaxLength).Default(255);
  c.Published("MenuItem", &T::MenuItem, &T::SetMenuItem);
  c.Published("Options", &T::Options).Default(TZYKMRUListOptions{moShowAccel, moSubIfEmpty});
  c.Published("Shared", &T::Shared).Default(false);
  c.Published("Style", &T::Style, &T::SetStyle).Default(msAfterItem);
  c.Published("OnClick", &T::OnClick);
  c.Published("OnClearListClick", &T::OnClearListClick);
  c.Published("OnChange", &T::OnChange);
}

void TZYKMRUList::Create(TComponent* owner) {
  Inherited::Create(owner);
  items_.Reset(New<TStringList>());
  SetSectionDefault();
}

void TZYKMRUList::Destroy() {
  ClearMenu();
  if (popup_) {
    if (button_) button_->SetDropDownMenu(nullptr);
    popup_->Free();
    popup_ = nullptr;
  }
  items_.Reset();
  Inherited::Destroy();
}

void TZYKMRUList::CreateSectionDefault(std::string& section) {
  if (ZYKEmpty(section) && Owner()) section = Owner()->Name() + "." + "MRUList";
}

void TZYKMRUList::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove) {
    if (component == menuItem_) {
      // The entries beside the item live in its parent menu: they go with the item.
      ClearMenu();
      menuItem_ = nullptr;
      BuildMenu();
    } else if (component == button_) {
      button_ = nullptr;
      BuildMenu();
    } else if (component == popup_) {
      popup_ = nullptr;
    }
  } else {
    NotificationStandard(component);
  }
}

void TZYKMRUList::SetButton(TZYKBaseGraphicButton* value) {
  if (value == button_) return;
  if (button_ && !value) button_->SetDropDownMenu(nullptr);
  if (button_) button_->RemoveFreeNotification(this);
  button_ = value;
  if (button_) button_->FreeNotification(this);
  BuildMenu();
}

void TZYKMRUList::SetMenuItem(TMenuItem* value) {
  if (value == menuItem_) return;
  ClearMenu();
  if (menuItem_) menuItem_->RemoveFreeNotification(this);
  menuItem_ = value;
  if (menuItem_) menuItem_->FreeNotification(this);
  BuildMenu();
}

void TZYKMRUList::SetHelpContext(int32_t value) {
  if (value == helpContext_) return;
  helpContext_ = value;
  BuildMenu();
}

void TZYKMRUList::SetHint(const std::string& value) {
  if (value == hint_) return;
  hint_ = value;
  BuildMenu();
}

void TZYKMRUList::SetMaxEntries(uint8_t value) {
  if (value == maxEntries_) return;
  maxEntries_ = value;
  while (items_->Count() > maxEntries_) items_->Delete(items_->Count() - 1);
  BuildMenu();
}

void TZYKMRUList::SetMaxLength(uint8_t value) {
  if (value == maxLength_) return;
  maxLength_ = value;
  BuildMenu();
}

void TZYKMRUList::SetStyle(TZYKMRUListStyle value) {
  if (value == style_) return;
  style_ = value;
  BuildMenu();
}

void TZYKMRUList::Add(const std::string& s) {
  if (ZYKEmpty(s)) return;
  const std::string entry = s;  // `s` may be a line of Items itself
  const int at = items_->IndexOf(entry);
  if (at >= 0) {
    items_->Move(at, 0);
  } else {
    items_->Insert(0, entry);
  }
  if (items_->Count() > maxEntries_) items_->Delete(maxEntries_);
  BuildMenu();
}

void TZYKMRUList::AddItems(const TStrings& list) {
  updating_ = true;
  for (int i = 0; i < list.Count(); ++i) Add(list.Strings(i));
  updating_ = false;
  BuildMenu();
}

void TZYKMRUList::Remove(const std::string& s) {
  const int at = items_->IndexOf(s);
  if (at < 0) return;
  items_->Delete(at);
  BuildMenu();
}

void TZYKMRUList::RemoveAll() {
  ClearMenu();
  items_->Clear();
}

void TZYKMRUList::ShareList(const TStrings& list) {
  updating_ = true;
  items_->Clear();
  items_->Assign(const_cast<TStrings*>(&list));
  updating_ = false;
  BuildMenu();
}

void TZYKMRUList::CheckSharedFile(const std::string& s) {
  const std::string value = s;
  Weak<TZYKMRUList> self(this);
  bool remove = false;
  OnClick(this, value, remove);
  if (!self) return;
  if (remove) {
    Remove(value);
  } else {
    Add(value);
  }
}

void TZYKMRUList::CheckClearList(TObject* sender) {
  Weak<TObject> entry(sender);
  Weak<TZYKMRUList> self(this);
  OnClearListClick(this);
  if (self && entry) DoItemClick(sender);
}

void TZYKMRUList::ClearMenu() {
  std::vector<Weak<TZYKMRUItem>> made;
  made.swap(made_);
  for (auto& item : made)
    if (item) item->Free();  // freeing takes it out of whatever menu holds it now
  if (popup_ && !button_) {
    popup_->Free();
    popup_ = nullptr;
  }
}

bool TZYKMRUList::IsSeparator(const TMenuItem* item) { return item->Caption() == "-" && item->Visible(); }

TZYKIniCtrl* TZYKMRUList::Store() const {
  switch (IniUse()) {
    case ioUseLink:
      return IniLink();
    case ioUseGlobal:
      return ZYKApplication ? ZYKApplication->IniCtrl() : nullptr;
    default:
      return nullptr;
  }
}

void TZYKMRUList::RestoreState() {
  TZYKIniCtrl* ini = Store();
  if (!ini) return;
  ini->ReadStringsExt(GetSection(), "H", *items_, maxEntries_);
  BuildMenu();
}

void TZYKMRUList::SaveState() {
  if (TZYKIniCtrl* ini = Store()) ini->WriteStringsExt(GetSection(), "H", *items_, maxEntries_);
}

std::string ZYKMRUShortText(const std::string& entry, uint8_t maxLength, bool fileNameOnly) {
  if (fileNameOnly || maxLength < 13) return ExtractFileName(entry);
  if (maxLength == 255 || entry.size() <= maxLength) return entry;
  const std::string full = ExpandFileName(entry);
  const std::string dir = ExtractFilePath(full);
  const std::string name = PathDelim + ExtractFileName(full);
  const int room = static_cast<int>(maxLength) - static_cast<int>(name.size());
  size_t taken = 0;
  if (room > 0) {
    size_t next = dir.find(PathDelim);
    while (next != std::string::npos && static_cast<int>(taken) < room) {
      taken = next + 1;
      next = dir.find(PathDelim, taken);
    }
  }
  if (taken < 4) return dir.substr(0, 3) + "..." + name;
  return dir.substr(0, taken) + "..." + name;
}

std::string TZYKMRUList::EntryCaption(int index) const {
  const std::string text = ZYKMRUShortText(items_->Strings(index), maxLength_, Options.Contains(moFileNameOnly));
  if (!Options.Contains(moShowAccel)) return text;
  if (index < 9) return "&" + std::to_string(index + 1) + " " + text;
  return std::string("&") + static_cast<char>((index + 56) % 256) + " " + text;
}

TZYKMRUItem* TZYKMRUList::NewEntry(TMenuItem* target, int& index, const std::string& caption) {
  auto* item = New<TZYKMRUItem>(target);
  item->SetCaption(caption);
  target->Insert(index++, item);
  made_.emplace_back(item);
  return item;
}

void TZYKMRUList::AddSeparator(TMenuItem* target, int& index) { NewEntry(target, index, "-"); }

void TZYKMRUList::AddEntries(TMenuItem* target, int& index, bool withClear) {
  for (int i = 0; i < items_->Count(); ++i) {
    TZYKMRUItem* item = NewEntry(target, index, EntryCaption(i));
    item->OnClick = TNotifyEvent::Bind(this, &TZYKMRUList::DoItemClick);
    item->SetTag(i);
    item->SetHelpContext(helpContext_);
    item->SetHint(hint_);
  }
  if (!withClear || !Options.Contains(moSubClearOption)) return;
  AddSeparator(target, index);
  TZYKMRUItem* clear = NewEntry(target, index, LoadResString(IDS_CLEARLIST));
  clear->SetTag(kClearTag);
  clear->OnClick = TNotifyEvent::Bind(this, &TZYKMRUList::DoItemClick);
  clear->SetHelpContext(helpContext_);
  clear->SetHint(LoadResString(IDS_CLEARLISTHINT));
}

void TZYKMRUList::BuildMenu() {
  if (ComponentState().Contains(csDesigning) || ComponentState().Contains(csLoading) || updating_) return;
  ClearMenu();
  if (menuItem_) {
    if (menuItem_->Count() == 0) {
      if (style_ != msCreateSubMenu && items_->Count() == 0) return;
      BuildBesideItem();
    } else if (items_->Count() > 0) {
      int index = menuItem_->Count();
      AddSeparator(menuItem_, index);
      AddEntries(menuItem_, index, false);
    } else {
      return;
    }
  }
  if (button_) BuildButtonMenu();
  if (button_ && menuItem_) OnChange(this);
}

void TZYKMRUList::BuildBesideItem() {
  if (style_ == msCreateSubMenu) {
    int index = 0;
    if (items_->Count() > 0) {
      menuItem_->SetEnabled(true);
      AddEntries(menuItem_, index, true);
    } else if (Options.Contains(moSubIfEmpty)) {
      menuItem_->SetEnabled(true);
      NewEntry(menuItem_, index, LoadResString(srNone))->SetEnabled(false);
    } else {
      menuItem_->SetEnabled(false);
    }
    return;
  }
  TMenuItem* parent = menuItem_->Parent();
  if (!parent) return;  // an item in no menu has nothing to stand beside
  const int k = menuItem_->MenuIndex();
  if (style_ == msAfterItem) {
    int index = k + 1;
    if (!IsSeparator(menuItem_)) AddSeparator(parent, index);
    AddEntries(parent, index, false);
    if (index < parent->Count() && !IsSeparator(parent->Items(index))) AddSeparator(parent, index);
  } else {
    int index = k;
    if (k > 0 && !IsSeparator(parent->Items(k - 1))) AddSeparator(parent, index);
    AddEntries(parent, index, false);
    if (!IsSeparator(menuItem_)) AddSeparator(parent, index);
  }
}

void TZYKMRUList::BuildButtonMenu() {
  if (!popup_) {
    popup_ = New<TPopupMenu>(this);
    popup_->FreeNotification(this);
  }
  TMenuItem* root = popup_->Items();
  int index = 0;
  if (items_->Count() > 0) {
    AddEntries(root, index, true);
  } else {
    root->SetEnabled(true);
    NewEntry(root, index, LoadResString(srNone))->SetEnabled(false);
  }
  button_->SetDropDownMenu(popup_);
}

void TZYKMRUList::DoItemClick(TObject* sender) {
  auto* entry = Cast<TMenuItem>(sender);
  if (!entry) return;
  const intptr_t tag = entry->Tag();
  // Moving or removing the entry rebuilds the menus, which frees the entry being clicked: from here on only
  // copies are used.
  Weak<TZYKMRUList> self(this);
  if (tag == kClearTag) {
    OnClearListClick(sender);
    if (!self || Shared) return;
    if (ZYKMessageDlg(LoadResString(IDS_CLEARLISTREQUEST), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) == mrYes) {
      if (!self) return;
      RemoveAll();
      BuildMenu();
    }
    return;
  }
  if (tag < 0 || tag >= items_->Count()) return;
  const std::string value = items_->Strings(static_cast<int>(tag));
  bool remove = false;
  OnClick(sender, value, remove);
  if (!self || Shared) return;
  if (remove) {
    Remove(value);
  } else {
    Add(value);
  }
}

}  // namespace zyk
