// The message box and the message routines that show through it.
#pragma once

#include <zyk/forms/messages/message_box.h>
#include <zyk/forms/messages/message_functions.h>
