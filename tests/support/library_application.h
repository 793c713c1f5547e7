// The library's application object (with its timer pool) for the length of one test: made on the test's display
// when none is there, freed again at the end. Declare it after the TestUi, so that it goes before the display.
#pragma once

#include <zyk/foundation/application/application.h>

namespace zyk {

class LibraryApplication {
 public:
  LibraryApplication() {
    if (ZYKApplication) return;
    ZYKApplication = New<TZYKApplication>(nullptr);
    owned_ = true;
  }
  ~LibraryApplication() {
    if (!owned_ || !ZYKApplication) return;
    ZYKApplication->Free();
    ZYKApplication = nullptr;
  }
  LibraryApplication(const LibraryApplication&) = delete;
  LibraryApplication& operator=(const LibraryApplication&) = delete;

  TZYKApplication* operator->() const { return ZYKApplication; }

 private:
  bool owned_ = false;
};

}  // namespace zyk
