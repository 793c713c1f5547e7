// Message dialogs: a text with an icon and a row of buttons, shown modally; and the message box of the window
// system, made of the same dialog.
#pragma once

#include <string>
#include <string_view>

#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/system/process/show_codes.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

ZYK_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)
ZYK_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp)
using TMsgDlgButtons = Set<TMsgDlgBtn>;

inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

/// The text as a message shows it: a carriage return on its own breaks the line, as CR LF and LF do.
std::string MessageLines(std::string_view text);

/// A dialog (not shown) with the message, the icon of its type and the buttons, in the order of the
/// enumeration. OK or else Yes is the default button. Esc and the close box answer mrCancel whatever the
/// buttons are. The caller owns the form.
TForm* CreateMessageDialog(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons);

/// Shows the message modally, centred on the screen; the result is the pressed button's (mrYes, mrOk, ...).
TModalResult MessageDlg(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
/// As MessageDlg, with the dialog's top-left corner at a screen point; -1 for either centres on that axis.
TModalResult MessageDlgPos(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x,
                           int y);
/// The message with an OK button, under the application's title.
void ShowMessage(std::string_view msg);
void ShowMessageFmt(std::string_view format, std::initializer_list<TVarRec> args);

namespace win {
/// Button choice (MB_OK ... MB_RETRYCANCEL) and icon (MB_ICON...) in `type`; the answer is IDOK ... IDNO.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
}  // namespace win

}  // namespace zyk
