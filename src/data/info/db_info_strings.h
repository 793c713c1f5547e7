// The texts of the data set information labels: the standard captions of the facts they show and the words of
// the values, and how a label's line is put together from them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/resources/string_table.h>

namespace zyk {

inline constexpr ResString IDS_INACTIVE{65394, "inactive"};
inline constexpr ResString IDS_BROWSING{65395, "browsing"};
inline constexpr ResString IDS_EDITING{65396, "editing"};
inline constexpr ResString IDS_INSERTING{65397, "inserting"};
inline constexpr ResString IDS_CALCULATING{65398, "calculating fields"};
inline constexpr ResString IDS_SETKEY{65399, "setting key"};
inline constexpr ResString IDS_FILTER{65400, "filter"};
inline constexpr ResString IDS_RECORDS{65401, "Records"};
inline constexpr ResString IDS_CURRENTRECORD{65402, "Current record"};
inline constexpr ResString IDS_CURRENTALL{65403, "Current/All"};
inline constexpr ResString IDS_STATE{65404, "State"};
inline constexpr ResString IDS_RECORDSIZE{65405, "Recordsize"};
inline constexpr ResString IDS_FIELDS{65406, "Fields"};
inline constexpr ResString IDS_MODIFIED{65407, "Modified"};
inline constexpr ResString IDS_READONLY{65376, "ReadOnly"};
inline constexpr ResString IDS_NOTAVAILABLE{65377, "n/a"};
inline constexpr ResString IDS_YES{65378, "yes"};
inline constexpr ResString IDS_NO{65379, "no"};

/// The parts of an information label's line.
struct TZYKDBInfoLine {
  /// The standard caption or the label's own.
  std::string_view caption;
  /// Whether the label's own Caption property is empty, also while the standard caption shows.
  bool ownCaptionEmpty = true;
  /// -1 no colon, 0 a colon right after the caption, k a colon right after the k-th tab.
  int8_t insertDB = -1;
  /// Tab characters between caption and value; with 0, a space when the own Caption is not empty.
  int8_t insertTabs = 1;
  std::string_view value;
  /// Written directly after the value.
  std::string_view units;
};

/// The line an information label shows.
std::string ZYKDBInfoCaption(const TZYKDBInfoLine& line);

}  // namespace zyk
