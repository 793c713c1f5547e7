// The rows of an edit: its lines measured with its font, broken at its width, and the view scrolled over them.
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

#include <zyk/platform/vcl/stdctrls/edits/detail/edit_layout.h>

#include <algorithm>
#include <climits>

#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

constexpr int kCaretWidth = edit_layout::kCaretWidth;

bool IsBlank(char32_t c) { return c == ' ' || c == '\t'; }

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

int TCustomEdit::LineHeight() const {
  win::TEXTMETRIC metrics;
  win::GetTextMetrics(Canvas().Handle(), &metrics);
  return std::max(1, static_cast<int>(metrics.tmHeight));
}

TRect TCustomEdit::FormatRect() const {
  if (formatRect_) return *formatRect_;
  const TRect client = ClientRect();
  return Rect(client.Left + leftMargin_, client.Top + 1,
              std::max(client.Left + leftMargin_, client.Right - rightMargin_), client.Bottom);
}

int TCustomEdit::VisibleRows() const { return std::max(1, FormatRect().Height() / LineHeight()); }

int TCustomEdit::TextWidth(std::string_view text) const {
  if (text.empty()) return 0;
  if (text.find('\t') != std::string_view::npos) {
    std::vector<int> advances;
    Advances(text, advances);
    return advances.back();
  }
  if (IsAscii(text)) {
    const int* widths = AsciiWidths();
    int64_t sum = 0;
    for (char c : text) sum += widths[static_cast<unsigned char>(c)];
    return static_cast<int>(std::min<int64_t>(sum, INT_MAX));
  }
  win::SIZE size;
  win::GetTextExtentPoint32(Canvas().Handle(), text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

const int* TCustomEdit::AsciiWidths() const {
  if (!asciiWidthsValid_) {
    // Text extents are the sums of the characters' advances, so a table gives them exactly.
    const win::HDC dc = Canvas().Handle();
    win::GetCharWidth32(dc, 0, 0x7F, asciiWidths_.data());
    const int extra = win::GetTextCharacterExtra(dc);
    for (int& width : asciiWidths_) width += extra;
    asciiWidthsValid_ = true;
  }
  return asciiWidths_.data();
}

void TCustomEdit::AsciiAdvances(std::string_view text, int* out, int base) const {
  const int* widths = AsciiWidths();
  for (char c : text) *out++ = base += widths[static_cast<unsigned char>(c)];
}

void TCustomEdit::Advances(std::string_view text, std::vector<int>& out) const {
  const win::HDC dc = Canvas().Handle();
  out.clear();
  int tab = 0;
  int base = 0;
  for (size_t begin = 0;;) {
    const size_t tabAt = text.find('\t', begin);
    const std::string_view run = text.substr(begin, (tabAt == std::string_view::npos ? text.size() : tabAt) - begin);
    if (!run.empty()) {
      const size_t first = out.size();
      if (IsAscii(run)) {
        out.resize(first + run.size());
        AsciiAdvances(run, out.data() + first, base);
      } else {
        out.resize(first + CharCount(run));
        win::SIZE size;
        win::GetTextExtentExPoint(dc, run.data(), static_cast<int>(run.size()), 0, nullptr, out.data() + first, &size);
        for (size_t i = first; i < out.size(); ++i) out[i] += base;
      }
      base = out.back();
    }
    if (tabAt == std::string_view::npos) return;
    // A tab reaches the next stop; stops stand every eight average characters.
    if (!tab) {
      win::TEXTMETRIC metrics;
      win::GetTextMetrics(dc, &metrics);
      tab = std::max(1, 8 * static_cast<int>(metrics.tmAveCharWidth));
    }
    base = edit_layout::NextTabStop(base, tab);
    out.push_back(base);
    begin = tabAt + 1;
  }
}

std::string TCustomEdit::ShownText(int line) const {
  const std::string& text = text_.Line(line);
  if (!Password()) return text;
  std::string shown;
  const std::string mask = Utf8Of(passwordChar_ ? passwordChar_ : U'*');
  for (size_t n = CharCount(text); n > 0; --n) shown += mask;
  return shown;
}

void TCustomEdit::RelayoutAll() {
  asciiWidthsValid_ = false;  // the font may have changed
  layoutValid_ = false;
  rowsValid_ = false;
}

void TCustomEdit::EnsureLayout() const {
  const int width = FormatRect().Width();
  if (!layoutValid_ || (WrapsLines() && width != layoutWidth_)) {
    wraps_.assign(static_cast<size_t>(text_.LineCount()), {});
    lineWidths_.assign(static_cast<size_t>(text_.LineCount()), 0);
    layoutWidth_ = width;
    layoutValid_ = true;
    LayoutLines(0, text_.LineCount());
    rowsValid_ = false;
  }
  if (!rowsValid_) RebuildRows();
}

void TCustomEdit::LayoutLines(int first, int count) const {
  const win::HDC dc = Canvas().Handle();
  const bool wrap = WrapsLines();
  const int width = std::max(1, layoutWidth_ < 0 ? FormatRect().Width() : layoutWidth_);
  std::vector<int> extents;
  for (int line = first; line < first + count; ++line) {
    const auto index = static_cast<size_t>(line);
    std::vector<size_t>& starts = wraps_[index];
    starts.assign(1, 0);
    const std::string shown = ShownText(line);
    if (shown.empty()) {
      lineWidths_[index] = 0;
      continue;
    }
    // Most lines are plain ASCII: a character is then a byte, with no decoding to find it.
    const bool ascii = IsAscii(shown);
    const size_t chars = ascii ? shown.size() : CharCount(shown);
    if (shown.find('\t') != std::string::npos) {
      Advances(shown, extents);
    } else if (ascii) {
      extents.resize(chars);
      AsciiAdvances(shown, extents.data(), 0);
    } else {
      extents.resize(chars);
      win::SIZE size;
      win::GetTextExtentExPoint(dc, shown.data(), static_cast<int>(shown.size()), 0, nullptr, extents.data(), &size);
    }
    const int lineWidth = extents.empty() ? 0 : extents.back();
    lineWidths_[index] = lineWidth;
    if (!wrap || lineWidth <= width) continue;
    std::vector<size_t> bytes;
    if (!ascii) {
      bytes.resize(chars + 1);
      for (size_t i = 0, at = 0; i <= chars; ++i, at = NextCharPos(shown, at)) bytes[i] = at;
    }
    const auto byteOf = [&](size_t i) { return ascii ? i : bytes[i]; };
    const auto blank = [&](size_t i) {
      return ascii ? IsBlank(static_cast<unsigned char>(shown[i])) : IsBlank(CharAt(shown, bytes[i]));
    };
    for (const size_t cut : edit_layout::WrapPoints(extents, width, blank)) starts.push_back(byteOf(cut));
  }
}

void TCustomEdit::RebuildRows() const {
  rows_.clear();
  firstRowOfLine_.resize(wraps_.size());
  for (size_t line = 0; line < wraps_.size(); ++line) {
    firstRowOfLine_[line] = static_cast<int>(rows_.size());
    const auto& starts = wraps_[line];
    const size_t size = text_.Line(static_cast<int>(line)).size();
    for (size_t i = 0; i < starts.size(); ++i) {
      // Rows of a password line count in its shown bytes; the mask has a fixed width per character.
      const size_t end =
          i + 1 < starts.size() ? starts[i + 1] : (Password() ? ShownText(static_cast<int>(line)).size() : size);
      rows_.push_back({static_cast<int>(line), starts[i], end});
    }
  }
  rowsValid_ = true;
}

int TCustomEdit::RowCount() const {
  EnsureLayout();
  return static_cast<int>(rows_.size());
}

int TCustomEdit::RowOf(int offset) const {
  EnsureLayout();
  const EditText::Pos p = text_.PosOf(offset);
  const auto& starts = wraps_[static_cast<size_t>(p.line)];
  const auto it = std::upper_bound(starts.begin(), starts.end(), p.byte);
  return firstRowOfLine_[static_cast<size_t>(p.line)] + static_cast<int>(it - starts.begin()) - 1;
}

int TCustomEdit::RowWidth(int row) const {
  const Row& r = rows_[static_cast<size_t>(row)];
  if (wraps_[static_cast<size_t>(r.line)].size() == 1) return lineWidths_[static_cast<size_t>(r.line)];
  return TextWidth(std::string_view(ShownText(r.line)).substr(r.begin, r.end - r.begin));
}

int TCustomEdit::RowLeft(int row) const {
  const TRect format = FormatRect();
  const bool center = (style_ & win::ES_CENTER) != 0, right = (style_ & win::ES_RIGHT) != 0;
  const int offset =
      center || right ? edit_layout::AlignedOffset(format.Width(), RowWidth(row), kCaretWidth, center, right) : 0;
  return format.Left - scrollX_ + offset;
}

TPoint TCustomEdit::PointOf(int offset) const {
  EnsureLayout();
  const int row = RowOf(offset);
  const Row& r = rows_[static_cast<size_t>(row)];
  const EditText::Pos p = text_.PosOf(offset);
  std::string_view before = std::string_view(text_.Line(r.line)).substr(r.begin, p.byte - r.begin);
  int x;
  if (Password()) {
    x = static_cast<int>(CharCount(before)) * TextWidth(Utf8Of(passwordChar_ ? passwordChar_ : U'*'));
  } else {
    x = TextWidth(before);
  }
  return {RowLeft(row) + x, FormatRect().Top + (row - topRow_) * LineHeight()};
}

int TCustomEdit::OffsetAt(TPoint point) const {
  EnsureLayout();
  const TRect format = FormatRect();
  const int lineHeight = LineHeight();
  const int dy = point.Y - format.Top;
  const int rowsDown = dy >= 0 ? dy / lineHeight : -((-dy + lineHeight - 1) / lineHeight);
  const int row = std::clamp(topRow_ + rowsDown, 0, static_cast<int>(rows_.size()) - 1);
  const Row& r = rows_[static_cast<size_t>(row)];
  const std::string shown = ShownText(r.line);
  const std::string_view part = std::string_view(shown).substr(r.begin, r.end - r.begin);
  const int x = point.X - RowLeft(row);
  const size_t chars = CharCount(part);
  // A wrapped row ends before the blank that carries on to the next row.
  const bool lastRow = row + 1 >= static_cast<int>(rows_.size()) || rows_[static_cast<size_t>(row) + 1].line != r.line;
  std::vector<int> extents;
  if (x > 0 && chars > 0) {
    Advances(part, extents);
    extents.resize(std::min(chars, extents.size()));
  }
  const size_t hit = edit_layout::CharAt(extents, x, lastRow);
  size_t byte = r.begin + CharIndexToByte(part, hit);
  if (Password()) byte = CharIndexToByte(text_.Line(r.line), hit);
  return text_.OffsetOf({r.line, byte});
}

void TCustomEdit::ScrollCaret() {
  EnsureLayout();
  const TRect format = FormatRect();
  int top = topRow_;
  if (MultiLine()) top = edit_layout::TopRowShowing(top, RowOf(caret_), VisibleRows());
  int x = scrollX_;
  if (!WrapsLines()) {
    const int caretX = PointOf(caret_).X + scrollX_ - format.Left;  // in text coordinates
    x = edit_layout::ScrollXShowing(x, caretX, format.Width(), kCaretWidth);
  }
  ScrollTo(top, x);
}

void TCustomEdit::ScrollTo(int topRow, int scrollX) {
  EnsureLayout();
  const int rows = static_cast<int>(rows_.size());
  topRow = std::clamp(topRow, 0, std::max(0, rows - VisibleRows()));
  if (WrapsLines()) {
    scrollX = 0;
  } else {
    int widest = 0;
    for (int w : lineWidths_) widest = std::max(widest, w);
    scrollX = std::clamp(scrollX, 0, std::max(0, widest + kCaretWidth - FormatRect().Width()));
  }
  if (topRow == topRow_ && scrollX == scrollX_) return;
  topRow_ = topRow;
  scrollX_ = scrollX;
  Invalidate();
  UpdateCaret();
  UpdateScrollBars();
}

void TCustomEdit::UpdateScrollBars() {
  if (!HandleAllocated()) return;
  const auto style = static_cast<win::DWORD>(win::GetWindowLongPtr(Handle(), win::GWL_STYLE));
  if (!(style & (win::WS_VSCROLL | win::WS_HSCROLL))) return;
  EnsureLayout();
  win::SCROLLINFO info;
  info.fMask = win::SIF_RANGE | win::SIF_PAGE | win::SIF_POS | win::SIF_DISABLENOSCROLL;
  if (style & win::WS_VSCROLL) {
    info.nMin = 0;
    info.nMax = std::max(0, static_cast<int>(rows_.size()) - 1);
    info.nPage = static_cast<win::UINT>(VisibleRows());
    info.nPos = topRow_;
    win::SetScrollInfo(Handle(), win::SB_VERT, &info, win::TRUE);
  }
  if (style & win::WS_HSCROLL) {
    int widest = 0;
    for (int w : lineWidths_) widest = std::max(widest, w);
    info.nMin = 0;
    info.nMax = widest + kCaretWidth;
    info.nPage = static_cast<win::UINT>(std::max(0, FormatRect().Width()));
    info.nPos = scrollX_;
    win::SetScrollInfo(Handle(), win::SB_HORZ, &info, win::TRUE);
  }
}

void TCustomEdit::UpdateCaret() {
  if (!caretMade_ || !HandleAllocated()) return;
  const TPoint at = PointOf(caret_);
  win::SetCaretPos(at.X, at.Y);
}

}  // namespace zyk
