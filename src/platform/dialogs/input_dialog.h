// Input dialogs: a prompt and one line of text to type, confirmed or cancelled.
#pragma once

#include <string>
#include <string_view>

namespace zyk {

/// Shows the prompt with `value` to edit; true and the typed text in `value` when confirmed, false and
/// `value` unchanged when cancelled (Esc, the close box or Cancel).
bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value);
/// The typed text, or `defaultValue` when cancelled.
std::string InputBox(std::string_view caption, std::string_view prompt, std::string_view defaultValue);

}  // namespace zyk
