// The page of multimedia components.
#include <zyk/design/registration/register.h>

#include <zyk/design/registration/page_names.h>
#include <zyk/platform/ide/registration.h>

#include <zyk/controls/buttons/mm_button.h>
#include <zyk/controls/buttons/three_d_button.h>
#include <zyk/controls/sound/wave_comp.h>
#include <zyk/controls/timers/hi_timer.h>
#include <zyk/extended/shapes/shape_button.h>
#include <zyk/extended/shapes/shape_control.h>

namespace zyk {

// Runs sixth in Register, after the system page. The two shape classes stand at the end of the
// list, apart from the shape button. The data-aware TZYKDBShapeControl is not listed here; it goes
// on the database page.
void RegisterMultimediaPage() {
  // clang-format off
  RegisterComponents(CTRL_MULTIMEDIA, {
      TZYKMMButton::StaticClass(),
      TZYKShapeButton::StaticClass(),
      TZYK3DEffectButton::StaticClass(),
      TZYKHiTimer::StaticClass(),
      TZYKWaveComp::StaticClass(),
      TZYKShapeControl::StaticClass(),
      TZYKRepeatedShape::StaticClass(),
  });
  // clang-format on
}

}  // namespace zyk
