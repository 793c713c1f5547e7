// The small dialogs behind the host's editors of pictures and string lists.
#pragma once

namespace zyk {
class TPicture;
class TStrings;
}  // namespace zyk

namespace zyk::detail {

/// Shows the picture, with buttons that load a picture file and clear it; true when the user confirmed, and
/// `picture` then holds what the dialog showed.
bool RunPictureDialog(TPicture& picture);
/// Shows the lines in a memo; true when the user confirmed, and `lines` then holds the memo's lines.
bool RunStringsDialog(TStrings& lines, const char* caption);

}  // namespace zyk::detail
