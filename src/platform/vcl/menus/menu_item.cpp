/*
 * Keeps a tree of menu items and mirrors it in window system menus. Setters whose value shows in
 * the menu store it and call MenuChanged, which refills the parent's handle if that has been made
 * and tells the TMenu at the root. RebuildHandle empties a handle and has the visible items append
 * themselves; AppendTo asks for submenu handles in turn, so handles come into being from the top
 * down. Changes to the list of children refill the item's own handle first and then go through
 * MenuChanged. Items draw their command numbers from one shared set and give them back when
 * destroyed.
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

/// Command numbers in use: WM_COMMAND carries 16 bits of them.
std::set<win::UINT>& UsedCommands() {
  static std::set<win::UINT> used;
  return used;
}

// The search goes on from the last number given, so a freed number comes back only after the count
// has gone round.
win::UINT NewCommand() {
  static win::UINT next = 0;
  auto& used = UsedCommands();
  // The loop below ends only if a number is free. There are 0xFFFF of them, and refusing at 0xFFFE
  // in use leaves at least one.
  if (used.size() >= 0xFFFE) throw EOutOfResources("Too many menu items");
  do next = next % 0xFFFF + 1;  // 1..0xFFFF, wrapping
  while (used.count(next));
  used.insert(next);
  return next;
}

}  // namespace

// A single "&" is dropped, also at the very end, and a pair gives one: "Save && &Exit" becomes
// "Save & Exit".
std::string StripHotkey(std::string_view caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

// ---------------------------------------------------------------------------
// TMenuItem

ZYK_CLASS_DEFINITION(TMenuItem)
void TMenuItem::Describe(ClassBuilder<TMenuItem>& c) {
  // The defaults given here equal the initial values of the fields in the class; change the two
  // together.
  c.Published("AutoCheck", &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck).Default(false);
  // HasBitmap is asked because it only looks, while Bitmap would make an empty picture.
  c.Published("Bitmap", &TMenuItem::Bitmap, &TMenuItem::SetBitmap).StoredIf(&TMenuItem::HasBitmap);
  c.Published("Break", &TMenuItem::Break, &TMenuItem::SetBreak).Default(mbNone);
  c.Published("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  c.Published("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
  c.Published("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
  c.Published("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
  c.Published("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(uint8_t{0});
  c.Published("HelpContext", &TMenuItem::HelpContext, &TMenuItem::SetHelpContext).Default(0);
  c.Published("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
  c.Published("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex).Default(-1);
  c.Published("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
  c.Published("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(TShortCut{0});
  c.Published("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
  c.Published("OnClick", &TMenuItem::OnClick);
  c.Published("OnDrawItem", &TMenuItem::OnDrawItem);
  c.Published("OnMeasureItem", &TMenuItem::OnMeasureItem);
}

void TMenuItem::Create(TComponent* owner) {
  Inherited::Create(owner);
  command_ = NewCommand();
}

void TMenuItem::Destroy() {
  // Children first: each takes itself out of this item's submenu.
  while (!items_.empty()) items_.back()->Free();
  // Leaves the parent's list, which would otherwise keep a pointer to a destroyed item. This is
  // also what lets the parent's loop over its children end.
  if (parent_) parent_->Remove(this);
  if (handle_) win::DestroyMenu(handle_);
  handle_ = 0;
  pictureHandle_.Reset();
  // From here on the number may go to a new item.
  UsedCommands().erase(command_);
  Inherited::Destroy();
}

void TMenuItem::SetCaption(const TCaption& value) {
  if (caption_ == value) return;
  caption_ = value;
  MenuChanged(true);
}

void TMenuItem::SetShortCut(TShortCut value) {
  if (shortCut_ == value) return;
  shortCut_ = value;
  MenuChanged(true);
}

// Clears the marks directly instead of through SetChecked, so the menu is not rebuilt for each
// sibling; the caller's MenuChanged shows them all at once. Without a parent, or when this is not
// a radio item, nothing happens.
void TMenuItem::TurnSiblingsOff() {
  if (!parent_ || !radioItem_) return;
  for (TMenuItem* sibling : parent_->items_)
    if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->checked_ = false;
}

void TMenuItem::SetChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  if (value) TurnSiblingsOff();
  MenuChanged(true);
}

void TMenuItem::SetRadioItem(bool value) {
  if (radioItem_ == value) return;
  radioItem_ = value;
  // A checked item that joins a group takes the mark from the others. When the item stops being a
  // radio item, TurnSiblingsOff returns at once.
  if (checked_) TurnSiblingsOff();
  MenuChanged(true);
}

void TMenuItem::SetGroupIndex(uint8_t value) {
  if (groupIndex_ == value) return;
  groupIndex_ = value;
  // The mark moves with the item: the checked item of the new group gives way, and the old group
  // is left without one.
  if (checked_) TurnSiblingsOff();
  MenuChanged(true);
}

void TMenuItem::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  MenuChanged(true);
}

void TMenuItem::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  MenuChanged(true);
}

void TMenuItem::SetDefault(bool value) {
  if (default_ == value) return;
  // One default item in a menu.
  if (value && parent_)
    for (TMenuItem* sibling : parent_->items_) sibling->default_ = false;
  // Set after the loop, which clears this item's flag along with the others.
  default_ = value;
  MenuChanged(true);
}

void TMenuItem::SetBreak(TMenuBreak value) {
  if (break_ == value) return;
  break_ = value;
  MenuChanged(true);
}

void TMenuItem::SetImageIndex(int value) {
  if (imageIndex_ == value) return;
  imageIndex_ = value;
  MenuChanged(true);
}

TBitmap* TMenuItem::Bitmap() {
  if (!bitmap_) bitmap_.Reset(New<TBitmap>());
  return bitmap_.Get();
}

// The picture is assigned into the item's own bitmap. Unlike the other setters this has no test
// for an equal value, so each call rebuilds the menu.
void TMenuItem::SetBitmap(TBitmap* value) {
  Bitmap()->Assign(value);
  MenuChanged(true);
}

// The root item of a menu has no handle of its own to make and answers with the menu's. Others
// make a popup menu on first use.
win::HMENU TMenuItem::Handle() {
  if (menu_) return menu_->Handle();
  if (!handle_) {
    handle_ = win::CreatePopupMenu();
    // Needs handle_ to be set already, as RebuildHandle does nothing without one.
    RebuildHandle();
  }
  return handle_;
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("Menu index out of bounds");
  return items_[static_cast<size_t>(index)];
}

int TMenuItem::MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

void TMenuItem::SetMenuIndex(int value) {
  if (!parent_) return;
  TMenuItem* p = parent_;
  int count = p->Count();
  // Out-of-range positions go to the nearest end. The list holds at least this item, so the upper
  // bound is never below 0.
  value = std::clamp(value, 0, count - 1);
  if (value == MenuIndex()) return;
  p->items_.erase(p->items_.begin() + MenuIndex());
  // `value` is the position after the move: taking A out of A, B, C and putting it in at 2 gives
  // B, C, A.
  p->items_.insert(p->items_.begin() + value, this);
  p->RebuildHandle();
  p->MenuChanged(true);
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  if (item->parent_) throw EMenuError("Menu inserted twice");
  if (index < 0 || index > Count()) throw EMenuError("Menu index out of bounds");
  // Walks from this item up to the root. A loop in the tree would keep GetParentMenu from ever
  // ending.
  for (TMenuItem* p = this; p; p = p->parent_)
    if (p == item) throw EMenuError("Menu inserted into itself");
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  // The newcomer keeps its mark and the checked radio item of its group loses its own. This needs
  // parent_, set just above.
  if (item->checked_) item->TurnSiblingsOff();
  // First the submenu is refilled, then MenuChanged refreshes this item's entry in its parent,
  // which opens a submenu only if there are items for it.
  RebuildHandle();
  MenuChanged(true);
}

// Items throws EListError for a bad index before anything is changed. The item is unlinked but
// lives on, and may then be inserted elsewhere.
void TMenuItem::Delete(int index) {
  TMenuItem* item = Items(index);
  items_.erase(items_.begin() + index);
  item->parent_ = nullptr;
  RebuildHandle();
  MenuChanged(true);
}

void TMenuItem::Remove(TMenuItem* item) {
  int i = IndexOf(item);
  if (i < 0) throw EMenuError("Menu item not found");
  Delete(i);
}

// Free ends in Destroy, which takes the child out of items_; that is how the loop comes to its
// end.
void TMenuItem::Clear() {
  while (!items_.empty()) items_.back()->Free();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Looks at direct children only and returns the first match. Both sides are stripped, so "&Open"
// finds "Open" and the other way round.
TMenuItem* TMenuItem::Find(std::string_view caption) const {
  std::string wanted = StripHotkey(caption);
  for (TMenuItem* item : items_)
    if (SameText(StripHotkey(item->caption_), wanted)) return item;
  return nullptr;
}

void TMenuItem::Click() {
  if (!enabled_) return;
  // Showing the new mark runs code outside this class, so the item may be gone before OnClick; the
  // weak reference tells.
  Weak<TMenuItem> self(this);
  // A radio item that is already checked stays so: clicking it again must not leave its group
  // without a mark.
  if (autoCheck_ && !(radioItem_ && checked_)) SetChecked(!checked_);
  if (self) OnClick(this);
}

// Items at the top level hang below the menu's root item, which is internal; the menu itself is
// named as their parent.
TComponent* TMenuItem::GetParentComponent() const {
  if (parent_ && parent_->menu_) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  // Must come first, because Insert throws for an item that still has a parent. If the new parent
  // is neither a menu nor an item, this one stays without any.
  if (parent_) parent_->Remove(this);
  if (auto* menu = Cast<TMenu>(parent))
    menu->Items()->Add(this);
  else if (auto* item = Cast<TMenuItem>(parent))
    item->Add(this);
}

// The test against GetParentComponent covers top-level items, whose parent_ is the root item while
// the reader names the menu. Without it they would be taken out and added again at the end.
void TMenuItem::ReadState(TReader& reader) {
  // Inside its parent, as the form file has it.
  if (reader.Parent() && reader.Parent() != parent_ && reader.Parent() != GetParentComponent())
    SetParentComponent(reader.Parent());
  Inherited::ReadState(reader);
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent*) {
  // Goes over a copy, so that `proc` may change the list of children.
  for (TMenuItem* item : std::vector<TMenuItem*>(items_)) proc(item);
}

void TMenuItem::SetChildOrder(TComponent* child, int order) {
  if (auto* item = Cast<TMenuItem>(child); item && item->parent_ == this) item->SetMenuIndex(order);
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->menu_;
}

// An entry lives in its parent's handle, so that is the one refilled. A handle not made yet is
// left alone, since Handle fills it from the current state.
void TMenuItem::MenuChanged(bool rebuild) {
  TMenuItem* host = parent_;
  if (host && host->handle_ && rebuild) host->RebuildHandle();
  if (TMenu* menu = GetParentMenu()) menu->MenuChanged(this, rebuild);
}

// The menu's image list comes before the item's own bitmap. An image index outside the list falls
// through to the bitmap, and without either the result is 0. The item keeps ownership of the
// handle returned, which holds until the next call or Destroy.
win::HBITMAP TMenuItem::ItemPicture() {
  TMenu* menu = GetParentMenu();
  pictureHandle_.Reset();
  picture_.Reset();
  TCustomImageList* images = menu ? menu->Images() : nullptr;
  if (images && imageIndex_ >= 0 && imageIndex_ < images->Count()) {
    // The image over the menu's face, greyed when the item is.
    picture_.Reset(New<TBitmap>());
    picture_->SetSize(images->Width(), images->Height());
    picture_->Canvas().Brush().SetColor(clMenu);
    picture_->Canvas().FillRect(Rect(0, 0, images->Width(), images->Height()));
    images->Draw(picture_->Canvas(), 0, 0, imageIndex_, enabled_);
    return PictureHandle();
  }
  if (HasBitmap()) {
    picture_.Reset(New<TBitmap>());
    picture_->SetSize(bitmap_->Width(), bitmap_->Height());
    picture_->Canvas().Brush().SetColor(clMenu);
    picture_->Canvas().FillRect(Rect(0, 0, bitmap_->Width(), bitmap_->Height()));
    picture_->Canvas().Draw(0, 0, bitmap_.Get());
    return PictureHandle();
  }
  return 0;
}

win::HBITMAP TMenuItem::PictureHandle() {
  // A bitmap of the menu's own: the canvas keeps the picture's selected.
  const int w = picture_->Width(), h = picture_->Height();
  // The inner block ends the selection before the handle is given out, as a bitmap selected into a
  // device context is not free for use elsewhere.
  pictureHandle_.Reset(win::CreateBitmap(w, h, 1, 32, nullptr));
  {
    gdi::MemoryDC dc;
    gdi::SelectedObject target(dc, pictureHandle_.Get());
    win::BitBlt(dc, 0, 0, w, h, picture_->Canvas().Handle(), 0, 0, win::SRCCOPY);
  }
  picture_.Reset();
  return pictureHandle_.Get();
}

void TMenuItem::AppendTo(win::HMENU menu) {
  using namespace win;
  TMenu* owner = GetParentMenu();
  MENUITEMINFO info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU | MIIM_DATA | MIIM_BITMAP;
  if (IsLine())
    info.fType = MFT_SEPARATOR;
  else if (owner && owner->OwnerDraw())
    info.fType = MFT_OWNERDRAW;
  if (radioItem_) info.fType |= MFT_RADIOCHECK;
  if (break_ == mbBreak) info.fType |= MFT_MENUBREAK;
  if (break_ == mbBarBreak) info.fType |= MFT_MENUBARBREAK;
  info.fState = (checked_ ? MFS_CHECKED : 0) | (enabled_ ? 0 : MFS_GRAYED) | (default_ ? MFS_DEFAULT : 0);
  info.wID = command_;
  // An entry with a submenu opens it instead of sending a command, so items without children get 0
  // unless keepsSubmenu_ is set. Handle fills the submenu when it makes it, which carries the
  // building down the tree.
  info.hSubMenu = items_.empty() && !keepsSubmenu_ ? 0 : Handle();
  // A copy that has to live until InsertMenuItem, because dwTypeData only points at it. The tab
  // sets the short cut apart in a column of its own.
  std::string text = caption_;
  if (shortCut_ && !IsLine()) text += "\t" + ShortCutToText(shortCut_);
  info.dwTypeData = text.data();
  // Lets owner drawing get back from a menu entry to its item.
  info.dwItemData = reinterpret_cast<UINT_PTR>(this);
  info.hbmpItem = IsLine() ? 0 : ItemPicture();
  // By position, with the current count as the position: the entry goes to the end.
  InsertMenuItem(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
}

// Suppose this bar has items of groups 0, 1 and 5, and the other menu has groups 1 and 3. The
// result is our 0, their 1, their 3, our 5. Hidden items are still in the list; RebuildHandle
// leaves them out.
std::vector<TMenuItem*> TMenuItem::ShownItems() const {
  TMenu* other = menu_ ? menu_->MergedMenu() : nullptr;
  if (!other) return items_;
  // The other menu's groups replace this one's of the same index; the rest go before the first item of a
  // higher group, or at the end.
  const std::vector<TMenuItem*>& theirs = other->Items()->items_;
  std::set<uint8_t> groups;
  for (const TMenuItem* item : theirs) groups.insert(item->groupIndex_);
  std::set<uint8_t> placed;
  std::vector<TMenuItem*> out;
  auto place = [&](uint8_t group) {
    // A group goes in once, however many of our items ask for it; further items of ours in that
    // group are simply dropped.
    if (!placed.insert(group).second) return;
    for (TMenuItem* item : theirs)
      if (item->groupIndex_ == group) out.push_back(item);
  };
  for (TMenuItem* item : items_) {
    // The set is sorted, so waiting groups below this item's go in by rising index.
    for (uint8_t group : groups)
      if (group < item->groupIndex_) place(group);
    if (groups.contains(item->groupIndex_)) {
      place(item->groupIndex_);
      continue;
    }
    out.push_back(item);
  }
  for (uint8_t group : groups) place(group);
  return out;
}

// RemoveMenu detaches submenus without destroying them, unlike DeleteMenu. That matters because
// their handles belong to the child items and are appended again right after.
void TMenuItem::RebuildHandle() {
  // An owner that frees its components frees them all: nothing to show again.
  if (!handle_ || ComponentState().Contains(csDestroying)) return;
  while (win::GetMenuItemCount(handle_) > 0) win::RemoveMenu(handle_, 0, win::MF_BYPOSITION);
  for (TMenuItem* item : ShownItems())
    if (item->visible_) item->AppendTo(handle_);
}

void TMenuItem::MeasureItem(TCanvas& canvas, int& width, int& height) {
  if (IsLine()) {
    height = 8;
    width = 10;
  } else {
    std::string text = StripHotkey(caption_);
    if (shortCut_) text += "   " + ShortCutToText(shortCut_);
    width = canvas.TextWidth(text) + 36;
    // Never below 17: a text height of 10 gives 17, one of 16 gives 20.
    height = std::max(canvas.TextHeight("Wg") + 4, 17);
  }
  // Comes last and gets both sizes by reference, so a handler sees the computed values and may
  // change them.
  OnMeasureItem(this, &canvas, width, height);
}

void TMenuItem::DrawItem(TCanvas& canvas, TRect rect, bool selected) {
  // A handler replaces the whole drawing, background included.
  if (OnDrawItem) {
    OnDrawItem(this, &canvas, rect, selected);
    return;
  }
  canvas.Brush().SetColor(selected ? clHighlight : clMenu);
  canvas.FillRect(rect);
  if (IsLine()) {
    // Two lines, dark above light, make an engraved rule. In a rectangle from 0 to 8 they fall on
    // rows 3 and 4.
    int y = rect.Top + rect.Height() / 2 - 1;
    canvas.Pen().SetColor(clBtnShadow);
    canvas.MoveTo(rect.Left, y);
    canvas.LineTo(rect.Right, y);
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.MoveTo(rect.Left, y + 1);
    canvas.LineTo(rect.Right, y + 1);
    return;
  }
  // Being disabled counts before being selected, so a greyed item keeps its grey text on the
  // highlight.
  canvas.Font().SetColor(!enabled_ ? clGrayText : selected ? clHighlightText : clMenuText);
  // Keeps the text from painting its own background over the fill.
  canvas.Brush().SetStyle(bsClear);
  win::RECT r{rect.Left + 18, rect.Top, rect.Right - 4, rect.Bottom};
  win::DrawText(canvas.Handle(), caption_.c_str(), static_cast<int>(caption_.size()), &r,
                win::DT_SINGLELINE | win::DT_VCENTER);
  // Drawn in the same rectangle as the caption but from the right. DT_NOPREFIX shows an "&" as it
  // is, while in the caption it underlines the next letter.
  if (shortCut_) {
    std::string sc = ShortCutToText(shortCut_);
    win::DrawText(canvas.Handle(), sc.c_str(), static_cast<int>(sc.size()), &r,
                  win::DT_SINGLELINE | win::DT_VCENTER | win::DT_RIGHT | win::DT_NOPREFIX);
  }
}

}  // namespace zyk
