#include <zyk/platform/dialogs/detail/dialog_layout.h>

#include <zyk/resources/dialog_layouts.h>

#include <zyk/platform/dialogs/dialogs_classes.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk {

namespace {

void RegisterLayouts() {
  static const bool done = [] {
    resources::Registerdialog_layouts();
    return true;
  }();
  (void)done;
  // The classes the layouts name, also for a program that never initialises the whole library.
  InitializeUnit(DialogsClassesUnit);
}

}  // namespace

void ReadDialogLayout(TForm& form, const char* resource) {
  RegisterLayouts();
  const std::span<const uint8_t> text = LoadResource(resource, RT_RCDATA);
  TextToComponent(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), &form);
}

}  // namespace zyk
