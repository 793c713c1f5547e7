#include <zyk/library/init.h>

#include <zyk/controls/controls_classes.h>
#include <zyk/data/data_classes.h>
#include <zyk/edit/edit_classes.h>
#include <zyk/extended/extended_classes.h>
#include <zyk/forms/dialog_classes.h>
#include <zyk/forms/form_add_ons_classes.h>
#include <zyk/forms/system_classes.h>
#include <zyk/foundation/foundation_classes.h>
#include <zyk/platform/db/db_classes.h>
#include <zyk/platform/dialogs/dialogs_classes.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/comctrls/comctrls_classes.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/forms_classes.h>
#include <zyk/platform/vcl/graphics/graphics_classes.h>
#include <zyk/platform/vcl/menus/menus_classes.h>
#include <zyk/platform/vcl/stdctrls/stdctrls_classes.h>

namespace zyk {

namespace {

// The one order of the library's units: a room's after the rooms it stands on.
// clang-format off
const TUnit* const kLibraryUnits[] = {
    &GraphicsClassesUnit, &MenusClassesUnit,      &FormsClassesUnit,    &StdCtrlsClassesUnit, &ComCtrlsClassesUnit,
    &DialogsClassesUnit,  &FoundationClassesUnit, &ControlsClassesUnit, &ExtendedClassesUnit, &FormAddOnsClassesUnit,
    &DialogComponentsClassesUnit, &SystemClassesUnit, &EditClassesUnit, &DBClassesUnit, &DataClassesUnit,
};
// clang-format on

}  // namespace

void InitLibrary() {
  InitApplication();
  for (const TUnit* unit : kLibraryUnits) InitializeUnit(*unit);
}

void DoneLibrary() {
  FinalizeUnits();
  DoneApplication();
}

}  // namespace zyk
