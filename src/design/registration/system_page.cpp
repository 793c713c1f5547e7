// The page of system components.
#include <zyk/design/registration/register.h>

#include <zyk/design/registration/page_names.h>
#include <zyk/platform/ide/registration.h>

#include <zyk/forms/designing/hide_non_vc.h>
#include <zyk/forms/files/file_ctrl.h>
#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/forms/hints/bevel_hint.h>
#include <zyk/forms/hints/shape_hint.h>
#include <zyk/forms/hooks/fm_drop.h>
#include <zyk/forms/hotkeys/global_hot_key.h>
#include <zyk/forms/mouse/mouse_ctrl.h>
#include <zyk/forms/mru/mru_list.h>
#include <zyk/forms/process/starter.h>
#include <zyk/forms/search/file_grep.h>
#include <zyk/forms/shadow/form_shadow.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/forms/sysmenu/sys_menu.h>
#include <zyk/forms/system/application_ctrl.h>
#include <zyk/forms/system/one_instance.h>
#include <zyk/forms/system/sys_info.h>
#include <zyk/forms/timing/stop_watch.h>
#include <zyk/forms/tray/tray_icon.h>
#include <zyk/forms/version/version_info.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/foundation/timing/timer_pool.h>

namespace zyk {

void RegisterSystemPage() {
  // clang-format off
  RegisterComponents(CTRL_SYSTEM, {
      TZYKApplicationCtrl::StaticClass(),
      TZYKTimerPool::StaticClass(),
      TZYKIniCtrl::StaticClass(),
      TZYKForm::StaticClass(),
      TZYKBack::StaticClass(),
      TZYKFormFill::StaticClass(),
      TZYKFormShape::StaticClass(),
      TZYKFormShadow::StaticClass(),
      TZYKFormStyler::StaticClass(),
      TZYKSysMenu::StaticClass(),
      TZYKMRUList::StaticClass(),
      TZYKOneInstance::StaticClass(),
      TZYKSysInfo::StaticClass(),
      TZYKHint::StaticClass(),
      TZYKShapeHint::StaticClass(),
      TZYKMessageHint::StaticClass(),
      TZYKFMDrop::StaticClass(),
      TZYKTrayIcon::StaticClass(),
      TZYKGlobalHotKey::StaticClass(),
      TZYKHideNonVC::StaticClass(),
      TZYKMousePositioner::StaticClass(),
      TZYKMouseFencer::StaticClass(),
      TZYKStarter::StaticClass(),
      TZYKStopWatch::StaticClass(),
      TZYKVersionInfo::StaticClass(),
      TZYKFileCtrl::StaticClass(),
      TZYKFileGrep::StaticClass(),
  });
  // clang-format on
}

}  // namespace zyk
