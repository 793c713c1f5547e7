// Common dialogs: components that run a standard dialog modally and report what the user chose. Each dialog
// is a form built in code; its controls have the usual dialog identifiers, their notifications go to a hook
// procedure first, and messages sent to the dialog's window reach the dialog, so that a program can put its
// own form inside one.
#pragma once

#include <map>

#include <zyk/platform/system/show_codes.h>
#include <zyk/platform/user/edit_button_codes.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace win {
/// Sees the dialog's messages first: WM_INITDIALOG once the dialog is built, before it shows (lParam: the
/// dialog component); WM_COMMAND for each control's notification (low word of wParam the identifier, high word
/// the code, lParam the control's window), where a non-zero answer means the hook has handled it; WM_NOTIFY
/// (lParam: an NMHDR) for the dialog's own notices; WM_DESTROY as the dialog closes.
using LPCCHOOKPROC = UINT_PTR (*)(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

/// The standard dialogs' control identifiers (buttons, check boxes, group boxes, static texts, lists, combo boxes
/// and edits), shared by all of them.
constexpr int psh3 = 0x402, pshHelp = 0x040E, chx1 = 0x410, chx2 = 0x411, grp1 = 0x430, grp2 = 0x431, stc1 = 0x440,
              stc2 = 0x441, stc3 = 0x442, stc4 = 0x443, stc5 = 0x444, stc32 = 0x45F, lst1 = 0x460, cmb1 = 0x470,
              cmb2 = 0x471, cmb3 = 0x472, cmb4 = 0x473, cmb5 = 0x474, edt1 = 0x480;
constexpr UINT CDN_FIRST = static_cast<UINT>(-601);
constexpr UINT CDN_INITDONE = CDN_FIRST, CDN_SELCHANGE = CDN_FIRST - 1, CDN_FOLDERCHANGE = CDN_FIRST - 2,
               CDN_SHAREVIOLATION = CDN_FIRST - 3, CDN_HELP = CDN_FIRST - 4, CDN_FILEOK = CDN_FIRST - 5,
               CDN_TYPECHANGE = CDN_FIRST - 6;
}  // namespace win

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
  /// Tells the hook of a control's notification; true when the hook has handled it.
  bool Notify(int id, win::WORD code);
  /// Sends the hook a WM_NOTIFY with the code; returns its answer.
  win::UINT_PTR NotifyHeader(win::UINT code);
  /// Adds OK, Cancel and (when `help`) Help buttons at the bottom of the form's client area, from `left`
  /// (-1: to end at the right margin).
  void AddButtons(TForm& form, bool help, const std::string& okCaption = "OK", int left = -1, int buttonWidth = 75);
  /// The OK button's click: unless the hook takes it, ends the run with mrOk when AcceptResult agrees.
  void Confirm();
  /// Whether the choice may close the dialog.
  virtual bool AcceptResult() { return true; }

 private:
  void FormMessage(TMessage& message);
  win::UINT_PTR CallHook(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

  int helpContext_ = 0;
  win::LPCCHOOKPROC hook_ = nullptr;
  TForm* form_ = nullptr;
  TWndMethod formProc_;
  std::map<int, TControl*> items_;
};

}  // namespace zyk
