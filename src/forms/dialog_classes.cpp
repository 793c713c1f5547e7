#include <zyk/forms/dialog_classes.h>

#include <zyk/forms/messages/message_box.h>

namespace zyk {

namespace {

void RegisterDialogComponents() { RegisterClasses<TZYKMessageBoxDlg>(); }

}  // namespace

const TUnit DialogComponentsClassesUnit{"dialog_classes", &RegisterDialogComponents, nullptr, {}};

}  // namespace zyk
