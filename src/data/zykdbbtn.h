// The navigator actions, the navigator, the navigator speed button and the bookmark container.
#pragma once

#include <zyk/data/bookmarks/bookmark_container.h>
#include <zyk/data/navigation/db_speed_button.h>
#include <zyk/data/navigation/nav_actions.h>
#include <zyk/data/navigator/db_navigator.h>
