#include <zyk/controls/base/pool_timer.h>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/rtl/units.h>

namespace zyk {

void TZYKPoolTimer::Activate(uint16_t interval, TNotifyEvent handler) {
  if (!ident_) {
    InitializeUnit(ZYKClassUnit);  // the application object keeps the pool
    if (ZYKApplication) ident_ = ZYKApplication->AddTimer(interval, std::move(handler));
    if (!ident_) throw EOutOfResources(LoadResString(SNoTimers));
  }
  if (TZYKTimerItem* item = ZYKApplication->GetTimer(ident_)) item->SetEnabled(true);
}

void TZYKPoolTimer::Deactivate() {
  if (!ident_ || !ZYKApplication) return;
  TZYKTimerItem* item = ZYKApplication->GetTimer(ident_);
  if (!item) return;  // the pool no longer holds it
  const uint16_t ident = ident_;
  ident_ = 0;
  item->SetEnabled(false);
  item->OnTimer = nullptr;
  ZYKApplication->RemoveTimer(ident);
}

}  // namespace zyk
