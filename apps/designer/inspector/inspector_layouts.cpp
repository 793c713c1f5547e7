/*
 * Registers the layout resources and the component classes they name, then builds a window's
 * components from the text of one layout.
 */
#include "inspector_layouts.h"

#include <zyk/resources/inspector_layouts.h>

#include "inspector_grid.h"

#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/comctrls/comctrls_classes.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/stdctrls_classes.h>

namespace zyk {

namespace {

void RegisterLayouts() {
  // The initialiser runs on the first call only, so later windows do not register the resources
  // and the grid class again.
  static const bool done = [] {
    resources::Registerinspector_layouts();
    RegisterClass(TInspectorGrid::StaticClass());
    return true;
  }();
  (void)done;
  // The classes the layouts name, also for a program that never initialises the whole library.
  InitializeUnit(StdCtrlsClassesUnit);
  InitializeUnit(ComCtrlsClassesUnit);
}

}  // namespace

void ReadInspectorLayout(TForm& window, const char* resource) {
  // Must come first: the lookup needs the resources registered, and the text reader needs the
  // classes.
  RegisterLayouts();
  const std::span<const uint8_t> text = LoadResource(resource, RT_RCDATA);
  TextToComponent(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), &window, resource);
}

}  // namespace zyk
