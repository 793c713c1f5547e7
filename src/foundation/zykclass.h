// Change-notifying value objects and components, the one-instance rule, and the application object.
#pragma once

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/base/strings.h>
