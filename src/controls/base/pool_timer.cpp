#include <zyk/controls/base/pool_timer.h>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/rtl/units.h>

namespace zyk {

void TZYKPoolTimer::Take(uint16_t interval, TNotifyEvent handler) {
  if (!TryTake(interval, std::move(handler))) throw EOutOfResources(LoadResString(SNoTimers));
}

bool TZYKPoolTimer::TryTake(uint16_t interval, TNotifyEvent handler) {
  if (ident_) return true;
  // The application object keeps the pool; the unit makes one only where none stands (a program may have made its
  // own), so that the unit never counts as holding an object that its maker has freed since.
  if (!ZYKApplication) InitializeUnit(ZYKClassUnit);
  if (ZYKApplication) ident_ = ZYKApplication->AddTimer(interval, std::move(handler));
  if (!ident_) return false;
  Switch(false);
  return true;
}

void TZYKPoolTimer::Activate(uint16_t interval, TNotifyEvent handler) {
  Take(interval, std::move(handler));
  Switch(true);
}

void TZYKPoolTimer::Switch(bool on, uint16_t interval) {
  TZYKTimerItem* item = Item();
  if (!item) return;
  if (interval != 0) item->SetInterval(interval);
  item->SetEnabled(on);
}

TZYKTimerItem* TZYKPoolTimer::Item() const {
  return ident_ && ZYKApplication ? ZYKApplication->GetTimer(ident_) : nullptr;
}

void TZYKPoolTimer::Deactivate() {
  TZYKTimerItem* item = Item();
  const uint16_t ident = ident_;
  ident_ = 0;
  if (!item) return;  // the pool no longer holds it
  item->SetEnabled(false);
  item->OnTimer = nullptr;
  ZYKApplication->RemoveTimer(ident);
}

}  // namespace zyk
