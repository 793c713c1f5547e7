// The library's message routines. Each shows its message through the registered message box (the
// TZYKMessageBoxDlg made last, while no box has been freed since) and falls back to the class library's routine
// when there is none; so one box on a form changes the look of all the program's messages.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include <zyk/platform/dialogs/message_dialog.h>

namespace zyk {

class TZYKMessageBoxDlg;

/// The registered box, nullptr when there is none.
TZYKMessageBoxDlg* ZYKRegisteredMessageBox();

/// The registered box's Execute with all the arguments; 0, and nothing shown, without a box.
int ZYKExecuteMsg(const std::string& title, const std::string& msg, std::initializer_list<TVarRec> args,
                  TMsgDlgButtons buttons, int dlgType, int32_t helpContext, int x, int y, int defaultButton);
void ZYKShowMessage(const std::string& msg);
void ZYKShowMessageFmt(const std::string& msg, std::initializer_list<TVarRec> args);
int ZYKMessageDlg(const std::string& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpContext);
int ZYKMessageDlgPos(const std::string& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpContext, int x,
                     int y);
/// The window system's message box flags; answers IDOK ... IDNO, or 0.
int ZYKMessageBox(const std::string& text, const std::string& caption, int32_t flags);

}  // namespace zyk
