#include <zyk/forms/search/search_thread.h>

#include <zyk/forms/search/file_grep.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKSearchThread)
void TZYKSearchThread::Describe(ClassBuilder<TZYKSearchThread>&) {}

void TZYKSearchThread::Create(bool createSuspended, TZYKFileGrep* grep) {
  // A thread created running starts only once the object is whole, so both are in place before its call is served.
  Inherited::Create(createSuspended);
  grep_ = grep;
  SetFreeOnTerminate(true);
}

void TZYKSearchThread::Execute() {
  Synchronize([this] {
    if (TZYKFileGrep* grep = grep_) grep->RunServedSearch();
  });
}

void TZYKSearchThread::Destroy() {
  grep_ = nullptr;
  Inherited::Destroy();
}

}  // namespace zyk
