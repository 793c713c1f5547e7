#include <zyk/platform/vcl/forms/forms_classes.h>

#include <zyk/platform/vcl/forms/data_module.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/forms/scroll_box.h>

namespace zyk {

const TUnit FormsClassesUnit{"forms_classes", &RegisterClasses<TForm, TDataModule, TScrollBox>, nullptr, {}};

}  // namespace zyk
