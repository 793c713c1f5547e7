// The memo's rows: the width table, the row rule, counting and stepping rows, moving the view by rows, and the
// text hooks that keep the count of rows up to date while the text is edited.
#include <zyk/edit/memo/custom_memo.h>

#include <algorithm>

#include <zyk/controls/base/control_messages.h>
#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/messages.h>

namespace zyk {

using edit::kCR;
using edit::kLF;

// Breaks the text into rows by measured character widths and keeps the row count, the top row and
// the sideways range in step with it. ScanRow is the single rule for where a row ends; counting,
// stepping back and forth, and painting all rest on it. Positions count from 1, and the row count
// leaves out the last row, so a text has one row more than it says. While the text is edited, one
// hook takes off the rows of the paragraph touched and another adds those of the result, which
// avoids a full recount. Version numbers for the text and the widths tell the cached paragraph
// rows when they are stale.
ZYK_CLASS_DEFINITION(TZYKCustomMemo)
void TZYKCustomMemo::Describe(ClassBuilder<TZYKCustomMemo>& c) {
  using M = TZYKCustomMemo;
  c.Publish({"Align", "Font", "Font3D", "HideSelection", "ParentFont", "ReadOnly", "Text"});
  c.Property("Alignment", &M::Alignment, &M::SetAlignment).Default(taLeftJustify);
  // The four switches share one getter and one setter, told apart by the index.
  c.Indexed("Lined", kLined, &M::GetMemoBoolean, &M::SetMemoBoolean).Default(false);
  c.Property("LineStyle", &M::LineStyle, &M::SetLineStyle);
  c.Property("Margin", &M::Margin, &M::SetMargin);
  c.Property("ScrollBars", &M::ScrollBars, &M::SetScrollBars).Default(zykmemoc::skNone);
  c.Property("TabChars", &M::TabChars, &M::SetTabChars).Default(8);
  c.Indexed("WantReturns", kWantReturns, &M::GetMemoBoolean, &M::SetMemoBoolean).Default(true);
  c.Indexed("WantTabs", kWantTabs, &M::GetMemoBoolean, &M::SetMemoBoolean).Default(false);
  c.Indexed("WordWrap", kWordWrap, &M::GetMemoBoolean, &M::SetMemoBoolean).Default(true);
  c.Property("HorizScrollBar", &M::HorizScrollBar, &M::SetHorizScrollBar);
  c.Property("VertScrollBar", &M::VertScrollBar, &M::SetVertScrollBar);
  c.Published("OnCurrentRowChanged", &M::OnCurrentRowChanged);
  c.Published("OnRowCountChanged", &M::OnRowCountChanged);
  c.Published("OnMarginRowPaint", &M::OnMarginRowPaint);
}

void TZYKCustomMemo::Create(TComponent* owner) {
  Inherited::Create(owner);
  lines_.Reset(New<TZYKMemoStrings>());
  lines_->memo_ = this;
  // The helper objects must exist before the geometry is worked out, since ModifyTextRect reads
  // margin_ without a test. SetBounds therefore comes last.
  horizObject_.Reset(New<TZYKScrollBarObject>());
  horizObject_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomMemo::GetChange);
  vertObject_.Reset(New<TZYKScrollBarObject>());
  vertObject_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomMemo::GetChange);
  lineStyle_.Reset(New<TPen>());
  lineStyle_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomMemo::GetChange);
  margin_.Reset(New<TZYKMarginObject>());
  margin_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomMemo::GetChange);
  // ScanRow looks back for one of these when a row is too long, so they decide where words may
  // wrap.
  Delimiters = TZYKDelimiters{U'\t', U'\n', U'\r', U' ', U'!', U',', U'.', U';', U'?'};
  SetBounds(Left(), Top(), 185, 89);
}

void TZYKCustomMemo::Destroy() {
  // Makes SetScrollBars below stop before it aligns or repaints.
  destroying_ = true;
  // The margin goes first because Paint, DrawText and AlignControls return when it is missing. As
  // with the other helpers, its handler is cleared before it is released.
  if (margin_) margin_->OnChange = nullptr;
  margin_.Reset();
  if (horizObject_) SetScrollBars(zykmemoc::skNone);
  if (horizObject_) horizObject_->OnChange = nullptr;
  if (vertObject_) vertObject_->OnChange = nullptr;
  horizObject_.Reset();
  vertObject_.Reset();
  horzBar_.Reset();
  vertBar_.Reset();
  if (lineStyle_) lineStyle_->OnChange = nullptr;
  lineStyle_.Reset();
  lines_.Reset();
  Inherited::Destroy();
}

void TZYKCustomMemo::Loaded() {
  Inherited::Loaded();
  InitScrollBars();
}

// An index outside the table reads its first or last entry. Entries past the rows laid out are 0,
// which is why the scrolling code raises results to at least 1.
int32_t TZYKCustomMemo::RowStart(int32_t i) const { return rowStarts_[std::clamp(i, 0, kMaxRowStarts - 1)]; }

// The row state.

void TZYKCustomMemo::SetRows(int index, int32_t value) {
  // The shared setter for the row state: an unchanged value returns at once, and a new one is
  // stored before a bar or an event hears of it. A handler that reads the property thus sees the
  // new value.
  switch (index) {
    case kRowCount:
      if (value == rowCount_) return;
      rowCount_ = value;
      OnRowCountChanged(this);
      UpdateVertBar();
      return;
    case kTopRow:
      // Callers may pass 0 or less, for instance when stepping up past the first row.
      value = std::max(1, value);
      if (value == topRow_) return;
      topRow_ = value;
      if (vertBar_) vertBar_->SetPosition(topRow_);
      return;
    case kHorzRange:
      if (value == horzRange_) return;
      horzRange_ = value;
      if (horzBar_) horzBar_->SetMax(horzRange_);
      return;
    case kHorzOffset:
      if (value == horzOffset_) return;
      horzOffset_ = value;
      if (horzBar_) horzBar_->SetPosition(horzOffset_);
      return;
    case kCurrentRow:
      if (value == currentRow_) return;
      currentRow_ = value;
      OnCurrentRowChanged(this);
      return;
    default:
      return;
  }
}

int32_t TZYKCustomMemo::RowsThatFit() {
  const int32_t h = RowHeight("Qp");
  // Counts whole rows: a height of 89 with rows of 16 gives 5. A row height that isn't positive
  // gives 0 instead of a division by zero.
  return h > 0 ? std::max(0, textRect_.Height()) / h : 0;
}

// As the count leaves out the last row, the largest top row is rowCount_ + 1 - fit + 1. With a
// count of 19 there are 20 rows; if 5 fit, the maximum is 16, which shows rows 16 to 20.
void TZYKCustomMemo::UpdateVertBar() {
  if (!vertBar_) return;
  // The bar's Position is the top row; its end is the top row that shows the last row at the bottom.
  vertBar_->SetMax(std::max(1, rowCount_ + 2 - RowsThatFit()));
  vertBar_->SetPosition(topRow_);
  if (scrollBars_ == zykmemoc::skAuto) {
    const bool show = rowCount_ + 1 > RowsThatFit();
    // Repaints only when the bar appears or disappears, not on every new count.
    if (vertBar_->Visible() != show) {
      vertBar_->SetVisible(show);
      Invalidate();
    }
  }
}

void TZYKCustomMemo::UpdateHorzBar() {
  // Sideways scrolling exists only for unwrapped left-aligned rows, also when that comes after the bar.
  if (!horzBar_) return;
  horzBar_->SetEnabled(!Wrapping());
  if (scrollBars_ == zykmemoc::skAuto) horzBar_->SetVisible(!Wrapping());
  Invalidate();
}

bool TZYKCustomMemo::GetMemoBoolean(int index) const {
  switch (index) {
    case kWordWrap:
      return wordWrap_;
    case kWantTabs:
      return wantTabs_;
    case kWantReturns:
      return wantReturns_;
    default:
      return lined_;
  }
}

void TZYKCustomMemo::SetMemoBoolean(int index, bool value) {
  switch (index) {
    case kWordWrap:
      if (value == wordWrap_) return;
      wordWrap_ = value;
      // The bar follows the new mode first. Offset and range are then cleared, as they belong to
      // the old rows and Recount can only widen the range.
      UpdateHorzBar();
      SetRows(kHorzOffset, 0);
      SetRows(kHorzRange, 0);
      Recount();
      DrawText(-1);
      SetCaret();
      return;
    case kWantTabs:
      wantTabs_ = value;
      return;
    case kWantReturns:
      wantReturns_ = value;
      return;
    case kLined:
      if (value == lined_) return;
      lined_ = value;
      // Paint rather than DrawText: the row height changes with the ruled lines, but
      // KeptRowsBefore doesn't compare that setting. Paint drops the snapshot, so no row is kept
      // at its old height.
      Paint();
      return;
    default:
      return;
  }
}

void TZYKCustomMemo::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  // The same steps as for word wrap, since the alignment also decides whether rows can scroll
  // sideways.
  UpdateHorzBar();
  SetRows(kHorzOffset, 0);
  SetRows(kHorzRange, 0);
  Recount();
  DrawText(-1);
  SetCaret();
}

void TZYKCustomMemo::SetTabChars(int32_t value) {
  // Values outside 1 to 128 are ignored without an error.
  if (value == tabChars_ || value < 1 || value > 128) return;
  tabChars_ = value;
  // Posted, not sent, so the setter returns before the message is handled. Without a handle
  // nothing is posted.
  if (HandleAllocated()) win::PostMessage(Handle(), CM_FONTCHANGED, 0, 0);
}

void TZYKCustomMemo::SetLineStyle(TPen* value) {
  lineStyle_->Assign(value);
  DrawText(-1);
}

// Counts the whole text. It may widen the sideways range on the way but can't narrow it, so
// callers that need a smaller range clear it first.
void TZYKCustomMemo::Recount() { SetRows(kRowCount, CountRange(Chars(), 1, GetLength() + 1)); }

// The width table.

void TZYKCustomMemo::FillWidths() {
  // Measures the codes below 256 with the current font and tracing, as the rows are drawn with
  // them. The device's previous character spacing is put back at the end.
  TCanvas& canvas = TargetCanvas();
  canvas.Font().Assign(&Font());
  const win::HDC dc = canvas.Handle();
  const int extra = win::SetTextCharacterExtra(dc, Font3D().Tracing());
  // Control characters take no room, so a CR inside the scanned text doesn't push a row over the
  // width. The tab gets its own width below.
  for (int code = 0; code < 32; ++code) charWidths_[code] = 0;
  for (int code = 32; code < 256; ++code) {
    const std::string one = edit::ShownText(std::u32string(1, static_cast<char32_t>(code)));
    win::SIZE size{};
    win::GetTextExtentPoint32(dc, one.data(), static_cast<int>(one.size()), &size);
    charWidths_[code] = size.cx;
  }
  TRect r{0, 0, 0, 0};
  // DT_CALCRECT measures without drawing; one expanded tab gives the distance between tab stops.
  win::DrawText(dc, "\t", 1, &r, win::DT_CALCRECT | win::DT_EXPANDTABS);
  charWidths_[9] = r.Right;
  win::SetTextCharacterExtra(dc, extra);
  // The measured wide characters belong to the old font. The raised version also makes the cached
  // paragraph rows and the rows kept on the back buffer count as stale.
  wideWidths_.clear();
  widthsFilled_ = true;
  ++widthsVersion_;
}

int32_t TZYKCustomMemo::CharWidth(char32_t c) {
  // The table is filled on first use. ScanRow relies on this: it asks for the tab's width before
  // it reads the table directly.
  if (!widthsFilled_) FillWidths();
  if (c < 256) return charWidths_[c];
  const auto it = wideWidths_.find(c);
  if (it != wideWidths_.end()) return it->second;
  // Characters beyond the table are measured once each, in the same way.
  TCanvas& canvas = TargetCanvas();
  canvas.Font().Assign(&Font());
  const win::HDC dc = canvas.Handle();
  const int extra = win::SetTextCharacterExtra(dc, Font3D().Tracing());
  const std::string one = edit::ShownText(std::u32string(1, c));
  win::SIZE size{};
  win::GetTextExtentPoint32(dc, one.data(), static_cast<int>(one.size()), &size);
  win::SetTextCharacterExtra(dc, extra);
  wideWidths_.emplace(c, size.cx);
  return size.cx;
}

int32_t TZYKCustomMemo::RowWidth(std::string_view s) {
  // Held to at least 1, because it is used as a divisor. A tab moves to the next stop: with stops
  // 40 apart, 55 goes to 80, and 80 goes to 120.
  const int32_t tab = std::max(1, CharWidth(U'\t'));
  int32_t x = 0;
  for (const char32_t c : edit::DecodeText(s)) x = c == U'\t' ? x + tab - x % tab : x + CharWidth(c);
  return x;
}

// Measures from `from` up to but not including `to`, skipping line breaks. Tab stops are counted
// from `from`, so it should be the start of a row whenever tabs matter.
int32_t TZYKCustomMemo::WidthsOf(int32_t from, int32_t to) {
  const int32_t tab = std::max(1, CharWidth(U'\t'));
  const std::u32string& t = Chars();
  int32_t x = 0;
  for (int32_t p = std::max(from, 1); p < to && p <= GetLength(); ++p) {
    const char32_t c = t[static_cast<size_t>(p - 1)];
    if (c == kCR || c == kLF) continue;
    x = c == U'\t' ? x + tab - x % tab : x + CharWidth(c);
  }
  return x;
}

int32_t TZYKCustomMemo::RowHeight(std::string_view) {
  // The argument is ignored, so all rows have one height. RowsThatFit and the painting depend on
  // that.
  const int32_t h = Inherited::RowHeight("Qp");
  return lined_ ? h + lineStyle_->Width() : h;
}

// The row rule.

TZYKCustomMemo::Row TZYKCustomMemo::ScanRow(std::u32string_view t, int32_t s, int32_t limit, int32_t w) {
  // Finds the row that starts at s, looking no further than limit. `end` is the position after the
  // row's last character, `next` the start of the next row, and x the width scanned. For "ab", CR,
  // LF, "cd" from 1, end is 3 and next is 5.
  auto ch = [&t](int32_t p) { return t[static_cast<size_t>(p - 1)]; };
  const bool wrap = Wrapping();
  const int32_t tab = std::max(1, CharWidth(U'\t'));
  int32_t x = 0, p = s;
  bool reached = false;
  while (p <= limit) {
    const char32_t c = ch(p);
    if (c == kLF) break;
    x = c == U'\t' ? x + tab - x % tab : x + (c < 256 ? charWidths_[c] : CharWidth(c));
    ++p;
    // The character that reaches the width is already counted here; whether it stays in the row is
    // settled below.
    if (wrap && x >= w) {
      reached = true;
      break;
    }
  }
  Row row{p, p, x};
  // The scan stops at the LF, so a CR right before it is taken off the row's end.
  if (p <= limit && ch(p) == kLF && p > s && ch(p - 1) == kCR) row.end = p - 1;
  if (reached) {
    const int32_t q = p - 1;  // the character that reached the width
    int32_t d = q;
    while (d >= s && !Delimiters.Contains(ch(d))) --d;
    // The row ends after its last delimiter. With characters 10 wide and a width of 50, "aaa bbbb"
    // reaches it at 5, goes back to the space at 4 and ends at 5. Without a delimiter the reaching
    // character moves to the next row. If it is the row's first, it stays, so that each row holds
    // at least one character.
    row.end = d >= s ? d + 1 : std::max(q, s + 1);
  }
  // A row that ends at a line break: the break belongs to it.
  if (row.end <= limit && ch(row.end) == kCR && row.end < limit && ch(row.end + 1) == kLF)
    row.next = row.end + 2;
  else if (row.end <= limit && ch(row.end) == kLF)
    row.next = row.end + 1;
  else
    row.next = row.end;
  return row;
}

int32_t TZYKCustomMemo::CountRange(std::u32string_view t, int32_t from, int32_t to) {
  const int32_t w = TextWidth();
  // No room for text, as before the first layout, counts as no rows.
  if (w <= 0 || from > to) return 0;
  if (!widthsFilled_) FillWidths();
  const int32_t limit = to - 1;
  // The range starts from its present value, so counting one paragraph can't shrink what a longer
  // one elsewhere needs.
  int32_t count = 0, p = from, widest = horzRange_;
  while (p <= limit) {
    const Row row = ScanRow(t, p, limit, w);
    // Only unwrapped rows run past the width; the last row counts too, so that the bar reaches its end.
    if (!Wrapping() && row.x > w) widest = std::max(widest, row.x - w);
    // The row that runs to the end of the range isn't counted. "ab" has count 0; with a break and
    // "cd" after it, the count is 1.
    if (row.end <= limit) ++count;
    if (row.next <= p) break;
    p = row.next;
  }
  if (widest != horzRange_) SetRows(kHorzRange, widest);
  return count;
}

int32_t TZYKCustomMemo::CountRows(std::string_view s) {
  const std::u32string chars = edit::DecodeText(s);
  // The string isn't the memo's text, but a long unwrapped row in it still widens the sideways
  // range.
  return CountRange(chars, 1, static_cast<int32_t>(chars.size()) + 1);
}

int32_t TZYKCustomMemo::NextRowStart(int32_t p, int32_t limit) {
  const int32_t w = TextWidth();
  // Returning p itself means there is nowhere to go; callers stop when the result isn't past p.
  if (w <= 0 || p > limit) return p;
  return ScanRow(Chars(), p, std::min(limit, GetLength()), w).next;
}

int32_t TZYKCustomMemo::ParagraphStartOf(int32_t pos) const {
  const std::u32string& t = Chars();
  // A position past the text counts as the place after its last character.
  int32_t p = std::clamp(pos, 1, GetLength() + 1);
  while (p > 1 && t[static_cast<size_t>(p - 2)] != kLF) --p;
  return p;
}

int32_t TZYKCustomMemo::ParagraphEndOf(int32_t pos) const {
  const std::u32string& t = Chars();
  int32_t p = std::clamp(pos, 1, GetLength() + 1);
  while (p <= GetLength() && t[static_cast<size_t>(p - 1)] != kCR && t[static_cast<size_t>(p - 1)] != kLF) ++p;
  return p;
}

// Keeps the row starts of one paragraph, so repeated steps upward don't scan it again each time.
// The result refers to that single store, and a call for another paragraph overwrites it.
const TZYKCustomMemo::ParagraphRows& TZYKCustomMemo::RowsOfParagraph(int32_t pos) {
  ParagraphRows& c = paragraphRows_;
  const int32_t w = TextWidth();
  const bool valid = c.text == textVersion_ && c.widths == widthsVersion_ && c.width == w && c.wrap == Wrapping();
  if (valid && c.start <= pos && pos <= c.end) return c;
  c.text = textVersion_;
  c.widths = widthsVersion_;
  c.width = w;
  c.wrap = Wrapping();
  c.start = ParagraphStartOf(pos);
  c.end = ParagraphEndOf(pos);
  c.starts.clear();
  // Rows are stepped from the paragraph start up to its break (the break itself belongs to the last row).
  for (int32_t q = c.start;;) {
    c.starts.push_back(q);
    const Row row = ScanRow(Chars(), q, GetLength(), w);
    if (row.next <= q || row.end >= c.end) break;
    q = row.next;
  }
  return c;
}

int32_t TZYKCustomMemo::PrevRowStart(int32_t p) {
  const int32_t w = TextWidth();
  if (w <= 0 || p <= 1) return 1;
  const std::u32string& t = Chars();
  int32_t target = p;
  // If p begins a paragraph, the row before it lies in the previous one, so the search steps back
  // over the break. In "ab", CR, LF, "cd" with p at 5, target becomes 3 and the answer is 1.
  if (t[static_cast<size_t>(target - 2)] == kLF) {
    --target;
    if (target > 1 && t[static_cast<size_t>(target - 2)] == kCR) --target;
  }
  // The last row start of the paragraph before p.
  const std::vector<int32_t>& starts = RowsOfParagraph(target).starts;
  // Finds the last start below p: with starts 1, 5 and 9 and p at 9, it gives 5.
  const auto it = std::lower_bound(starts.begin(), starts.end(), p);
  return it == starts.begin() ? starts.front() : *(it - 1);
}

int32_t TZYKCustomMemo::RowOfPosition(int32_t pos, int32_t& row) {
  // Returns the start of the row holding pos and gives its number in `row`. Empty text or no room
  // gives start 1 and row 0.
  row = 0;
  const int32_t w = TextWidth();
  const int32_t len = GetLength();
  if (len == 0 || w <= 0) return 1;
  pos = std::min(pos, len);
  // The top row is a row start: below it the rows are stepped from there.
  const bool fromTop = topChar_ > 1 && topChar_ <= pos && topChar_ <= len;
  int32_t p = fromTop ? topChar_ : 1;
  // topChar_ and topRow_ describe the same row, so counting from them gives the same number as
  // counting from the start, with fewer rows to scan.
  row = fromTop ? topRow_ : 1;
  while (true) {
    const Row r = ScanRow(Chars(), p, len, w);
    if (pos < r.next || r.next <= p || r.next > len) return p;
    p = r.next;
    ++row;
  }
}

// Moving the view.

void TZYKCustomMemo::ScrollRowsUp(int32_t n) {
  if (topChar_ == 1) return;
  int32_t top = topChar_;
  for (int32_t i = 0; i < n && top > 1; ++i) {
    // Going up needs the paragraph's rows, because where a row begins depends on how the text
    // before it wrapped. The loop ends early at the first row.
    top = PrevRowStart(top);
    SetRows(kTopRow, topRow_ - 1);
  }
  topChar_ = top;
  DrawText(-1);
}

void TZYKCustomMemo::ScrollRowsDown(int32_t n) {
  if (n < 0) return;
  const int32_t len = GetLength();
  const int32_t drawn = rowStartCount_ - 1;
  // If the second to last table entry is at or past the length, the end is already laid out. The
  // view then moves on only when the entries counted in `drawn` equal the rows that fit.
  if (len <= RowStart(rowStartCount_ - 2) && RowsThatFit() != drawn) return;
  if (n < drawn) {
    // The target is in the table already: entry n is the start of the row n below the top.
    topChar_ = std::max(1, RowStart(n));
    SetRows(kTopRow, topRow_ + n);
  } else {
    int32_t top = std::max(1, RowStart(rowStartCount_ - 2));
    // The entry taken as the start lies drawn - 1 rows below the top, so those steps are counted
    // before the loop adds more.
    int32_t stepped = std::max(0, drawn - 1);
    const bool endsWithBreak = len > 0 && Chars().back() == kLF;
    for (int32_t i = 0; i < n - drawn; ++i) {
      const int32_t next = NextRowStart(top, len);
      // The top never passes the start of the last row, and TopRow counts the rows really stepped.
      if (next <= top || next > len + (endsWithBreak ? 1 : 0)) break;
      top = next;
      ++stepped;
    }
    SetRows(kTopRow, topRow_ + stepped);
    topChar_ = top;
  }
  const int32_t lastStart = len + 1;
  // The table's closing entries lie past the text, so a start read from it may be too large.
  topChar_ = std::min(topChar_, lastStart);
  DrawText(-1);
}

// The text hooks.

void TZYKCustomMemo::SetNewText() {
  // A start of 1 rules out keeping any row, and a count of 2 keeps DrawRows from treating the new
  // text as a single insertion.
  changedFrom_ = 1;
  changes_ = 2;
  // While the form is loading, the count is left out.
  if (!ComponentState().Contains(csLoading)) Recount();
  ChangedText(1);
}

void TZYKCustomMemo::ChangedText(int32_t at) {
  // Makes the cached paragraph rows stale. This comes before the inherited call, which may already
  // ask for rows.
  ++textVersion_;
  Weak<TZYKCustomMemo> self(this);
  if (GetLength() < topChar_) topChar_ = 1;
  Inherited::ChangedText(at);
  if (self) EnsureCursorVisible();
}

void TZYKCustomMemo::HandleReplaceText(int32_t pos, const std::string& s) {
  ++textVersion_;
  // Several edits may come between two draws, so the earliest position is kept.
  changedFrom_ = std::min(changedFrom_, pos);
  const auto removed = static_cast<int32_t>(edit::DecodeText(s).size());
  // The paragraph that holds pos, as the insertion hook takes it, so that the two counts match.
  const int32_t from = ParagraphStartOf(pos);
  const int32_t to = ParagraphEndOf(pos + removed);
  // Takes off the rows of all paragraphs the removed text touches, while it is still in place;
  // HandleInsertText then adds the rows of what is left joined. If a break between "ab" and "cd"
  // goes, 1 is taken off and "abcd" adds 0.
  const int32_t rows = CountRange(Chars(), from, to);
  SetRows(kRowCount, rowCount_ - rows);
}

void TZYKCustomMemo::HandleInsertText(int32_t pos, std::string& s) {
  changedFrom_ = std::min(changedFrom_, pos);
  ++changes_;
  // The paragraph that will hold s: the characters before pos, s, and those after pos up to the break.
  const int32_t from = ParagraphStartOf(pos);
  const int32_t to = ParagraphEndOf(pos);
  const std::u32string& t = Chars();
  std::u32string para(t.substr(static_cast<size_t>(from - 1), static_cast<size_t>(pos - from)));
  const std::u32string inserted = edit::DecodeText(s);
  para += inserted;
  // The first position after the insertion: 3 characters at 10 give 13. DrawRows treats text from
  // here on as merely moved.
  changedEnd_ = pos + static_cast<int32_t>(inserted.size());
  para += t.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(to - pos));
  // The count runs on a copy because the text doesn't hold s yet. Breaks inside s are counted
  // along with the rest.
  SetRows(kRowCount, rowCount_ + CountRange(para, 1, static_cast<int32_t>(para.size()) + 1));
}

void TZYKCustomMemo::SetStrings(TZYKMemoStrings* value) {
  // The text is taken before the view and the old text are touched, so value may be the memo's own
  // lines. Null gives empty text.
  const std::string text = value ? value->GetText() : std::string();
  ResetView();
  SetRows(kHorzRange, 0);
  SetRows(kHorzOffset, 0);
  SetText(TCaption(text));
  // Counts in any case, also while loading, when SetNewText doesn't.
  Recount();
}

void TZYKCustomMemo::ResetView() {
  // topChar_ and the top row are set back together, since RowOfPosition counts from the pair.
  topChar_ = 1;
  SetSelLength(0);
  SetCursorPos(1);
  SetRows(kTopRow, 1);
}

// The palette's memo.

ZYK_CLASS_DEFINITION(TZYKMemo)
void TZYKMemo::Describe(ClassBuilder<TZYKMemo>&) {}
void TZYKMemo::Anchor() {}

}  // namespace zyk
