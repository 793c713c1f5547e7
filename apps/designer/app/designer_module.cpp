#include "app/designer_module.h"

#include <zyk/platform/ide/ide_classes.h>
#include <zyk/platform/ide/registration.h>

#ifdef ZYK_DESIGNER_LIBRARY_MODULE
#include <zyk/design/registration/register.h>
#else
#include "app/standard_palette.h"
#endif

namespace zyk::designer {

void LoadLibraryDesignModule() {
  InitializeUnit(IdeClassesUnit);  // the host's own property editors, which the module's may replace
#ifdef ZYK_DESIGNER_LIBRARY_MODULE
  InitializeUnit(DesignModuleUnit);  // the texts, verb captions and palette pictures the registration uses
  LoadDesignModule(kLibraryModule, &zyk::Register);
#else
  LoadDesignModule(kLibraryModule, &RegisterStandardPalette);
#endif
}

void UnloadLibraryDesignModule() { UnloadDesignModule(kLibraryModule); }

}  // namespace zyk::designer
