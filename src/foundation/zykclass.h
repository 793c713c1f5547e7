// Change-notifying value objects and components, and the one-instance rule.
#pragma once

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/base/strings.h>
