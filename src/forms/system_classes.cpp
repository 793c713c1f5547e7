/*
 * Publishes one unit record whose routine registers the system component classes in a single call,
 * so that streaming can find them by name.
 */
#include <zyk/forms/system_classes.h>

#include <zyk/forms/dates/date_time.h>
#include <zyk/forms/designing/hide_non_vc.h>
#include <zyk/forms/files/file_ctrl.h>
#include <zyk/forms/hints/bevel_hint.h>
#include <zyk/forms/hints/shape_hint.h>
#include <zyk/forms/hints/shape_hint_window.h>
#include <zyk/forms/hotkeys/global_hot_key.h>
#include <zyk/forms/mouse/mouse_ctrl.h>
#include <zyk/forms/mru/mru_list.h>
#include <zyk/forms/process/starter.h>
#include <zyk/forms/search/file_grep.h>
#include <zyk/forms/system/application_ctrl.h>
#include <zyk/forms/system/one_instance.h>
#include <zyk/forms/system/sys_info.h>
#include <zyk/forms/timing/stop_watch.h>
#include <zyk/forms/tray/tray_icon.h>
#include <zyk/forms/version/version_info.h>

namespace zyk {

namespace {

void RegisterSystemComponents() {
  // A component added to this unit needs its class in this list as well as its include above.
  RegisterClasses<TZYKApplicationCtrl, TZYKMRUList, TZYKMRUItem, TZYKOneInstance, TZYKHint, TZYKHintWindow,
                  TZYKStopWatch, TZYKDateTime, TZYKShapeHint, TZYKMessageHint, TZYKShapeHintWindow, TZYKSysInfo,
                  TZYKStarter, TZYKGlobalHotKey, TZYKTrayIcon, TZYKFileGrep, TZYKVersionInfo, TZYKFileCtrl,
                  TZYKMouseFencer, TZYKMousePositioner, TZYKHideNonVC>();
}

}  // namespace

// The extern declaration in the included header gives this const object external linkage; without
// it the name would be local to this file.
const TUnit SystemClassesUnit{"system_classes", &RegisterSystemComponents, nullptr, {}};

}  // namespace zyk
