#include "app/standard_palette.h"

#include <zyk/platform/ide/registration.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/panel.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

namespace zyk::designer {

void RegisterStandardPalette() {
  RegisterComponents("Standard", {TLabel::StaticClass(), TButton::StaticClass(), TPanel::StaticClass()});
  RegisterComponents("System", {TTimer::StaticClass()});
}

}  // namespace zyk::designer
