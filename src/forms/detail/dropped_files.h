// The report of a file drop that the form add-on and the drop component give alike.
#pragma once

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/base/strings.h>
#include <zyk/platform/user/messages/dropped_files.h>

namespace zyk::forms {

/// Reads every dropped name, whatever its length, in the letter case asked for, and the drop point, fires
/// `handler` with the count of the list, and releases the drop, also when the handler raises. A drop of no
/// files is only released.
void ReportDroppedFiles(win::HDROP drop, TZYKCharCase charCase, TObject* sender, const TZYKFMDragDropEvent& handler);

}  // namespace zyk::forms
