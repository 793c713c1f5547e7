#include <zyk/forms/system_classes.h>

#include <zyk/forms/mru/mru_list.h>
#include <zyk/forms/system/application_ctrl.h>

namespace zyk {

namespace {

void RegisterSystemComponents() { RegisterClasses<TZYKApplicationCtrl, TZYKMRUList, TZYKMRUItem>(); }

}  // namespace

const TUnit SystemClassesUnit{"system_classes", &RegisterSystemComponents, nullptr, {}};

}  // namespace zyk
