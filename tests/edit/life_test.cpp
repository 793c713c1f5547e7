// Every text editing control through the common life (support/component_life.h). A new component joins with one
// line in kComponents.
#include "support/component_life.h"

#include <zyk/edit/memo/custom_memo.h>
#include <zyk/edit/single/custom_edit.h>

namespace zyk {
namespace {

const ClassInfo* const kComponents[] = {
    // clang-format off
    TZYKEdit::StaticClass(),
    TZYKMemo::StaticClass(),
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(Edit, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
