/*
 * Turns a shell drop handle into a list of names and a point, and passes both to one call of the
 * handler.
 */
#include <zyk/forms/detail/dropped_files.h>

#include <string>

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk::forms {

void ReportDroppedFiles(win::HDROP drop, TZYKCharCase charCase, TObject* sender, const TZYKFMDragDropEvent& handler) {
  ScopeExit finish([drop] { win::DragFinish(drop); });
  const win::UINT count = win::DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
  if (count == 0) return;
  win::POINT at{};
  win::DragQueryPoint(drop, &at);
  // The list goes when this function ends, so a handler that needs the names later has to copy
  // them.
  Owned<TStringList> names(New<TStringList>());
  for (win::UINT i = 0; i < count; ++i) {
    std::string name(win::DragQueryFile(drop, i, nullptr, 0), '\0');
    // The length asked for above leaves out the terminating null, hence the one more here.
    win::DragQueryFile(drop, i, name.data(), static_cast<win::UINT>(name.size() + 1));
    if (charCase == ccLowerCase) name = LowerCase(name);
    if (charCase == ccUpperCase) name = UpperCase(name);
    names->Add(name);
  }
  // The count is the list's: every name is in it.
  handler(sender, names->Count(), at.X, at.Y, names.Get());
}

}  // namespace zyk::forms
