/*
 * Splits start-up in two: the unit's initialiser prepares texts and pictures, and Register then
 * fills the palette.
 */
#include <zyk/design/registration/register.h>

#include <zyk/design/editors/verb_captions.h>
#include <zyk/design/palette/palette_pictures.h>
#include <zyk/design/settings/design_strings.h>

namespace zyk {

void Register() {
  RegisterStandardPage();
  RegisterExtendedPage();
  RegisterEditPage();
  RegisterDialogPage();
  RegisterSystemPage();
  RegisterMultimediaPage();
  RegisterDatabasePage();
  RegisterEditors();
}

namespace {

void InitDesignModule() {
  RegisterStringTable(zykpecst::DesignStrings());
  RegisterPalettePictures();
}

}  // namespace

// It has no finaliser of its own; the captions are freed by VerbCaptionsUnit, which it lists.
const TUnit DesignModuleUnit{"design_module", &InitDesignModule, nullptr, {&VerbCaptionsUnit}};

}  // namespace zyk
