#include <zyk/forms/messages/message_functions.h>

#include <zyk/forms/messages/message_box.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

TZYKMessageBoxDlg* ZYKRegisteredMessageBox() {
  return ZYKApplication ? Cast<TZYKMessageBoxDlg>(ZYKApplication->MessageBoxComponent) : nullptr;
}

int ZYKExecuteMsg(const std::string& title, const std::string& msg, std::initializer_list<TVarRec> args,
                  TMsgDlgButtons buttons, int dlgType, int32_t helpContext, int x, int y, int defaultButton) {
  TZYKMessageBoxDlg* box = ZYKRegisteredMessageBox();
  return box ? box->Execute(title, msg, args, buttons, dlgType, helpContext, x, y, defaultButton) : 0;
}

void ZYKShowMessage(const std::string& msg) {
  if (TZYKMessageBoxDlg* box = ZYKRegisteredMessageBox())
    box->ShowMessage(msg);
  else
    ShowMessage(msg);
}

void ZYKShowMessageFmt(const std::string& msg, std::initializer_list<TVarRec> args) {
  if (TZYKMessageBoxDlg* box = ZYKRegisteredMessageBox())
    box->ShowMessageFmt(msg, args);
  else
    ShowMessageFmt(msg, args);
}

int ZYKMessageDlg(const std::string& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpContext) {
  if (TZYKMessageBoxDlg* box = ZYKRegisteredMessageBox()) return box->MessageDlg(msg, dlgType, buttons, helpContext);
  return MessageDlg(msg, dlgType, buttons, helpContext);
}

int ZYKMessageDlgPos(const std::string& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpContext, int x,
                     int y) {
  if (TZYKMessageBoxDlg* box = ZYKRegisteredMessageBox())
    return box->MessageDlgPos(msg, dlgType, buttons, helpContext, x, y);
  return MessageDlgPos(msg, dlgType, buttons, helpContext, x, y);
}

int ZYKMessageBox(const std::string& text, const std::string& caption, int32_t flags) {
  if (TZYKMessageBoxDlg* box = ZYKRegisteredMessageBox()) return box->MessageBox(text, caption, flags);
  return win::MessageBox(Application ? Application->Handle() : 0, text.c_str(), caption.c_str(),
                         static_cast<win::UINT>(flags));
}

}  // namespace zyk
