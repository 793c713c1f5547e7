// Form files in the designer: read in either form, with what cannot be read left out and told; written through a
// temporary file and a rename, so that a failed save keeps the file that was there.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace zyk::designer {

class FormDesigner;

/// Reads a form file's bytes (text or binary) into the designer's form, which should be empty. Unknown classes
/// and properties, and values that their setters refuse, are left out: the messages of what was dropped are
/// returned. A file that cannot be read at all raises, and the form keeps nothing of it.
std::vector<std::string> ReadForm(FormDesigner& designer, std::span<const uint8_t> bytes, const std::string& source);
/// Raises what the parser finds wrong with a text form (EParserError naming the line and `source`); a binary form
/// is left to the reading.
void CheckFormText(std::span<const uint8_t> bytes, const std::string& source);

/// The form as a text form file, under the class name it was read with.
std::string FormText(FormDesigner& designer);
/// Saves the form (as text, or binary) and clears the modified mark.
void SaveFormFile(FormDesigner& designer, const std::string& fileName, bool asText);

}  // namespace zyk::designer
