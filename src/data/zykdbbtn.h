// The navigator actions and the bookmark container.
#pragma once

#include <zyk/data/bookmarks/bookmark_container.h>
#include <zyk/data/navigation/nav_actions.h>
