#include <zyk/edit/edit_classes.h>

#include <zyk/edit/memo/custom_memo.h>
#include <zyk/edit/single/custom_edit.h>

namespace zyk {

namespace {

void RegisterEdits() { RegisterClasses<TZYKEdit, TZYKMemo>(); }

}  // namespace

const TUnit EditClassesUnit{"edit_classes", &RegisterEdits, nullptr, {}};

}  // namespace zyk
