// Every text editing control through the common life (support/component_life.h). A new component joins with one
// line in kComponents.
#include "support/component_life.h"

#include <zyk/edit/browse/browse_edits.h>
#include <zyk/edit/mask/mask_edit.h>
#include <zyk/edit/memo/custom_memo.h>
#include <zyk/edit/single/custom_edit.h>

namespace zyk {
namespace {

const ClassInfo* const kComponents[] = {
    // clang-format off
    TZYKEdit::StaticClass(),
    TZYKMemo::StaticClass(),
    TZYKMaskEdit::StaticClass(),
    TZYKCalendarEdit::StaticClass(),
    TZYKColorEdit::StaticClass(),
    TZYKBrowseEdit::StaticClass(),
    TZYKFileOpenEdit::StaticClass(),
    TZYKFileSaveEdit::StaticClass(),
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(Edit, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
