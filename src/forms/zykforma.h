// The form add-ons.
#pragma once

#include <zyk/forms/form/zyk_form.h>
