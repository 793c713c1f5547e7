// Dialogs made from templates: the layout of a dialog and its items in dialog units, as a program builds it in
// memory, and the dialog window made from one as the child of another window. The template's procedure is the
// dialog's own: it sees each message first, and a non-zero answer means it has handled it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <zyk/platform/user/types.h>

namespace zyk::win {

#pragma pack(push, 2)
/// The head of a template, followed by the menu, class and title (each a 0 word, $FFFF and an ordinal, or a
/// zero-ended UTF-16 text), then the items, each on a 4-byte boundary.
struct DLGTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  WORD cdit;
  short x, y, cx, cy;
};
/// The head of an item, followed by its class, its title and a word that counts the creation data after it.
struct DLGITEMTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  short x, y, cx, cy;
  WORD id;
};
#pragma pack(pop)
static_assert(sizeof(DLGTEMPLATE) == 18 && sizeof(DLGITEMTEMPLATE) == 18);

using DLGPROC = INT_PTR (*)(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

/// The window bytes of a dialog: the answer its procedure gives (for WM_NOTIFY), the procedure, a value of the
/// program's.
constexpr int DWLP_MSGRESULT = 0, DWLP_DLGPROC = static_cast<int>(sizeof(LRESULT)),
              DWLP_USER = DWLP_DLGPROC + static_cast<int>(sizeof(DLGPROC)),
              DLGWINDOWEXTRA = DWLP_USER + static_cast<int>(sizeof(LONG_PTR));
constexpr DWORD DS_SETFONT = 0x40, DS_CONTROL = 0x0400;
/// The class of dialog windows.
constexpr const char* kDialogClass = "#32770";
/// The predefined item classes, by ordinal.
constexpr WORD kButtonAtom = 0x0080, kEditAtom = 0x0081, kStaticAtom = 0x0082;

/// Dialog units into pixels: a quarter of the average character width across, an eighth of its height down.
BOOL MapDialogRect(HWND dialog, RECT* rect);
/// The dialog class's procedure: the dialog's own first, then the window's default handling.
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace zyk::win

namespace zyk {

/// A template read into plain values.
struct TDialogTemplateItem {
  win::DWORD style = 0;
  win::DWORD exStyle = 0;
  win::RECT bounds{};  ///< dialog units
  win::WORD id = 0;
  std::string className;  ///< "STATIC", "BUTTON", "EDIT" for the predefined ordinals
  std::string title;
};
struct TDialogTemplate {
  win::DWORD style = 0;
  win::DWORD exStyle = 0;
  win::RECT bounds{};  ///< dialog units
  std::string title;
  std::vector<TDialogTemplateItem> items;
};

/// Reads `size` bytes of a template; false when they do not hold a whole one (every length is checked against
/// the block, so a damaged template is refused, never read past its end).
bool ParseDialogTemplate(const void* data, size_t size, TDialogTemplate& out);
/// Makes the dialog of a template as a child of `parent` at the template's place, with its items; the procedure
/// gets WM_INITDIALOG (lParam `init`) only when the caller sends it. 0 when an item's class is unknown.
win::HWND CreateChildDialog(const TDialogTemplate& tmpl, win::HWND parent, win::DLGPROC proc);

}  // namespace zyk
