// Keeps a program to one running instance: placed on the main form, a later start raises the first one
// (optionally after a message, or as the program's handler decides) and ends at once.
#pragma once

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

ZYK_ENUM(TZYKOneInstanceMode, oiActivateOnly, oiDefaultMessage, oiCustom)

class TZYKOneInstance : public TZYKComponent {
  ZYK_CLASS(TZYKOneInstance, TZYKComponent)

 public:
  /// Refuses a second one in the process (at design time too).
  void Create(TComponent* owner) override;
  /// In a later start of the program at run time: raises the first one as Mode says, then ends the process.
  void Loaded() override;

  bool Enabled = true;
  TZYKOneInstanceMode Mode = oiActivateOnly;
  TNotifyEvent OnCustom;

 protected:
  void Destroy() override;

 private:
  bool counted_ = false;
};

/// How a later start ends once the first instance was raised: the application is told to terminate and the process
/// ends with exit code 0. Tests put their own in to stay alive.
using TZYKInstanceExit = void (*)();
extern TZYKInstanceExit ZYKInstanceExit;

}  // namespace zyk
