#include <zyk/forms/form_add_ons_classes.h>

#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/forms/hooks/fm_drop.h>
#include <zyk/forms/shadow/form_shadow.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/forms/sysmenu/sys_menu.h>

namespace zyk {

namespace {

void RegisterFormAddOns() {
  RegisterClasses<TZYKForm, TZYKFMDrop, TZYKFormShadow, TZYKFormStyler, TZYKFormFill, TZYKBack, TZYKSysMenu>();
}

}  // namespace

const TUnit FormAddOnsClassesUnit{"form_add_ons_classes", &RegisterFormAddOns, nullptr, {}};

}  // namespace zyk
