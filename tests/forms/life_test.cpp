// Every form add-on through the common life (support/component_life.h). A new component joins with one line in
// kComponents.
#include "support/component_life.h"

#include <zyk/forms/form/zyk_form.h>

namespace zyk {
namespace {

const ClassInfo* const kComponents[] = {
    // clang-format off
    TZYKForm::StaticClass(),
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(Forms, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
