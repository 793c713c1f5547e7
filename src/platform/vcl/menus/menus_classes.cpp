/*
 * Hands the main menu, pop-up menu and item classes to registration by name.
 */
#include <zyk/platform/vcl/menus/menus_classes.h>

#include <zyk/platform/vcl/menus/menu_item.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

const TUnit MenusClassesUnit{"menus_classes", &RegisterClasses<TMainMenu, TPopupMenu, TMenuItem>, nullptr, {}};

}  // namespace zyk
