/*
 * Defines the unit record through which the foundation's component classes are registered,
 * containers and their item classes alike.
 */
#include <zyk/foundation/foundation_classes.h>

#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/image_list_item.h>
#include <zyk/foundation/containers/string_list.h>
#include <zyk/foundation/containers/wave_list.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/foundation/timing/timer_pool.h>

namespace zyk {

// The template arguments are the whole registration list, so a new container class that form files
// should name has to be added here together with its item class.
const TUnit FoundationClassesUnit{
    "foundation_classes",
    &RegisterClasses<TZYKContainerCtrl, TZYKBitmapList, TZYKImageList, TZYKStringList, TZYKWaveList, TZYKBitmapListItem,
                     TZYKImageListItem, TZYKStringListItem, TZYKWaveListItem, TZYKTimerPool, TZYKIniCtrl,
                     TZYKFormShape>,
    nullptr,
    {}};

}  // namespace zyk
