#include <zyk/forms/search/file_grep.h>

#include <vector>

#include <zyk/extended/lists/header_list_box.h>
#include <zyk/forms/search/search_thread.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/vcl/forms/application.h>

#include "detail/search_run.h"

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKFileGrep)
void TZYKFileGrep::Describe(ClassBuilder<TZYKFileGrep>& c) {
  using T = TZYKFileGrep;
  c.Property("About", &T::about_).NotStored();
  c.Published("FileMasks", &T::FileMasks, &T::SetFileMasks);
  c.Published("Dirs", &T::Dirs, &T::SetDirs);
  c.Published("Attributes", &T::Attributes, &T::SetAttributes).Default(TZYKFileGrepAttributes{fmAnyfile});
  c.Published("CreatedAfter", &T::CreatedAfter, &T::SetCreatedAfter);
  c.Published("CreatedBefore", &T::CreatedBefore, &T::SetCreatedBefore);
  c.Published("AccessedAfter", &T::AccessedAfter, &T::SetAccessedAfter);
  c.Published("AccessedBefore", &T::AccessedBefore, &T::SetAccessedBefore);
  c.Published("ModifiedAfter", &T::ModifiedAfter, &T::SetModifiedAfter);
  c.Published("ModifiedBefore", &T::ModifiedBefore, &T::SetModifiedBefore);
  c.Published("MinSize", &T::MinSize, &T::SetMinSize).Default(0);
  c.Published("MaxSize", &T::MaxSize, &T::SetMaxSize).Default(0);
  c.Published("Content", &T::Content, &T::SetContent);
  c.Published("ThreadedSearch", &T::ThreadedSearch, &T::SetThreadedSearch).Default(true);
  c.Published("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority).Default(tpNormal);
  c.Published("RecurseSubDirs", &T::RecurseSubDirs, &T::SetRecurseSubDirs).Default(true);
  c.Published("OutStringList", &T::OutStringList, &T::SetOutStringList);
  c.Published("ReturnValues", &T::ReturnValues, &T::SetReturnValues).Default(TZYKReturnValues{rvDir, rvFilename});
  c.Published("ReturnDelimiter", &T::ReturnDelimiter, &T::SetReturnDelimiter).Default(U';');
  c.Published("LookForDates", &T::LookForDates, &T::SetLookForDates).Default(TZYKLookFors{});
  c.Published("OnFinished", &T::OnFinished);
  c.Published("OnCancel", &T::OnCancel);
  c.Published("OnFound", &T::OnFound);
  c.Published("OnDirChange", &T::OnDirChange);
  c.Published("OnFileChange", &T::OnFileChange);
}

void TZYKFileGrep::Create(TComponent* owner) {
  Inherited::Create(owner);
  results_.Reset(New<TStringList>());
  for (auto& date : dates_) {
    date.Reset(New<TZYKDateTime>());
    date->SetOwnerComponent(this);
  }
}

void TZYKFileGrep::Destroy() {
  Cancel();
  // A search under way, or one still to be served, ends without touching this component.
  for (file_search::SearchRun* run = run_; run; run = run->outer) run->destroyed = true;
  run_ = nullptr;
  if (thread_) thread_->Forget();
  thread_ = nullptr;
  EndListBatch();
  outStringList_ = nullptr;
  Inherited::Destroy();
}

void TZYKFileGrep::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == batched_) batched_ = nullptr;
  if (component == outStringList_) outStringList_ = nullptr;
}

void TZYKFileGrep::SetOutStringList(TZYKListBox* value) {
  if (value == outStringList_) return;
  EndListBatch();
  outStringList_ = value;
  if (value) value->FreeNotification(this);
}

void TZYKFileGrep::EndListBatch() {
  if (TZYKListBox* list = batched_) {
    batched_ = nullptr;
    list->GetItems().EndUpdate();
  }
}

void TZYKFileGrep::SetDateTime(int index, TZYKDateTime* value) {
  if (index < 0 || index >= 6 || !value) return;
  dates_[index]->Assign(value);
}

void TZYKFileGrep::SetThreadPriority(TThreadPriority value) {
  if (value == threadPriority_) return;
  threadPriority_ = value;
  if (thread_) thread_->SetPriority(value);
}

TDateTime TZYKFileGrep::LookForDate(int index) const {
  if (index < 0 || index >= 6) return 0;
  return lookForDates_.Contains(static_cast<TZYKLookFor>(index)) ? dates_[index]->DateTime() : 0.0;
}

int TZYKFileGrep::ListingAttributes() const {
  if (attributes_.Contains(fmAnyfile)) return faAnyFile;
  int attr = 0;
  if (attributes_.Contains(fmReadOnly)) attr += faReadOnly;
  if (attributes_.Contains(fmArchive)) attr += faArchive;
  if (attributes_.Contains(fmSystem)) attr += faSysFile;
  if (attributes_.Contains(fmHidden)) attr += faHidden;
  return attr;
}

bool TZYKFileGrep::Searching() const { return thread_ || run_; }

bool TZYKFileGrep::SearchStopped() const {
  return (thread_ && thread_->Terminated()) || (Application && Application->Terminated()) || cancelled_;
}

void TZYKFileGrep::Cancel() {
  cancelled_ = true;
  if (thread_) thread_->Terminate();
}

void TZYKFileGrep::Grep() {
  if (thread_) return;
  // A Cancel given while nothing ran is not meant for this search.
  if (!run_) cancelled_ = false;
  results_->Clear();
  if (threadedSearch_) {
    auto* thread = New<TZYKSearchThread>(true, this);
    thread_ = thread;
    thread->SetPriority(threadPriority_);
    thread->Start();
    return;
  }
  GrepFiles(dirs_, fileMasks_, recurseSubDirs_, minSize_, maxSize_, dates_[0]->DateTime(), dates_[1]->DateTime(),
            dates_[2]->DateTime(), dates_[3]->DateTime(), dates_[4]->DateTime(), dates_[5]->DateTime(),
            ListingAttributes(), content_);
}

void TZYKFileGrep::RunServedSearch() {
  GrepFiles(dirs_, fileMasks_, recurseSubDirs_, minSize_, maxSize_, LookForDate(0), LookForDate(1), LookForDate(2),
            LookForDate(3), LookForDate(4), LookForDate(5), ListingAttributes(), content_);
}

void TZYKFileGrep::GrepFiles(const std::string& dirs, const std::string& masks, bool recurse, int32_t minSize,
                             int32_t maxSize, TDateTime createdAfter, TDateTime createdBefore, TDateTime accessedAfter,
                             TDateTime accessedBefore, TDateTime modifiedAfter, TDateTime modifiedBefore, int attr,
                             const std::string& content) {
  file_search::SearchRun run(*this);
  run.recurse = recurse;
  run.minSize = minSize;
  run.maxSize = maxSize;
  const TDateTime dates[6] = {createdAfter,   createdBefore, accessedAfter,
                              accessedBefore, modifiedAfter, modifiedBefore};
  run.SetDates(dates, lookForDates_);
  run.attr = attr;
  run.content = content;
  run.SetMasks(masks);
  run.outer = run_;
  run_ = &run;
  run.SearchList(dirs);
  if (run.destroyed) return;
  run_ = run.outer;
  if (!run_) EndListBatch();
  if (thread_) {
    if (!thread_->Terminated()) thread_->Terminate();
    thread_ = nullptr;  // the worker frees itself once this call returns
  }
  const bool cancelled = cancelled_;
  {
    Weak<TZYKFileGrep> self(this);
    if (!cancelled) {
      if (OnFinished) OnFinished(this);
    } else if (OnCancel) {
      OnCancel(this);
    }
    if (!self) return;
  }
  cancelled_ = false;
}

}  // namespace zyk
