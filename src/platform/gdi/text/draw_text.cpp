#include <zyk/platform/gdi/text/draw_text.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/detail/text_layout.h>
#include <zyk/platform/gdi/text/text.h>

namespace zyk::gdi::detail {

namespace {

/// One line to draw: its characters after prefixes and tabs, and which character the prefix underlines.
struct Line {
  std::u32string text;
  int underline = -1;
  int width = 0;
};

/// Splits at CR LF, LF CR, CR and LF, each one break.
std::vector<std::u32string> SplitLines(std::u32string text) {
  std::vector<std::u32string> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c != '\r' && c != '\n') continue;
    out.push_back(text.substr(start, i - start));
    if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
    start = i + 1;
  }
  out.push_back(start == 0 ? std::move(text) : text.substr(start));  // one line: the text itself
  return out;
}

/// Removes "&" marks ("&&" is one "&") and tells which character the last single "&" marked.
std::u32string StripPrefix(const std::u32string& text, int& marked) {
  std::u32string out;
  out.reserve(text.size());
  marked = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&') marked = static_cast<int>(out.size());
    } else if (text[i] == '&') {
      continue;  // a trailing lone "&" shows nothing
    }
    out.push_back(text[i]);
  }
  return out;
}

class Layout {
 public:
  Layout(DCObject& dc, win::UINT format, int tabLength, int maxWidth)
      : dc_(dc), face_(FaceOf(dc)), format_(format), maxWidth_(maxWidth) {
    tabWidth_ = std::max(1, tabLength) * face_.metrics.tmAveCharWidth;
  }

  /// Width of a piece that starts at x (tabs reach the next stop).
  int Width(std::u32string_view s, int x = 0) {
    int w = 0;
    for (char32_t c : s) {
      if (c == '\t' && (format_ & win::DT_EXPANDTABS)) {
        const int at = x + w;
        w += tabWidth_ - (at % tabWidth_ + tabWidth_) % tabWidth_;
      } else if (c >= 0x20 || c == '\t') {
        w += Advance(dc_, face_, c);
      }
    }
    return w;
  }

  /// Breaks one logical line into lines no wider than the rectangle, at spaces (and inside words with
  /// DT_EDITCONTROL).
  void Wrap(std::u32string text, std::vector<std::u32string>& out) {
    if (!(format_ & win::DT_WORDBREAK) || (format_ & win::DT_SINGLELINE)) {
      out.push_back(std::move(text));
      return;
    }
    size_t start = 0;
    while (true) {
      size_t end = start, lastBreak = std::u32string::npos;
      int w = 0;
      while (end < text.size()) {
        const int cw = Width(std::u32string_view(&text[end], 1), w);
        if (w + cw > maxWidth_ && end > start && text[end] != ' ') break;
        if (text[end] == ' ' || text[end] == '\t') lastBreak = end;
        w += cw;
        ++end;
      }
      if (end >= text.size()) {
        out.push_back(text.substr(start));
        return;
      }
      size_t cut;
      size_t next;
      if (lastBreak != std::u32string::npos && lastBreak >= start) {
        cut = lastBreak;
        next = lastBreak + 1;
      } else if (format_ & win::DT_EDITCONTROL) {
        cut = next = end;
      } else {
        // A word wider than the rectangle stays whole.
        cut = end;
        while (cut < text.size() && text[cut] != ' ') ++cut;
        next = cut < text.size() ? cut + 1 : cut;
      }
      out.push_back(text.substr(start, cut - start));
      while (next < text.size() && text[next] == ' ' && !(format_ & win::DT_EDITCONTROL)) ++next;
      if (next >= text.size()) return;
      start = next;
    }
  }

  /// Shortens with "..." at the end, or in the middle keeping the last path part.
  std::u32string Ellipsis(const std::u32string& text, int& underline) {
    if (Width(text) <= maxWidth_) return text;
    const std::u32string dots = U"...";
    if (format_ & win::DT_PATH_ELLIPSIS) {
      const size_t slash = text.find_last_of(U"\\/");
      if (slash != std::u32string::npos && slash > 0) {
        const std::u32string tail = text.substr(slash);
        std::u32string head = text.substr(0, slash);
        while (!head.empty() && Width(head + dots + tail) > maxWidth_) head.pop_back();
        if (!head.empty() || Width(dots + tail) <= maxWidth_) {
          if (underline >= static_cast<int>(head.size())) underline = -1;
          return head + dots + tail;
        }
      }
    }
    std::u32string head = text;
    while (!head.empty() && Width(head + dots) > maxWidth_) head.pop_back();
    if (underline >= static_cast<int>(head.size())) underline = -1;
    return head + dots;
  }

  int TabWidth() const { return tabWidth_; }

 private:
  DCObject& dc_;
  FontFace& face_;  ///< of the font selected, which stays for the whole call
  win::UINT format_;
  int maxWidth_;
  int tabWidth_ = 8;
};

/// Characters with tabs turned into their advances, for drawing piece by piece; the line's text is changed to what
/// shows.
void DrawExpanded(DCObject& dc, Layout& layout, int64_t x, int64_t y, Line& line, bool expandTabs, const TRect* clip,
                  bool prefixOnly, bool hidePrefix) {
  LineStyle style;
  style.opaque = dc.state.bkMode == win::OPAQUE && !prefixOnly;
  style.clip = clip;
  std::vector<int> adv = Advances(dc, line.text);
  int pos = 0;
  std::u32string& shown = line.text;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == '\t') {
      adv[i] = expandTabs ? layout.Width(U"\t", pos) : 0;
      shown[i] = ' ';
      if (!expandTabs) adv[i] = 0;
    } else if (shown[i] < 0x20) {
      adv[i] = 0;
      shown[i] = 0;  // control characters show nothing
    }
    pos += adv[i];
  }
  style.dx = adv.data();
  if (!hidePrefix && line.underline >= 0) {
    style.underlineFrom = line.underline;
    style.underlineTo = line.underline + 1;
  }
  if (prefixOnly) {
    // Only the underline: the same line with no glyphs.
    std::u32string blanks(shown.size(), 0);
    DrawLine(dc, x, y, win::TA_LEFT | win::TA_TOP, blanks, style);
    return;
  }
  DrawLine(dc, x, y, win::TA_LEFT | win::TA_TOP, shown, style);
}

/// The text broken into the lines that are drawn: at line breaks unless single, wrapped, with the prefix
/// characters taken out (their underlined character kept) and ellipses put in as the format asks.
std::vector<Line> LayOutLines(Layout& layout, std::u32string all, win::UINT format) {
  std::vector<std::u32string> logical;
  if (format & win::DT_SINGLELINE) {
    std::replace_if(
        all.begin(), all.end(), [](char32_t c) { return c == '\r' || c == '\n'; }, char32_t(0));
    logical.push_back(std::move(all));
  } else {
    logical = SplitLines(std::move(all));
  }
  std::vector<Line> lines;
  std::vector<std::u32string> wrapped;
  for (std::u32string& l : logical) {
    int marked = -1;
    std::u32string plain = (format & win::DT_NOPREFIX) ? std::move(l) : StripPrefix(l, marked);
    wrapped.clear();
    layout.Wrap(std::move(plain), wrapped);
    size_t offset = 0;
    for (std::u32string& w : wrapped) {
      Line line;
      line.text = std::move(w);
      if (marked >= static_cast<int>(offset) && marked < static_cast<int>(offset + line.text.size())) {
        line.underline = marked - static_cast<int>(offset);
      }
      offset += line.text.size() + 1;
      if (format & (win::DT_END_ELLIPSIS | win::DT_PATH_ELLIPSIS | win::DT_WORD_ELLIPSIS)) {
        line.text = layout.Ellipsis(line.text, line.underline);
      }
      line.width = layout.Width(line.text);
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

/// The top of the first line: a single line may be centred or put at the bottom of the box.
int64_t FirstLineTop(const TRect& box, int lineHeight, win::UINT format) {
  if (!(format & win::DT_SINGLELINE)) return box.Top;
  if (format & win::DT_VCENTER) return box.Top + (int64_t{box.Bottom} - box.Top - lineHeight) / 2;
  if (format & win::DT_BOTTOM) return int64_t{box.Bottom} - lineHeight;
  return box.Top;
}

/// The left of a line `width` wide in a box `maxWidth` wide, as the format aligns it.
int64_t LineLeft(const TRect& box, int maxWidth, int width, win::UINT format) {
  if (format & win::DT_CENTER) return box.Left + (int64_t{maxWidth} - width) / 2;
  if (format & win::DT_RIGHT) return int64_t{box.Right} - width;
  return box.Left;
}

int Run(win::HDC h, const char* text, int length, win::RECT* rect, win::UINT format, win::DRAWTEXTPARAMS* params) {
  DCObject* dc = FindDC(h);
  if (!dc || !rect) return 0;
  std::u32string all = Decode(text, length);
  if (params) params->uiLengthDrawn = static_cast<win::UINT>(length < 0 ? (text ? std::strlen(text) : 0) : length);
  int tabLength = params ? params->iTabLength : 8;
  if (format & win::DT_TABSTOP) tabLength = (format >> 8) & 0xFF;
  if (format & win::DT_TABSTOP) format &= ~0xFF00u;
  const int leftMargin = params ? params->iLeftMargin : 0, rightMargin = params ? params->iRightMargin : 0;
  const TRect box{rect->Left + leftMargin, rect->Top, rect->Right - rightMargin, rect->Bottom};
  const int maxWidth = std::max(0, box.Right - box.Left);
  Layout layout(*dc, format, tabLength, maxWidth);
  const win::TEXTMETRIC& tm = FaceOf(*dc).metrics;
  const int lineHeight = tm.tmHeight + ((format & win::DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  const bool single = format & win::DT_SINGLELINE;
  std::vector<Line> lines = LayOutLines(layout, std::move(all), format);
  const int height = static_cast<int>(lines.size()) * lineHeight;
  if (format & win::DT_CALCRECT) {
    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    rect->Right = rect->Left + widest + leftMargin + rightMargin;
    rect->Bottom = rect->Top + height;
    return height;
  }
  int64_t y = FirstLineTop(box, lineHeight, format);
  const TRect* clip = (format & win::DT_NOCLIP) ? nullptr : &box;
  for (Line& line : lines) {
    DrawExpanded(*dc, layout, LineLeft(box, maxWidth, line.width, format), y, line, format & win::DT_EXPANDTABS, clip,
                 format & win::DT_PREFIXONLY, format & win::DT_HIDEPREFIX);
    y += lineHeight;
  }
  if (single && (format & (win::DT_VCENTER | win::DT_BOTTOM))) return static_cast<int>(y - box.Top);
  return height;
}

}  // namespace

}  // namespace zyk::gdi::detail

namespace zyk::win {

int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format) {
  return gdi::detail::Run(dc, text, length, rect, format, nullptr);
}

int DrawTextEx(HDC dc, const char* text, int length, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
  return gdi::detail::Run(dc, text, length, rect, format, params);
}

}  // namespace zyk::win
