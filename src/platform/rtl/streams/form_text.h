// The text form of form files, convertible to and from the binary one without loss:
//
//   object Form1: TForm1
//     Caption = 'Hello'#13#10'world'
//     Font.Style = [fsBold]
//     Items = <
//       item
//         Width = 40
//       end>
//     Data = {0A0B0C}
//     OnClick = Form1Click
//     object Button1: TButton
//     end
//   end
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

/// Where each property and component of a converted text starts: binary offset, text line.
using FormLineMap = std::vector<std::pair<int64_t, int>>;

/// Converts one binary form (from the stream's position) into text. Raises EReadError.
void ObjectBinaryToText(TStream& input, TStream& output);
/// Converts a text form into binary. Raises EParserError naming the line.
void ObjectTextToBinary(TStream& input, TStream& output, FormLineMap* lines = nullptr);

/// The text form of a component and all below it.
std::string ComponentToText(TComponent* root);
/// Reads a text form into `root` (or a new component of the stored class). Errors name `source` (the file or
/// resource the text came from), when given, and the line.
TComponent* TextToComponent(std::string_view text, TComponent* root, std::string_view source = {});

/// True when the bytes begin a binary form.
bool IsBinaryForm(std::span<const uint8_t> bytes);
/// Reads a form file's bytes in either form, as TextToComponent does a text.
TComponent* ReadComponentBytes(std::span<const uint8_t> bytes, TComponent* root, std::string_view source = {});
/// Loads a form file in either form. Errors name the file.
TComponent* LoadComponentFile(const std::string& fileName, TComponent* root);
/// Saves a form file through a temporary file and a rename: a failed write leaves the old one.
void SaveComponentFile(const std::string& fileName, TComponent* root, bool asText);

}  // namespace zyk
