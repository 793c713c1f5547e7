/*
 * Joins caption, colon, tabs, value and units into one line.
 */
#include <zyk/data/info/db_info_strings.h>

namespace zyk {

std::string ZYKDBInfoCaption(const TZYKDBInfoLine& line) {
  std::string text(line.caption);
  if (line.insertDB == 0) text += ':';
  // With insertTabs 2, insertDB 1 gives tab, colon, tab; insertDB 3 gives no colon.
  for (int k = 1; k <= line.insertTabs; ++k) {
    text += '\t';
    if (line.insertDB == k) text += ':';
  }
  if (line.insertTabs == 0 && !line.ownCaptionEmpty) text += ' ';
  text += line.value;
  text += line.units;
  return text;
}

}  // namespace zyk
