// The library's application object (with its timer pool) for the length of one test: its unit initialised when it
// is not, and finalised again at the end, so that the next test finds the unit and the object gone together.
// Declare it after the TestUi, so that it goes before the display.
#pragma once

#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/units.h>

namespace zyk {

class LibraryApplication {
 public:
  LibraryApplication() {
    if (UnitInitialized(ZYKClassUnit)) return;
    InitializeUnit(ZYKClassUnit);
    owned_ = true;
  }
  ~LibraryApplication() {
    if (owned_) FinalizeUnits();
  }
  LibraryApplication(const LibraryApplication&) = delete;
  LibraryApplication& operator=(const LibraryApplication&) = delete;

  TZYKApplication* operator->() const { return ZYKApplication; }

 private:
  bool owned_ = false;
};

}  // namespace zyk
