// How the memo paints: the rows with their selection, the margin strip with its event per row, the ruled lines,
// and the library's scroll bars, which move the view by rows and shift it sideways.
#include <zyk/edit/memo/custom_memo.h>

#include <algorithm>
#include <limits>

#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

using edit::kCR;
using edit::kLF;

// The margin settings.

ZYK_CLASS_DEFINITION(TZYKMarginObject)
void TZYKMarginObject::Describe(ClassBuilder<TZYKMarginObject>& c) {
  using M = TZYKMarginObject;
  c.Published("FillObject", &M::FillObject, &M::SetFillObject);
  c.Published("Width", &M::Width, &M::SetWidth).Default(0);
  c.Published("Alignment", &M::Alignment, &M::SetAlignment).Default(maLeft);
}

// The fill reports its own edits through GetChange, the same path the setters below use, so the
// owner hears of a changed fill just as it hears of a changed width.
void TZYKMarginObject::Create() {
  Inherited::Create();
  fill_.Reset(New<TZYKFillObject>());
  fill_->OnChange = TNotifyEvent::Bind(this, &TZYKMarginObject::GetChange);
}

void TZYKMarginObject::Destroy() {
  // The handler is unhooked before the fill is released, so a late notification can't reach a
  // margin that is being torn down.
  if (fill_) fill_->OnChange = nullptr;
  fill_.Reset();
  Inherited::Destroy();
}

// Copies another margin's fill, width and alignment and announces them as one change. Any other
// source, null included, goes to the inherited Assign.
void TZYKMarginObject::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKMarginObject*>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  {
    TNotifyEvent saved = OnChange;
    // Assigning the fill calls GetChange through the handler bound in Create, so the listener is
    // muted while the fields are half copied. The ScopeExit puts it back even if the fill's Assign
    // throws.
    OnChange = nullptr;
    ScopeExit restore([&] { OnChange = saved; });
    fill_->Assign(&other->FillObject());
    width_ = other->width_;
    alignment_ = other->alignment_;
  }
  // Sent after the inner scope has ended, because OnChange is empty until then.
  GetChange(nullptr);
}

void TZYKMarginObject::SetWidth(int32_t value) {
  if (value == width_) return;
  width_ = value;
  GetChange(nullptr);
}

void TZYKMarginObject::SetAlignment(TZYKMarginAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  GetChange(nullptr);
}

// The geometry.

void TZYKCustomMemo::ModifyPaintRect() {
  Inherited::ModifyPaintRect();
  // A visible bar takes its thickness off paintRect_, so that neither the text nor the margin is
  // laid out beneath it. A hidden bar takes no room.
  if (horzBar_ && horzBar_->Visible()) {
    paintRect_.Bottom -= horzBar_->Height();
    horizObject_->AssignToScrollBar(horzBar_.Get());
    horzBar_->Invalidate();
  }
  if (vertBar_ && vertBar_->Visible()) {
    paintRect_.Right -= vertBar_->Width();
    vertObject_->AssignToScrollBar(vertBar_.Get());
    vertBar_->Invalidate();
  }
}

// Cuts the margin strip off the text area, then recounts the rows, since their width has changed.
// The strip reaches 2 pixels past paintRect_ on its three outer sides: with paintRect_.Left at 4
// and a width of 20, a left margin spans 2 to 22.
void TZYKCustomMemo::ModifyTextRect() {
  Inherited::ModifyTextRect();
  const int32_t w = margin_->Width();
  if (margin_->Alignment() == maLeft) {
    marginRect_ = {paintRect_.Left - 2, paintRect_.Top - 2, paintRect_.Left + w - 2, paintRect_.Bottom + 2};
    textRect_.Left += w;
  } else {
    marginRect_ = {paintRect_.Right - w + 2, paintRect_.Top - 2, paintRect_.Right + 2, paintRect_.Bottom + 2};
    textRect_.Right -= w;
  }
  // CountRange starts from the present range and can only widen it, so it must be zeroed before a
  // recount or it would never shrink.
  SetRows(kHorzRange, 0);
  Recount();
  // Called outright because SetRows skips the bar when the row count is unchanged, while the
  // number of rows that fit may still differ.
  UpdateVertBar();
}

void TZYKCustomMemo::Paint() {
  // Dropping the snapshot makes KeptRowsBefore return 0, so every row laid out is drawn afresh.
  shownRows_.valid = false;
  Inherited::Paint();
  if (!margin_) return;
  TCanvas& canvas = TargetCanvas();
  Weak<TZYKCustomMemo> self(this);
  // The rows are drawn on the way out, after the margin and the ruled lines, and also when the row
  // height is not positive and the function returns early. The weak reference covers a memo that
  // is destroyed while it paints.
  ScopeExit rows([&] {
    if (self) DrawText(-1);
  });
  DrawMargin(canvas);
  if (lined_) {
    const int32_t h = RowHeight("Qp");
    const int32_t p = lineStyle_->Width();
    if (h <= 0) return;
    canvas.Pen().Assign(lineStyle_.Get());
    // The body takes p / 2 off y and the step adds it back, so the lines stay exactly h apart.
    // With Top 0, h 20 and a pen of 2, they are drawn at 18, 38 and 58. h already includes the
    // pen's width, which RowHeight adds when the memo is lined.
    for (int32_t y = textRect_.Top + h; y < textRect_.Bottom; y += p / 2 + h) {
      y -= p / 2;
      canvas.MoveTo(1, y - 1);
      canvas.LineTo(textRect_.Right - textRect_.Left - 1, y - 1);
    }
  }
}

void TZYKCustomMemo::DrawMargin(TCanvas& canvas) {
  if (margin_->Width() == 0) return;
  if (margin_->FillObject().Style() == sfNone)
    RepaintBack(marginRect_);
  else
    margin_->FillObject().FillCanvas(canvas, marginRect_, Color());
  const TRect& m = marginRect_;
  // A two-pixel edge closes the strip on the side of the text, with the grey column next to the
  // text and the white one inside it. For a left strip from 2 to 22, white is at 20 and grey at
  // 21; a right margin mirrors this.
  const int32_t white = margin_->Alignment() == maLeft ? m.Right - 2 : m.Left + 1;
  const int32_t grey = margin_->Alignment() == maLeft ? m.Right - 1 : m.Left;
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(TColor(0xFFFFFF));
  canvas.MoveTo(white, m.Top);
  canvas.LineTo(white, m.Bottom);
  canvas.Pen().SetColor(TColor(0x808080));
  canvas.MoveTo(grey, m.Top);
  canvas.LineTo(grey, m.Bottom);
}

// Drawing the rows.

void TZYKCustomMemo::FillBelow(TCanvas& canvas, const TRect& r, int32_t y, int32_t h) {
  // Without ruled lines the rest is one rectangle. With them it is filled row by row, stopping
  // short by the pen's width, so that the lines Paint drew stay visible.
  if (!lined_ || h <= 0) {
    if (y < r.Bottom) RepaintBack({r.Left, y, r.Right, r.Bottom});
    return;
  }
  (void)canvas;
  for (; y + h < r.Bottom; y += h) RepaintBack({r.Left, y, r.Right, y + h - lineStyle_->Width()});
}

// Lays out the rows from topChar_, draws those that changed and then runs the margin events; the
// argument is ignored. Without a margin or a live window it does nothing.
void TZYKCustomMemo::DrawText(int32_t) {
  if (!margin_ || !Alive()) return;
  if (deferredDrawing_ > 0) {
    // Inside a paragraph operation only the row table is brought up to date; its end draws. (The engine's own
    // update brackets draw as they go: their balanced end draws nothing.) The back buffer still shows what
    // `shownRows_` says.
    if (GetLength() == 0) {
      // Empty text is one row that holds positions 1 and 2, the same two places past the end that
      // DrawRows grants the last row of other text.
      std::fill(std::begin(rowStarts_), std::end(rowStarts_), 0);
      rowStarts_[0] = 1;
      rowStarts_[1] = 3;
    } else {
      DrawRows(TargetCanvas(), false);
    }
    return;
  }
  TCanvas& canvas = TargetCanvas();
  canvas.Font().Assign(&Font());
  // Has to be asked before NoteShownRows, which resets the record of changes it reads. Clearing
  // rowStarts_ next does no harm, as the comparison uses the copy kept in shownRows_.
  const int32_t keepBefore = KeptRowsBefore();
  std::fill(std::begin(rowStarts_), std::end(rowStarts_), 0);
  DrawMargin(canvas);
  const TRect r = textRect_;
  const int32_t h = RowHeight("Qp");
  if (GetLength() == 0) {
    // The area is about to be blank, so the rows recorded earlier can't be kept by the next draw.
    shownRows_.valid = false;
    FillBelow(canvas, r, r.Top, h);
    rowStarts_[0] = 1;
    rowStarts_[1] = 3;
    ShowBackBuffer();
    return;
  }
  // The caret is taken off while the pixels under it change. Its state is read first, because
  // after Disable it would no longer tell whether to bring the caret back.
  const bool shown = Caret().Shown();
  Caret().Disable();
  Weak<TZYKCustomMemo> self(this);
  ScopeExit enable([&] {
    if (self && (shown || Focused())) Caret().Enable();
  });
  pendingMargins_.clear();
  DrawnBand drawn{r.Top, r.Bottom};
  {
    // The inner scope undoes the clipping before the margin events run, since they draw outside
    // the text rectangle.
    gdi::SavedDC saved(canvas.Handle());
    win::IntersectClipRect(canvas.Handle(), r.Left, r.Top, r.Right, r.Bottom);
    drawn = DrawRows(canvas, true, keepBefore);
  }
  // Recorded before the events: if a handler edits the text, that edit counts against this
  // picture. Recording afterwards would wipe it out.
  NoteShownRows();
  // The list is moved into a local one, as a handler may cause another draw that clears and
  // refills pendingMargins_. A handler may also free the memo, hence the test after each call.
  for (const MarginRow& m : std::vector<MarginRow>(std::move(pendingMargins_))) {
    OnMarginRowPaint(this, &canvas, m.rect, m.first, m.length);
    if (!self) return;
  }
  // The margin strip was drawn whole, but as it was: only what lies beside the rows drawn changes.
  ShowBackBuffer(drawn.top - 1, drawn.bottom);
}

// Gives the position up to which rows may be left as they are on the back buffer, or 0 to draw
// them all. After an edit at 50, rows ending by 50 may stay, provided the view, geometry and look
// still match the snapshot.
int32_t TZYKCustomMemo::KeptRowsBefore() const {
  const ShownRows& was = shownRows_;
  // Rows handed to the margin event are drawn, as the event may draw differently each time.
  if (!was.valid || OnMarginRowPaint || changedFrom_ <= 1) return 0;
  int32_t selStart = 0, selLength = 0;
  ClampedSelection(selStart, selLength);
  // A highlight above the change would have to be drawn or removed there, so both the present
  // selection and the one last shown must be empty or start at the change or later. A selection
  // shown from 20 with an edit at 50 forces a full draw.
  const bool selectionAfter = !SelectionVisible() || selLength == 0 || selStart >= changedFrom_;
  const bool wasAfter = was.selLength == 0 || was.selStart >= changedFrom_;
  const bool same = was.topChar == topChar_ && was.horzOffset == horzOffset_ && was.widths == widthsVersion_ &&
                    was.textRect == textRect_ && was.wrap == Wrapping() && was.enabled == Enabled() &&
                    was.alignment == alignment_;
  return same && selectionAfter && wasAfter ? changedFrom_ : 0;
}

void TZYKCustomMemo::NoteShownRows() {
  ShownRows& now = shownRows_;
  int32_t selStart = 0, selLength = 0;
  ClampedSelection(selStart, selLength);
  now.valid = true;
  now.topChar = topChar_;
  now.horzOffset = horzOffset_;
  now.selStart = selStart;
  // A hidden selection is noted as empty, since no highlight was painted that would need removing.
  now.selLength = SelectionVisible() ? selLength : 0;
  now.widths = widthsVersion_;
  now.textRect = textRect_;
  now.wrap = Wrapping();
  now.enabled = Enabled();
  now.alignment = alignment_;
  now.length = GetLength();
  std::copy(std::begin(rowStarts_), std::end(rowStarts_), std::begin(now.starts));
  // The largest value means nothing has changed yet. The text hooks lower it with std::min, so it
  // ends up at the earliest edit since this draw.
  changedFrom_ = std::numeric_limits<int32_t>::max();
  changes_ = 0;
}

// Steps the rows with ScanRow into rowStarts_ and, if paint is set, draws those that differ from
// the snapshot. Entry k - 1 holds the start of row k and entry k the start of the row after it.
// Returns the vertical band that was drawn.
TZYKCustomMemo::DrawnBand TZYKCustomMemo::DrawRows(TCanvas& canvas, bool paint, int32_t keepBefore) {
  if (!paint) std::fill(std::begin(rowStarts_), std::end(rowStarts_), 0);
  const int32_t len = GetLength();
  topChar_ = std::clamp(topChar_, 1, len + 1);
  TRect r = textRect_;
  // The shifted left edge carries the sideways scroll to DrawRow, which works out the offset by
  // comparing it with textRect_.
  r.Left -= horzOffset_;
  const int32_t h = RowHeight("Qp");
  const int32_t q = Inherited::RowHeight("Q");
  const int32_t w = TextWidth();
  rowStarts_[0] = topChar_;
  struct Laid {
    int32_t y, end;
    bool same;
  };
  Laid laid[kMaxRowStarts];
  // After one change, the characters from its end on are those that stood `shift` places earlier.
  const bool single = keepBefore > 0 && changes_ == 1;
  // Inserting 3 characters at 10 gives a shift of 3 and a changedEnd_ of 13. A row that now starts
  // at 41 is then compared with an old start of 38.
  const int32_t shift = len - shownRows_.length;
  int32_t k = 0, y = r.Top, p = topChar_;
  bool reached = false, changed = false;
  // A row is laid only if more than q pixels remain, q leaving out the ruled line. The bound on k
  // keeps two entries free for the end of the text.
  while (p <= len && r.Bottom - q > y && k < kMaxRowStarts - 2 && w > 0 && h > 0) {
    const Row row = ScanRow(Chars(), p, len, w);
    ++k;
    rowStarts_[k] = row.next;
    // A row of unchanged characters that starts and ends where it did shows what it showed.
    const bool before =
        !changed && row.next <= keepBefore && shownRows_.starts[k - 1] == p && shownRows_.starts[k] == row.next;
    const bool after =
        single && p >= changedEnd_ && shownRows_.starts[k - 1] == p - shift && shownRows_.starts[k] == row.next - shift;
    laid[k] = {y, row.end, before || after};
    // Once a row differs, rows below it can no longer pass the test for text before the change;
    // they can pass only as shifted text.
    changed = changed || !laid[k].same;
    y += h;
    if (row.next > len) reached = true;
    // A row that makes no progress would repeat forever.
    if (row.next <= p) break;
    p = row.next;
  }
  int32_t drawnFrom = -1, drawnTo = -1;
  if (paint) {
    // A row's text reaches one line above the row, into the row before: a row beside one drawn is drawn too,
    // in order, as a whole paint draws them.
    for (int32_t i = 1; i <= k; ++i) {
      if (laid[i].same && (i == 1 || laid[i - 1].same) && (i == k || laid[i + 1].same)) continue;
      if (drawnFrom < 0) drawnFrom = laid[i].y;
      DrawRow(canvas, i, laid[i].y, laid[i].end, r, h);
      drawnTo = laid[i].y + h;
    }
  }
  if (reached) {
    // The end of the text: positions up to Length + 2 fall into the last row, and two more entries bound a row
    // beyond it.
    rowStarts_[k] += 2;
    rowStarts_[k + 1] = rowStarts_[k] + 2;
    rowStartCount_ = k + 2;
    if (paint) {
      FillBelow(canvas, textRect_, y, h);
      if (drawnFrom < 0) drawnFrom = y;
      drawnTo = textRect_.Bottom;
    }
  } else {
    rowStartCount_ = k + 1;
  }
  // Nothing was drawn, so the band is empty.
  if (drawnFrom < 0) return {y, y};
  return {drawnFrom, drawnTo};
}

// Takes the characters from `from` up to but not including `to`, with positions starting at 1.
// Control characters other than the tab are left out, so a line break gives no text.
std::string TZYKCustomMemo::ShownRow(int32_t from, int32_t to) const {
  std::u32string shown;
  const std::u32string& t = Chars();
  for (int32_t p = from; p < to && p <= GetLength(); ++p) {
    const char32_t c = t[static_cast<size_t>(p - 1)];
    if (c >= 32 || c == U'\t') shown += c;
  }
  return edit::ShownText(shown);
}

int32_t TZYKCustomMemo::RowLeft(int32_t width) const {
  switch (alignment_) {
    case taRightJustify:
      return textRect_.Right - width;
    case taCenter:
      // The division drops an odd pixel: with the text from 10 to 210 and a row 61 wide, the row
      // starts at 10 + 139 / 2 = 79.
      return textRect_.Left + (textRect_.Right - textRect_.Left - width) / 2;
    default:
      return textRect_.Left;
  }
}

// Draws in layers: background, highlight bar, the whole row in the normal colour, then the
// selected part again in the highlight colour. k counts from 1, and rowStarts_ must already hold
// entries k - 1 and k.
void TZYKCustomMemo::DrawRow(TCanvas& canvas, int32_t k, int32_t y, int32_t end, const TRect& r, int32_t h) {
  const int32_t first = rowStarts_[k - 1];
  const std::string s = ShownRow(first, end);
  const int32_t rowWidth = WidthsOf(first, end);
  const int32_t x0 = RowLeft(rowWidth) - (r.Left == textRect_.Left ? 0 : textRect_.Left - r.Left);
  // The ruled line at the foot of the row is left out of the background and the highlight, so that
  // neither wipes it.
  int32_t bottom = y + h - (lined_ ? lineStyle_->Width() : 0);
  bottom = std::min(bottom, r.Bottom);
  RepaintBack({textRect_.Left, y, textRect_.Right, bottom});
  int32_t selStart = 0, selLength = 0;
  ClampedSelection(selStart, selLength);
  const int32_t selEnd = selStart + selLength;
  // Either the selection starts in this row, or it started earlier and reaches past the row's
  // first character.
  const bool inRow = (first <= selStart && selStart < rowStarts_[k]) || (selStart < first && first < selEnd);
  int32_t x1 = 0, x2 = 0, from = 0, to = 0;
  const bool highlight = SelectionVisible() && selLength > 0 && inRow;
  if (highlight) {
    // For a row from 11 whose text ends before 20, a selection from 15 to 25 gives 15 to 20. If it
    // starts right at the row's break, from equals to and the 3-pixel bar below marks it.
    from = std::max(first, selStart);
    to = std::min(end, selEnd);
    // Both edges are measured from the row's start and not from each other, because the width of a
    // tab depends on where it begins.
    x1 = x0 + WidthsOf(first, from);
    x2 = x0 + WidthsOf(first, to);
    if (from >= to) x2 = x1 + 3;  // an empty row inside the selection
    x2 = std::min(x2, r.Right);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(HighlightBack());
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(HighlightBack());
    canvas.FillRect({x1, y, x2, bottom});
  }
  // DT_EXPANDTABS matches the way FillWidths measures the tab, and DT_NOPREFIX keeps an ampersand
  // as a plain character.
  constexpr uint32_t kFlags = win::DT_SINGLELINE | win::DT_EXPANDTABS | win::DT_NOPREFIX;
  const TZYKDrawTextStyles styles = Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled};
  canvas.Font().SetColor(Font().Color());
  if (!s.empty()) ZYKDrawTextExt(canvas, s, &Font3D(), {x0, y - 1, r.Right, bottom}, kFlags, styles, nullptr);
  if (highlight && from < to) {
    canvas.Font().SetColor(HighlightText());
    ZYKDrawTextExt(canvas, ShownRow(from, to), &Font3D(), {x1, y - 1, x2, bottom}, kFlags, styles, nullptr);
  }
  if (OnMarginRowPaint) {
    // The margin lies outside the text's clipping: the event draws there once the rows are done.
    pendingMargins_.push_back({TRect{marginRect_.Left + 2, y - 1, marginRect_.Right - 1, bottom}, first,
                               static_cast<int32_t>(edit::DecodeText(s).size())});
  }
}

// The scroll bars.

void TZYKCustomMemo::CreateBar(bool vertical) {
  Owned<TZYKScrollBar>& bar = vertical ? vertBar_ : horzBar_;
  // A bar that exists is kept, so changing between kinds that share a bar doesn't rebuild it.
  if (bar) return;
  bar.Reset(New<TZYKScrollBar>(this));
  bar->SetParent(this);
  bar->SetCanBeFocused(false);
  if (vertical) {
    bar->SetKind(skVertical);
    bar->SetWidth(16);
  }
  bar->SetMin(0);
  bar->SetMax(0);
  bar->ThumbMode = TZYKThumbMode::tmAuto;
  if (vertical) {
    bar->OnScroll = TScrollEvent::Bind(this, &TZYKCustomMemo::VertScroll);
    vertObject_->AssignToScrollBar(bar.Get());
    UpdateVertBar();
  } else {
    bar->OnScroll = TScrollEvent::Bind(this, &TZYKCustomMemo::HorzScroll);
    if (Wrapping()) {
      bar->SetEnabled(false);
      if (scrollBars_ == zykmemoc::skAuto) bar->SetVisible(false);
    }
    horizObject_->AssignToScrollBar(bar.Get());
    // The range and offset come from the memo's own fields, so a bar created late starts where the
    // view already is.
    bar->SetMax(horzRange_);
    bar->SetPosition(horzOffset_);
  }
}

void TZYKCustomMemo::SetScrollBars(zykmemoc::TZYKScrollBarKind value) {
  if (value == scrollBars_) return;
  scrollBars_ = value;
  namespace m = zykmemoc;
  // Bars the new kind doesn't use are released first; the missing ones are created after that. The
  // kinds other than none, vertical and horizontal get both, which is why the automatic case may
  // use horzBar_ without a test.
  if (value == m::skNone || value == m::skVertical) horzBar_.Reset();
  if (value == m::skNone || value == m::skHorizontal) vertBar_.Reset();
  if (value != m::skNone && value != m::skHorizontal) CreateBar(true);
  if (value != m::skNone && value != m::skVertical) CreateBar(false);
  if (value == m::skAuto) {
    horzBar_->SetVisible(!Wrapping());
    UpdateVertBar();
  }
  // Destroy comes through here to drop the bars, and a memo being torn down must not be aligned or
  // repainted.
  if (destroying_) return;
  TRect r = ClientRect();
  AlignControls(nullptr, r);
  Invalidate();
}

void TZYKCustomMemo::SetScrollObj(int index, TZYKScrollBarObject* value) {
  TZYKScrollBarObject& object = index == 0 ? *horizObject_ : *vertObject_;
  // The settings are copied into the memo's own object and the pointer isn't kept. If there is no
  // bar yet, CreateBar applies them later.
  object.Assign(value);
  TZYKScrollBar* bar = index == 0 ? horzBar_.Get() : vertBar_.Get();
  if (!bar) return;
  object.AssignToScrollBar(bar);
  bar->Invalidate();
}

void TZYKCustomMemo::AlignControls(TControl* control, TRect& rect) {
  Inherited::AlignControls(control, rect);
  // The margin is created after the inherited Create and is the first part Destroy releases, so
  // without it the memo is half built or half torn down.
  if (!margin_) return;
  const int32_t b = BevelExt();
  const TRect client = ClientRect();
  const int32_t cw = client.Width(), ch = client.Height();
  const bool horzShown = horzBar_ && horzBar_->Visible();
  const bool vertShown = vertBar_ && vertBar_->Visible();
  if (vertBar_) {
    const int32_t bw = vertBar_->Width();
    // Each bar gives up the other's thickness, so they don't overlap in the corner. In a client of
    // 200 by 100 with a bevel of 2 and bars of 16, the vertical one is at 182, 2 with height 80,
    // and the horizontal one at 2, 82 with width 180.
    vertBar_->SetBounds(cw - bw - b, b, bw, ch - 2 * b - (horzShown ? horzBar_->Height() : 0));
  }
  if (horzBar_) {
    const int32_t bh = horzBar_->Height();
    horzBar_->SetBounds(b, ch - bh - b, cw - 2 * b - (vertShown ? vertBar_->Width() : 0), bh);
  }
}

int32_t TZYKCustomMemo::RowFromScrollPos(int32_t n) {
  if (n > GetLength()) return 0;
  int32_t p = 1, stepped = 0, from = 1;
  while (stepped < n) {
    const int32_t next = NextRowStart(p, GetLength());
    if (next <= p || next > GetLength()) break;
    // `from` trails p by one row because rows count from 1: after three steps p is at the fourth
    // row and `from` at the third, which is the top for position 3.
    from = p;
    p = next;
    ++stepped;
  }
  topChar_ = n == 0 ? 1 : (stepped == n ? from : p);
  return stepped;
}

void TZYKCustomMemo::VertScroll(TObject*, TScrollCode code, int& pos) {
  Weak<TZYKCustomMemo> self(this);
  switch (code) {
    case scLineUp:
      ScrollRowsDown(1);
      break;
    case scLineDown:
      ScrollRowsUp(1);
      break;
    case scPageUp:
      ScrollRowsDown(rowStartCount_ - 2);
      if (self) DrawText(-1);
      break;
    case scPageDown:
      ScrollRowsUp(rowStartCount_ - 1);
      break;
    case scPosition:
      // RowFromScrollPos sets topChar_ itself and returns the row number, which SetRows raises to
      // at least 1.
      SetRows(kTopRow, RowFromScrollPos(pos));
      if (self) DrawText(-1);
      break;
    default:
      break;
  }
  if (!self) return;
  // The flag is up just while SetCaret runs, and is lowered only if the memo is still there.
  scrollTracking_ = true;
  ScopeExit clear([&] {
    if (self) scrollTracking_ = false;
  });
  SetCaret();
}

void TZYKCustomMemo::HorzScroll(TObject* sender, TScrollCode code, int&) {
  auto* bar = static_cast<TZYKScrollBar*>(sender);
  if (alignment_ != taLeftJustify || wordWrap_ || !bar || bar->Position() == horzOffset_) return;
  Weak<TZYKCustomMemo> self(this);
  // Codes after scPosition leave the offset alone, though the rows are still drawn. The field is
  // written directly, not through SetRows, as the bar is already at this position.
  if (code <= scPosition) horzOffset_ = bar->Position();
  DrawText(-1);
  if (!self) return;
  scrollTracking_ = true;
  ScopeExit clear([&] {
    if (self) scrollTracking_ = false;
  });
  SetCaret();
}

}  // namespace zyk
