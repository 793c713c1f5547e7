#include <zyk/edit/edit_classes.h>

#include <zyk/edit/browse/browse_edits.h>
#include <zyk/edit/mask/mask_edit.h>
#include <zyk/edit/memo/custom_memo.h>
#include <zyk/edit/single/custom_edit.h>

namespace zyk {

namespace {

void RegisterEdits() {
  RegisterClasses<TZYKEdit, TZYKMemo>();
  RegisterClasses<TZYKMaskEdit, TZYKCalendarEdit, TZYKColorEdit, TZYKBrowseEdit, TZYKFileOpenEdit, TZYKFileSaveEdit>();
}

}  // namespace

const TUnit EditClassesUnit{"edit_classes", &RegisterEdits, nullptr, {}};

}  // namespace zyk
