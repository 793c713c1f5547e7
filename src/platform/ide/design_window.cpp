#include <zyk/platform/ide/design_window.h>

#include <algorithm>
#include <vector>

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

std::vector<TDesignWindow*>& Windows() {
  static std::vector<TDesignWindow*> windows;
  return windows;
}

}  // namespace

ZYK_CLASS_DEFINITION(TDesignWindow)
void TDesignWindow::Describe(ClassBuilder<TDesignWindow>&) {}

void TDesignWindow::Create(TComponent* owner) { Inherited::Create(owner); }

void TDesignWindow::AfterConstruction() {
  Windows().push_back(this);
  Inherited::AfterConstruction();
}

void TDesignWindow::Destroy() {
  std::erase(Windows(), this);
  selection_.Reset();
  Inherited::Destroy();
}

void TDesignWindow::SetSelection(Owned<TComponentList> list) {
  // Kept until the next selection, so that SelectionChanged can recognise this very list.
  selection_ = std::move(list);
  if (designer_ && selection_) designer_->SetSelections(*selection_);
}

void ForEachDesignWindow(FunctionRef<void(TDesignWindow& window)> visit) {
  // A window may free itself, or open another, inside the visit: walk a copy, skipping those gone meanwhile.
  std::vector<Weak<TDesignWindow>> windows(Windows().begin(), Windows().end());
  for (const Weak<TDesignWindow>& window : windows)
    if (TDesignWindow* w = window.Get(); w && std::ranges::find(Windows(), w) != Windows().end()) visit(*w);
}

}  // namespace zyk
