// Properties: named handles kept on a window; names match without regard to case.
#include <strings.h>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::win {

using namespace zyk::user;

// Names are searched one by one, and a match in any case has its value replaced in place, so a
// window holds a name once at most: "Icon" then "ICON" leaves one entry, still spelled "Icon".
BOOL SetProp(HWND hwnd, const char* name, HANDLE data) {
  Window* w = Find(hwnd);
  if (!w || !name) return FALSE;
  for (auto& [key, value] : w->props)
    if (strcasecmp(key.c_str(), name) == 0) {
      value = data;
      return TRUE;
    }
  w->props.emplace_back(name, data);
  return TRUE;
}

// A stored 0 and a name that is not there give the same answer.
HANDLE GetProp(HWND hwnd, const char* name) {
  Window* w = Find(hwnd);
  if (!w || !name) return 0;
  for (auto& [key, value] : w->props)
    if (strcasecmp(key.c_str(), name) == 0) return value;
  return 0;
}

HANDLE RemoveProp(HWND hwnd, const char* name) {
  Window* w = Find(hwnd);
  if (!w || !name) return 0;
  for (auto it = w->props.begin(); it != w->props.end(); ++it)
    if (strcasecmp(it->first.c_str(), name) == 0) {
      // Taken out before the erase, which ends the iterator's life.
      HANDLE value = it->second;
      w->props.erase(it);
      return value;
    }
  return 0;
}

}  // namespace zyk::win
