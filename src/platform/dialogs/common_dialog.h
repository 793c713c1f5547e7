// Common dialogs: components that run a standard dialog modally and report what the user chose. Each dialog
// is a form read from its layout (a text form file among the room's resources) and finished in code with what
// only the run knows; its controls have the usual dialog identifiers, their notifications go to a hook
// procedure first, and messages sent to the dialog's window reach the dialog, so that a program can put its
// own form inside one.
#pragma once

#include <initializer_list>
#include <map>

#include <zyk/platform/system/process/show_codes.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace win {
/// The dialog's own procedure: it sees each message of the dialog's window before the dialog does, and a
/// non-zero answer means it has handled it. WM_INITDIALOG comes once the controls exist, before the dialog shows
/// (lParam: the record the dialog was run with, or the dialog component), and the hook may subclass the window
/// there; WM_COMMAND comes for each control's notification (low word of wParam the identifier, high word the
/// code, lParam the control's window); WM_NOTIFY (lParam: an NMHDR) for the dialog's own notices; WM_DESTROY as
/// the dialog closes, while its controls still exist.
using LPCCHOOKPROC = UINT_PTR (*)(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

/// Registered name of the message a dialog's Help button sends its owner (wParam: the dialog's window, lParam:
/// the record it was run with).
constexpr const char* HELPMSGSTRING = "commdlg_help";

/// Why the last dialog function failed, or 0 when the user cancelled (CommDlgExtendedError).
DWORD CommDlgExtendedError();
constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF, CDERR_STRUCTSIZE = 0x0001, CDERR_INITIALIZATION = 0x0002,
                CDERR_NOTEMPLATE = 0x0003, CDERR_FINDRESFAILURE = 0x0006, CDERR_LOADRESFAILURE = 0x0007,
                CDERR_MEMLOCKFAILURE = 0x000A, CDERR_NOHOOK = 0x000B, FNERR_INVALIDFILENAME = 0x3002,
                FNERR_BUFFERTOOSMALL = 0x3003;

/// The standard dialogs' control identifiers (buttons, check boxes, group boxes, static texts, lists, combo boxes
/// and edits), shared by all of them.
constexpr int psh1 = 0x400, psh2 = 0x401, psh3 = 0x402, pshHelp = 0x040E, rad1 = 0x420, rad2 = 0x421, rad3 = 0x422,
              rad4 = 0x423, grp3 = 0x432, grp4 = 0x433, rct1 = 0x438, edt2 = 0x481, edt3 = 0x482, edt4 = 0x483,
              edt5 = 0x484, edt6 = 0x485, edt7 = 0x486, chx1 = 0x410, chx2 = 0x411, grp1 = 0x430, grp2 = 0x431,
              stc1 = 0x440, stc2 = 0x441, stc3 = 0x442, stc4 = 0x443, stc5 = 0x444, stc32 = 0x45F, lst1 = 0x460,
              cmb1 = 0x470, cmb2 = 0x471, cmb3 = 0x472, cmb4 = 0x473, cmb5 = 0x474, edt1 = 0x480;
constexpr UINT CDN_FIRST = static_cast<UINT>(-601);
constexpr UINT CDN_INITDONE = CDN_FIRST, CDN_SELCHANGE = CDN_FIRST - 1, CDN_FOLDERCHANGE = CDN_FIRST - 2,
               CDN_SHAREVIOLATION = CDN_FIRST - 3, CDN_HELP = CDN_FIRST - 4, CDN_FILEOK = CDN_FIRST - 5,
               CDN_TYPECHANGE = CDN_FIRST - 6;
}  // namespace win

/// Records why a dialog function failed, for CommDlgExtendedError (0: no failure).
void SetDialogError(win::DWORD error);

/// The checks a run from a record starts with, in this order: the record's size, what it must carry (`carries`,
/// else `missing` is the error), the hook its flags ask for, and no template it cannot take (`refusedTemplates`).
/// The first that fails is recorded for CommDlgExtendedError and refuses the run; none failed clears the error.
template <class Record, class Carries>
bool CheckDialogRecord(const Record* record, Carries carries, win::DWORD missing, win::DWORD hookFlag,
                       win::DWORD refusedTemplates) {
  win::DWORD error = 0;
  if (!record || record->lStructSize != sizeof(Record)) {
    error = win::CDERR_STRUCTSIZE;
  } else if (!carries(*record)) {
    error = missing;
  } else if ((record->Flags & hookFlag) && !record->lpfnHook) {
    error = win::CDERR_NOHOOK;
  } else if (record->Flags & refusedTemplates) {
    error = win::CDERR_FINDRESFAILURE;
  }
  SetDialogError(error);
  return error == 0;
}

/// A control of a dialog's layout, by its name, and the identifier a program finds it by.
struct TDialogItemName {
  const char* name;
  int id;
};

/// The form of a standard dialog: Esc and the close box answer mrCancel, whatever its buttons are.
class TDialogForm : public TForm {
  ZYK_CLASS(TDialogForm, TForm)

 public:
  /// A dialog lays its controls out itself and never scrolls: parts that only a larger size shows give no bars.
  void Create(TComponent* owner) override;

 protected:
  void Dispatch(TMessage& message) override;
};

class TCommonDialog : public TComponent {
  ZYK_CLASS(TCommonDialog, TComponent)

 public:
  /// Runs the dialog; true when the user confirmed.
  virtual bool Execute() { return false; }

  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  win::LPCCHOOKPROC Hook() const { return hook_; }
  void SetHook(win::LPCCHOOKPROC value) { hook_ = value; }
  /// The dialog's window while it runs; 0 otherwise.
  win::HWND Handle() const;
  /// The form of the dialog while it runs; nullptr otherwise.
  TCustomForm* DialogForm() const { return form_; }
  /// The dialog's control with this identifier while it runs (IDOK 1, IDCANCEL 2, pshHelp and the dialog's own).
  TControl* DlgItem(int id) const;
  /// The running dialog whose window this is, or nullptr.
  static TCommonDialog* FromHandle(win::HWND dialog);

  /// What WM_INITDIALOG carries to the hook (the record of a dialog function; the component when 0).
  void SetInitParam(win::LPARAM value) { initParam_ = value; }
  /// The window the dialog belongs to, told of its Help button; the application's window when 0.
  void SetOwnerWindow(win::HWND value) { owner_ = value; }

  /// After the dialog is built and the hook has seen WM_INITDIALOG, before it shows.
  TNotifyEvent OnShow;
  /// As the dialog closes, before its results are copied.
  TNotifyEvent OnClose;

 protected:
  void Destroy() override;
  /// Builds the dialog's controls on `form`: overridden by each dialog.
  virtual void BuildDialog(TForm& form) {}
  /// After the hook has seen WM_INITDIALOG, before OnShow: the dialog's first notices.
  virtual void DialogShown() {}
  /// A message sent to the dialog's window that the form does not know; true when it was handled.
  virtual bool DialogMessage(TMessage& message) { return false; }
  /// Builds, hooks and shows the dialog modally; true for mrOk.
  bool RunDialog(const std::string& caption);
  /// Gives a control of the dialog its identifier.
  void SetItem(int id, TControl* control);
  /// The window whose procedure the hook is: the dialog's own unless a dialog keeps a child for it.
  virtual win::HWND HookWindow() const { return Handle(); }
  /// Whether the hook is the procedure of the dialog's own window.
  virtual bool HooksDialogWindow() const { return true; }
  /// Whether the hook is given this message of the dialog's window.
  virtual bool HookSees(win::UINT msg) const { return true; }
  /// Sends the dialog's window a control's notification (WM_COMMAND); true when a procedure on the way has
  /// handled it.
  bool Notify(int id, win::WORD code);
  /// Sends the hook's window a WM_NOTIFY with the code; returns the answer.
  win::UINT_PTR NotifyHeader(win::UINT code);
  /// The Help button: the hook and the owner hear of the press.
  virtual void HelpPressed();
  win::LPARAM InitParam() const { return initParam_ ? initParam_ : reinterpret_cast<win::LPARAM>(this); }
  win::HWND OwnerWindow() const;
  /// Reads the dialog's layout, a form file kept as the room's resource `resource`, into `form`, and gives the
  /// controls named in `items` their identifiers.
  void ReadLayout(TForm& form, const char* resource, std::initializer_list<TDialogItemName> items);
  /// Makes the layout's OkButton, CancelButton and HelpButton the dialog's IDOK, IDCANCEL and pshHelp: OK
  /// confirms, Cancel cancels, Help tells. Without `help` the Help button goes.
  void TakeButtons(TForm& form, bool help);
  /// The OK button's click: unless the hook takes it, ends the run with mrOk when AcceptResult agrees.
  void Confirm();
  /// Whether the choice may close the dialog.
  virtual bool AcceptResult() { return true; }

 private:
  void FormMessage(TMessage& message);
  /// Gives the windowed items their identifiers.
  void NumberItems();

  int helpContext_ = 0;
  win::LPCCHOOKPROC hook_ = nullptr;
  win::LPARAM initParam_ = 0;
  win::HWND owner_ = 0;
  bool hookLive_ = false;
  TForm* form_ = nullptr;
  TWndMethod formProc_;
  std::map<int, TControl*> items_;
};

}  // namespace zyk
