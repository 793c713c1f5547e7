#include <zyk/forms/system/one_instance.h>

#include <cstdlib>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/windows/positioning.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

/// The live one-instance components of the process.
uint8_t instances = 0;

void EndProcess() {
  if (Application) Application->Terminate();
  std::exit(0);  // at once: the rest of the form is not loaded and the loop never runs
}

}  // namespace

TZYKInstanceExit ZYKInstanceExit = &EndProcess;

ZYK_CLASS_DEFINITION(TZYKOneInstance)
void TZYKOneInstance::Describe(ClassBuilder<TZYKOneInstance>& c) {
  c.Property("About", &TZYKOneInstance::about_).NotStored();
  c.Published("Enabled", &TZYKOneInstance::Enabled).Default(true);
  c.Published("Mode", &TZYKOneInstance::Mode).Default(oiActivateOnly);
  c.Published("OnCustom", &TZYKOneInstance::OnCustom);
}

void TZYKOneInstance::Create(TComponent* owner) {
  Inherited::Create(owner);
  // The design environment is one process too: a second one is refused there even on another form.
  if (instances >= 1) throw ZYKEOneInstError(ClassName(), 1);
  ++instances;
  counted_ = true;
  Enabled = true;
  Mode = oiActivateOnly;
}

void TZYKOneInstance::Destroy() {
  if (counted_) --instances;
  counted_ = false;
  Inherited::Destroy();
}

void TZYKOneInstance::Loaded() {
  Inherited::Loaded();
  if (ComponentState().Contains(csDesigning) || !Enabled || !ZYKApplication || !ZYKApplication->PrevInstance()) return;
  switch (Mode) {
    case oiActivateOnly:
      ZYKActivatePrevInstance();
      break;
    case oiDefaultMessage: {
      const std::string title = Application ? Application->Title() : std::string();
      MessageDlg("\"" + title + "\" " + LoadResString(IDS_ALREADYSTARTED), mtInformation, TMsgDlgButtons{mbOK}, 0);
      ZYKActivatePrevInstance();
      break;
    }
    case oiCustom:
      if (OnCustom) {
        OnCustom(this);
      } else {
        ZYKActivatePrevInstance();
      }
      break;
  }
  ZYKInstanceExit();
}

}  // namespace zyk
