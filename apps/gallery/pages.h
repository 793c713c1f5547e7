// What the page files cannot say: the pictures the pages show and the timers that keep them moving.
#pragma once

#include <string_view>

#include <zyk/platform/vcl/forms/form.h>

namespace zyk::gallery {

/// Gives the page named `name` (its file's name) its pictures and its life.
void WirePage(std::string_view name, TForm& page);

}  // namespace zyk::gallery
