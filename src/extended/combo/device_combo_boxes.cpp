/*
 * Lists printers and drives in two owner-drawn boxes that restore their selection when the window
 * is recreated. The printer names are copied once after loading, and CreateWnd carries the
 * selected name over as text. The drive box keeps a letter in drive_ instead: a new window or a
 * CM_ZYKDEVICECHANGE message reads the drives again, and SetDrive looks up the item for that
 * letter. A choice by the user goes the other way, from item to letter, through Click. A change of
 * font adjusts the item height and recreates the window, so it passes through the same restoring
 * steps.
 */
#include <zyk/extended/combo/device_combo_boxes.h>

#include <cctype>
#include <filesystem>

#include <zyk/extended/combo/module_pictures.h>
#include <zyk/extended/combo/owner_drawn_item.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/system/files/drives.h>
#include <zyk/platform/system/shell/shell_icons.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/graphics/printer.h>

namespace zyk {

namespace {

constexpr int kPrinterItemHeight = 15;
constexpr int kMinItemHeight = 10;
/// The picture's cell at the left of a drive item, and the gap after it.
constexpr int kGlyphCell = 16, kGlyphGap = 6;
/// What the system's drive and network calls write into: a path's length and its end.
constexpr int kNameBuffer = 261;

// Ignores case and takes the first match. The -1 for no match is also the index for no selection,
// so the result can go straight to SetItemIndex.
int FindItem(const TStrings& items, std::string_view text) {
  for (int i = 0; i < items.Count(); ++i)
    if (SameText(items[i], text)) return i;
  return -1;
}

/// "[label]" in lower case; "[]" when the volume cannot be read, with no error box.
std::string VolumeText(const std::string& root) {
  // The error mode belongs to the whole process, so the previous one is kept here and put back
  // right after the call.
  const win::UINT mode = win::SetErrorMode(win::SEM_FAILCRITICALERRORS);
  char name[kNameBuffer] = {};
  const bool read = win::GetVolumeInformation(root.c_str(), name, kNameBuffer, nullptr, nullptr, nullptr, nullptr, 0);
  win::SetErrorMode(mode);
  return "[" + (read ? AnsiLowerCase(name) : std::string()) + "]";
}

/// The network name behind a drive, in lower case; "" when it has none.
std::string RemoteText(char letter) {
  // The network call takes a bare device name without a backslash: 'x' becomes "X:".
  const std::string local{static_cast<char>(std::toupper(static_cast<unsigned char>(letter))), ':'};
  char name[kNameBuffer] = {};
  win::DWORD length = kNameBuffer;
  // Failure of whatever kind gives "", on which BuildList falls back to the volume label.
  if (win::WNetGetConnection(local.c_str(), name, &length) != win::NO_ERROR) return "";
  return AnsiLowerCase(name);
}

/// The letter of the drive that holds the current folder; 0 when it is on none.
char CurrentDrive() {
  // Drives are compared by mount point, not by path text; the first table entry with the same
  // mount point gives the letter.
  const std::string point = DriveMountPoint(nullptr);
  for (const DriveEntry& entry : DriveTable())
    if (entry.mountPoint == point) return entry.letter;
  return 0;
}

}  // namespace

// ---- The printer combo box ----

ZYK_CLASS_DEFINITION(TZYKPrinterComboBox)
void TZYKPrinterComboBox::Describe(ClassBuilder<TZYKPrinterComboBox>& c) {
  // The default only decides whether the value is written to a form. It must equal the starting
  // value of options_, or a value left out on saving would come back different.
  c.Property("Options", &TZYKPrinterComboBox::Options, &TZYKPrinterComboBox::SetOptions)
      .Default(TZYkPrinterCBOptions{poDisplaySymbol});
  c.Publish({"About",         "Color",      "Ctl3D",          "DragMode",     "DragCursor", "DropDownCount",
             "DropDownWidth", "Enabled",    "Flat",           "FocusControl", "Font",       "Options",
             "ParentColor",   "ParentFont", "ParentShowHint", "PopupMenu",    "ShowHint",   "TabOrder",
             "TabStop",       "Visible",    "OnSelect",       "OnChange",     "OnClick",    "OnDblClick",
             "OnDragDrop",    "OnDragOver", "OnDropDown",     "OnEndDrag",    "OnEnter",    "OnExit",
             "OnKeyDown",     "OnKeyPress", "OnKeyUp",        "OnStartDrag"});
  c.Redeclare("TabStop").Default(true);
}

void TZYKPrinterComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  symbols_ = MakeOwned<TBitmap>();
  LoadModulePicture(*symbols_, kFontSymbolsResource);
  SetSorted(true);
  SetStyle(csOwnerDrawFixed);
  SetItemHeight(kPrinterItemHeight);
}

void TZYKPrinterComboBox::Destroy() {
  symbols_.Reset();
  Inherited::Destroy();
}

void TZYKPrinterComboBox::Loaded() {
  Inherited::Loaded();
  Items().Assign(&Printer()->Printers());
}

// Returns without an event when the name is already shown. A name that is not in the list clears
// the selection, and Change still runs.
void TZYKPrinterComboBox::SetSelectedPrinter(const std::string& name) {
  if (Text() == name) return;
  SetItemIndex(FindItem(Items(), name));
  Change();
}

void TZYKPrinterComboBox::SetOptions(TZYkPrinterCBOptions value) {
  if (value == options_) return;
  options_ = value;
  Change();
}

void TZYKPrinterComboBox::CreateWnd() {
  // The text is read before the inherited call because the new window may come up without the
  // selection.
  const std::string selected = Text();
  Inherited::CreateWnd();
  SetSelectedPrinter(selected);
}

void TZYKPrinterComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  TCanvas& canvas = Canvas();
  // The background is painted before the index is checked, so a box with nothing selected is still
  // drawn.
  ZYKBeginComboItem(canvas, rect, state, Color(), Font().Color());
  if (index < 0 || index >= Items().Count()) return;
  // A clear brush keeps the text from painting its own background over the one just drawn.
  canvas.Brush().SetStyle(bsClear);
  canvas.TextRect(rect, 3, rect.Top + 1, Items()[index]);
}

void TZYKPrinterComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED: {
      Inherited::Dispatch(message);
      const int h = ZYKGetFontHeight(Font());
      // The height is one more than the font's, but at least 10: a font 13 high gives 14, one 9
      // high gives 10. The window is then recreated to take up the new height, and CreateWnd
      // reselects the printer.
      SetItemHeight(h < kMinItemHeight ? kMinItemHeight : h + 1);
      RecreateWnd();
      return;
    }
    case CM_FONTCHANGE: {
      // Saved before the inherited handling and the recreation, either of which could lose the
      // text.
      const std::string selected = SelectedPrinter();
      Inherited::Dispatch(message);
      const int h = ZYKGetFontHeight(Font());
      SetItemHeight(h < kMinItemHeight ? kMinItemHeight : h + 1);
      RecreateWnd();
      SetSelectedPrinter(selected);
      return;
    }
    default:
      Inherited::Dispatch(message);
  }
}

// ---- The drive combo box ----

ZYK_CLASS_DEFINITION(TZYKDriveComboBox)
void TZYKDriveComboBox::Describe(ClassBuilder<TZYKDriveComboBox>& c) {
  c.Publish({"About",     "Color",      "Ctl3D",        "DragMode",   "DragCursor",  "DropDownCount", "DropDownWidth",
             "Enabled",   "Flat",       "FocusControl", "Font",       "ParentColor", "ParentFont",    "ParentShowHint",
             "PopupMenu", "ShowHint",   "TabOrder",     "TabStop",    "Visible",     "OnSelect",      "OnChange",
             "OnClick",   "OnDblClick", "OnDragDrop",   "OnDragOver", "OnDropDown",  "OnEndDrag",     "OnEnter",
             "OnExit",    "OnKeyDown",  "OnKeyPress",   "OnKeyUp",    "OnStartDrag"});
  c.Redeclare("TabStop").Default(true);
}

void TZYKDriveComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetStyle(csOwnerDrawFixed);
  cdGlyph_ = MakeOwned<TBitmap>();
  LoadModulePicture(*cdGlyph_, kCdDriveResource);
  // Set before there is a window, so that the first BuildList, called from CreateWnd, already has
  // a drive to select.
  drive_ = CurrentDrive();
  SetItemHeight(ZYKGetFontHeight(Font()));
}

void TZYKDriveComboBox::Destroy() {
  cdGlyph_.Reset();
  Inherited::Destroy();
}

void TZYKDriveComboBox::CreateWnd() {
  Inherited::CreateWnd();
  BuildList();
}

// Clearing the list drops the selection, so the SetDrive at the end does not return early: Change
// runs on each rebuild, even when the drive is the same.
void TZYKDriveComboBox::BuildList() {
  Clear();
  const win::DWORD drives = win::GetLogicalDrives();
  for (int bit = 0; bit < 26; ++bit) {
    // Bit 0 stands for drive A, bit 1 for B and so on; a mask of binary 1100 lists c and d. Going
    // up through the bits puts the items in letter order.
    if (!(drives & (win::DWORD{1} << bit))) continue;
    const char letter = static_cast<char>('a' + bit);
    const std::string root = std::string{letter} + ":\\";
    const std::string name = std::string{letter} + ":";
    switch (win::GetDriveType(root.c_str()) & 0x7F) {
      case win::DRIVE_REMOVABLE:
        Items().Add(name);  // never read: it may hold no medium
        break;
      case win::DRIVE_FIXED:
      case win::DRIVE_RAMDISK:
        Items().Add(name + " " + VolumeText(root));
        break;
      case win::DRIVE_REMOTE: {
        const std::string remote = RemoteText(letter);
        Items().Add(name + " " + (remote.empty() ? VolumeText(root) : remote));
        break;
      }
      case win::DRIVE_CDROM:
        // CD drives share this one picture. The item holds a plain pointer and cdGlyph_ stays the
        // owner; DrawItem recognises a CD drive by this object.
        Items().AddObject(name + " " + VolumeText(root), cdGlyph_.Get());
        break;
      default:
        break;
    }
  }
  // The current drive stays current through the rebuild.
  SetDrive(drive_);
}

void TZYKDriveComboBox::SetDrive(char value) {
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  // The selection is checked as well as the letter, because after a rebuild drive_ is already
  // right while no item is selected.
  if (ItemIndex() >= 0 && lower(value) == drive_) return;
  if (value == 0) {
    drive_ = 0;
    SetItemIndex(-1);
    Change();
    return;
  }
  // The letter is stored before the search, so it is kept even when no item has it.
  drive_ = lower(value);
  for (int i = 0; i < Items().Count(); ++i) {
    const std::string& item = Items()[i];
    if (item.size() >= 2 && lower(item[0]) == drive_ && item[1] == ':') {
      SetItemIndex(i);
      break;
    }
  }
  Change();
}

void TZYKDriveComboBox::Click() {
  // A click handler may free the control, so the members are touched again only if it still
  // exists.
  Weak<TZYKDriveComboBox> self(this);
  Inherited::Click();
  // The first character of an item is its drive letter. This comes after the inherited Click, so
  // code run by that call still sees the previous Drive().
  if (self && ItemIndex() >= 0) SetDrive(Items()[ItemIndex()][0]);
}

void TZYKDriveComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  TCanvas& canvas = Canvas();
  canvas.FillRect(rect);
  if (index < 0 || index >= Items().Count()) return;
  const std::string text = Items()[index];
  const TRect cell = Rect(rect.Left, rect.Top, rect.Left + kGlyphCell, rect.Bottom);
  if (auto* glyph = Cast<TBitmap>(Items().Objects(index))) {
    canvas.StretchDraw(cell, glyph);
  } else {
    // The shell's small picture of the drive, on white.
    win::SHFILEINFO info;
    // The item "c: [data]" gives the root "c:\".
    const std::string root = text.substr(0, 2) + "\\";
    if (win::SHGetFileInfo(root.c_str(), 0, &info, sizeof info, win::SHGFI_ICON | win::SHGFI_SMALLICON)) {
      win::ICONINFO parts;
      // GetIconInfo creates two bitmaps that the caller must delete, and the shell's icon must be
      // destroyed by the caller too; the guards below do both. The copy made from the parts goes
      // to the TIcon, which owns its handle.
      win::GetIconInfo(info.hIcon, &parts);
      const win::HICON copy = win::CreateIconIndirect(&parts);
      const gdi::OwnedObject mask(parts.hbmMask), colors(parts.hbmColor);
      const ScopeExit dropShellIcon([&info] { win::DestroyIcon(info.hIcon); });
      Owned<TIcon> icon(New<TIcon>());
      Owned<TBitmap> picture(New<TBitmap>());
      icon->SetHandle(copy);
      ZYKIcon2Bitmap(picture.Get(), icon.Get(), MakeColor(0xFFFFFF));
      canvas.StretchDraw(cell, picture.Get());
    }
  }
  TRect textRect = rect;
  // The text starts 22 pixels in, after the 16-pixel cell and the gap of 6, whether or not a
  // picture could be drawn.
  textRect.Left += kGlyphCell + kGlyphGap;
  win::DrawText(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &textRect,
                win::DT_SINGLELINE | win::DT_VCENTER | win::DT_NOPREFIX);
}

void TZYKDriveComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      // Recreating the window runs CreateWnd, so a font change also reads the drives again.
      SetItemHeight(ZYKGetFontHeight(Font()));
      RecreateWnd();
      return;
    case CM_ZYKDEVICECHANGE:
      message.Result = 0;
      BuildList();
      return;
    default:
      Inherited::Dispatch(message);
  }
}

}  // namespace zyk
