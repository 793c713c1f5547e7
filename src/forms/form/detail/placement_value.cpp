#include <zyk/forms/form/detail/placement_value.h>

#include <cstdlib>

#include <zyk/foundation/text/coded_strings.h>
#include <zyk/foundation/text/list_parsing.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/system/process/show_codes.h>

namespace zyk::forms {

std::string EncodePlacement(const win::WINDOWPLACEMENT& p) {
  const TRect& r = p.rcNormalPosition;
  return ZYKCodeInt(
      {200, static_cast<int32_t>(p.flags), static_cast<int32_t>(p.showCmd), r.Left, r.Top, r.Right, r.Bottom}, ',');
}

std::optional<win::WINDOWPLACEMENT> DecodePlacement(std::string_view text) {
  Owned<TStringList> items(New<TStringList>());
  ZYKParseToStrList(text, ',', items.Get());
  if (items->Count() != 7) return std::nullopt;
  int32_t v[7];
  for (int i = 0; i < 7; ++i)
    if (!TryStrToInt(items->Strings(i), v[i])) return std::nullopt;
  if (v[0] != 200 || v[5] < v[3] || v[6] < v[4]) return std::nullopt;
  win::WINDOWPLACEMENT p;
  p.flags = static_cast<win::UINT>(v[1]);
  p.showCmd = static_cast<win::UINT>(v[2]);
  p.rcNormalPosition = Rect(v[3], v[4], v[5], v[6]);
  return p;
}

win::WINDOWPLACEMENT MergePlacement(win::WINDOWPLACEMENT current, const win::WINDOWPLACEMENT& saved,
                                    const PlacementContext& c) {
  const bool pos = c.options.Contains(soPos), size = c.options.Contains(soSize);
  if (c.options.Contains(soState)) {
    current.flags = saved.flags;
    // Without AutoShow the placement is applied hidden and the form shows itself in its own state.
    current.showCmd = c.autoShow ? saved.showCmd : win::SW_HIDE;
  }
  if (!pos && !size) return current;
  const TRect& r = saved.rcNormalPosition;
  TRect& n = current.rcNormalPosition;
  if (pos) {
    n.Left = r.Left;
    n.Top = r.Top;
    if (!size) {
      n.Right = r.Left + c.form.Width();
      n.Bottom = r.Top + c.form.Height();
    }
  }
  if (size) {
    if (pos) {
      n.Right = r.Right;
      n.Bottom = r.Bottom;
    } else {
      n.Right = c.form.Left + r.Width();
      n.Bottom = c.form.Top + r.Height();
    }
  }
  if (n.Right > c.screen.cx) {
    n.Left = c.screen.cx - std::abs(n.Right - n.Left);
    n.Right = c.screen.cx;
  }
  if (n.Bottom > c.screen.cy) {
    n.Top = c.screen.cy - std::abs(n.Bottom - n.Top);
    n.Bottom = c.screen.cy;
  }
  // A form beyond the left or top edge altogether could never be reached again.
  if (n.Right <= 0) n = Bounds(0, n.Top, n.Width(), n.Height());
  if (n.Bottom <= 0) n = Bounds(n.Left, 0, n.Width(), n.Height());
  return current;
}

}  // namespace zyk::forms
