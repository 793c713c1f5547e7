// How the month calendar paints: the header with its buttons, the grid lines, the day names and the days, each
// day in the style that its kind asks for; and the repaint of single cells when the selection moves.
#include <algorithm>
#include <cstdint>
#include <string>

#include <zyk/controls/buttons/speed_button.h>
#include <zyk/extended/calendar/calendar.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

namespace {

// The literals 16, 17, 32 and 33 in PlaceButtons are built from this width, so they have to change
// along with it.
constexpr int kButtonWidth = 16;
/// What the header adds below its text or least height.
constexpr int kHeaderSpacing = 4;
constexpr int kDaysPerWeek = 7;

}  // namespace

// The order matters: PaintHeader cuts its height off `area`, the grid is laid out in what remains,
// and the three painters after it read layout_. The layout outlives the paint, because single-cell
// repaints and the search for the day under the pointer use it too.
void TZYKCustomCalendar::Paint() {
  // A paint that starts while another is running, for instance out of a draw handler, returns at
  // once; the ScopeExit clears the flag even when a handler throws.
  if (ComponentState().Contains(csLoading) || painting_) return;
  painting_ = true;
  ScopeExit done([this] { painting_ = false; });
  Inherited::Paint();

  // Empty cells before day 1. With weeks from Monday (2), a month starting on Wednesday (4) gives
  // 2, and one starting on Sunday (1) gives -1, which wraps to 6.
  int lead = DayOfWeek(EncodeDate(year_, month_, 1)) - startDay_;
  if (lead < 0) lead += kDaysPerWeek;
  const int inset = Bevel().BevelExtent();
  TRect area = ClientRect();
  area = {area.Left + inset, area.Top + inset, area.Right - inset, area.Bottom - inset};
  PaintHeader(area);
  const int penWidth = showGrid_ ? std::max(0, gridPen_->Width()) : 0;
  layout_ =
      ZYKCalendarGrid(lead, DaysInMonth(year_, month_), fixedDimens_, dayDirection_, dayCaptions_, area, penWidth);
  if (showGrid_) PaintGridLines();
  PaintDayNames();
  PaintDays();
}

// Takes the free area in `r` and moves its top below the header; without header elements `r` stays
// whole and the days get all the height.
void TZYKCustomCalendar::PaintHeader(TRect& r) {
  TZYKCalendarCell& style = header_->Style();
  const TZYKHeaderElements elements = header_->Elements();
  if (elements.Empty()) {
    for (auto which : {TZYKCalendarButton::MonthBack, TZYKCalendarButton::MonthForward, TZYKCalendarButton::YearBack,
                       TZYKCalendarButton::YearForward})
      Button(which).SetBounds(0, 0, 0, 0);
    return;
  }
  // 64 bits, so that adding a very large minimum height cannot overflow before the sum is bounded
  // below.
  int64_t height = 2 * style.Bevel().BevelExtent();
  // Without text, the buttons placed "to text" keep a gap of one button width in the middle.
  int textRight = kButtonWidth;
  const bool showsText = elements.Contains(heMonthName) || elements.Contains(heYear);
  std::string text;
  if (showsText) {
    text = header_->UseLongMonthNames() ? LongMonthNames[month_] : ShortMonthNames[month_];
    if (elements.Contains(heYear)) text += " " + std::to_string(year_);
    TRect measured = r;
    ZYKDrawTextCalc(text, &style.Font3D(), measured, style.Font(), false, false, 0, ZYKAlignFlags(style.Alignment()));
    // Coordinates, not extents: both keep the area's offset from the client origin.
    height += measured.Bottom;
    textRight = measured.Right;
  } else {
    height += header_->MinHeight();
  }
  // Never taller than the area: a huge minimum height would otherwise run the coordinates over.
  height = std::min<int64_t>(std::max<int64_t>(height, header_->MinHeight()),
                             std::max(0, (r.Bottom - r.Top) - kHeaderSpacing));

  TCanvas& canvas = Canvas();
  const TRect bounds{r.Left, r.Top, r.Right, r.Top + static_cast<int>(height) + kHeaderSpacing};
  const TRect inner = style.Bevel().PaintBevel(canvas, bounds, true);
  style.FillObject().FillCanvas(canvas, inner, Color());
  if (showsText) {
    // Reserved on both sides alike, so centred text stays centred: 1 + 16 + 16 = 33 with both
    // pairs of buttons.
    const int margin =
        1 + (elements.Contains(heYearBtns) ? kButtonWidth : 0) + (elements.Contains(heMonthBtns) ? kButtonWidth : 0);
    canvas.Font().Assign(&style.Font());
    TextOut(inner.Left + margin, inner.Top, (inner.Right - inner.Left) - 2 * margin, inner.Bottom - inner.Top, text,
            &style.Font3D(), style.Alignment());
  }
  PlaceButtons(inner, ((inner.Right - inner.Left) - textRight) / 2);
  r.Top += static_cast<int>(height) + kHeaderSpacing;
}

// `textLeft` is the distance from the header's side to the text and serves both sides. With
// `inner` from 0 to 200 and a textRight of 80 it is 60: the month buttons start at 44 and 140, the
// year buttons at 28 and 156.
void TZYKCustomCalendar::PlaceButtons(const TRect& inner, int textLeft) {
  const TZYKHeaderElements elements = header_->Elements();
  const bool toText = header_->ButtonsToText();
  const bool monthButtons = elements.Contains(heMonthBtns), yearButtons = elements.Contains(heYearBtns);
  const int top = inner.Top, height = (inner.Bottom - inner.Top) - 1;
  const auto place = [&](TZYKCalendarButton which, bool shown, int left) {
    TZYKCustomSpeedButton& button = Button(which);
    if (!shown) {
      button.SetBounds(0, 0, 0, 0);
      return;
    }
    button.SetStyle(header_->ButtonStyle());
    button.SetRepeatedClick(header_->RepeatedBtnClick());
    // Bounded before the cast, which would otherwise wrap: 70000 becomes 65535, not 4464.
    button.SetRepeatingInterval(static_cast<uint16_t>(std::clamp(header_->RepeatingInterval(), 0, 0xFFFF)));
    button.SetBounds(left, top, kButtonWidth, height);
  };
  // The year buttons stand outside the month buttons, next to the text or at the header's ends.
  int yearBack = inner.Left + 1, yearForward = inner.Right - 17;
  if (toText) {
    yearBack = textLeft - (monthButtons ? 32 : 16);
    yearForward = inner.Right - textLeft + (monthButtons ? 16 : 0);
  }
  place(TZYKCalendarButton::YearBack, yearButtons, yearBack);
  place(TZYKCalendarButton::YearForward, yearButtons, yearForward);
  int monthBack = inner.Left + 1, monthForward = inner.Right - 17;
  if (toText) {
    monthBack = textLeft - 16;
    monthForward = inner.Right - textLeft;
  } else if (yearButtons) {
    // One button further in, beside the year button. With `inner` from 0 to 200 the left pair
    // covers 1 to 17 and 17 to 33, the right pair 167 to 183 and 183 to 199.
    monthBack = inner.Left + 17;
    monthForward = inner.Right - 33;
  }
  place(TZYKCalendarButton::MonthBack, monthButtons, monthBack);
  place(TZYKCalendarButton::MonthForward, monthButtons, monthForward);
}

void TZYKCustomCalendar::PaintGridLines() {
  TCanvas& canvas = Canvas();
  canvas.Pen().Assign(gridPen_.Get());
  const TZYKCalendarLayout& l = layout_;
  const int right = l.gridLeft + l.colCount * l.cellWidth, bottom = l.gridTop + l.rowCount * l.cellHeight;
  // Runs to colCount inclusive, since n columns have n + 1 lines.
  for (int i = 0; i <= l.colCount; ++i) {
    canvas.MoveTo(l.gridLeft + i * l.cellWidth, l.gridTop);
    canvas.LineTo(l.gridLeft + i * l.cellWidth, bottom);
  }
  for (int j = 0; j <= l.rowCount; ++j) {
    canvas.MoveTo(l.gridLeft, l.gridTop + j * l.cellHeight);
    canvas.LineTo(right, l.gridTop + j * l.cellHeight);
  }
}

void TZYKCustomCalendar::PaintDayNames() {
  const bool before = dayCaptions_ == dpFirst || dayCaptions_ == dpBoth;
  const bool after = dayCaptions_ == dpSecond || dayCaptions_ == dpBoth;
  const bool rows = dayDirection_ == ddLeftRight;
  // A negative argument marks the direction in which the seven names run; the other one stays
  // fixed.
  const auto line = [this](int fixedCol, int fixedRow) {
    for (int k = 0; k < kDaysPerWeek; ++k) {
      const int col = fixedCol < 0 ? k : fixedCol, row = fixedRow < 0 ? k : fixedRow;
      PaintCaptionCell(*dayCaptionCellStyle_, CellRect(col, row), GetDayName(startDay_ + k));
    }
  };
  if (rows && before) line(-1, 0);
  if (rows && after) line(-1, layout_.rowCount - 1);
  if (!rows && before) line(0, -1);
  if (!rows && after) line(layout_.colCount - 1, -1);
}

void TZYKCustomCalendar::PaintDays() {
  for (int day = 1; day <= layout_.daysInMonth; ++day) {
    const TPoint cell = ZYKCalendarDayCell(layout_, day);
    DrawDay(day, cell.X, cell.Y);
  }
}

// `index` runs from 1 to 13 (startDay_ plus 0 to 6), so one subtraction is enough: weeks from
// Monday end with 2 + 6 = 8, which becomes 1, Sunday.
std::string TZYKCustomCalendar::GetDayName(int index) const {
  const int weekday = index > kDaysPerWeek ? index - kDaysPerWeek : index;
  return useLongDayNames_ ? LongDayNames[weekday] : ShortDayNames[weekday];
}

// The first match decides the style: special date, marked weekday, OnDraw, normal cell. The
// selected day is then painted over that result.
void TZYKCustomCalendar::DrawDay(int day, int col, int row) {
  if (day == day_) selCol_ = col, selRow_ = row;
  // Before the first paint, and without a window, there is no cell to draw in.
  if (!HandleAllocated() || layout_.cellWidth == 0 || layout_.cellHeight == 0) return;
  TDateTime date = 0;
  if (!TryEncodeDate(year_, month_, day, date)) return;
  const TRect r = CellRect(col, row);
  TCanvas& canvas = Canvas();
  // A draw handler may destroy the calendar, so `self` is tested before any member is read again.
  const Weak<TZYKCustomCalendar> self(this);
  if (const TPoint found = DateInList(date); found.X >= 0) {
    TZYKSpecialDates& group = *specialDates_->Items(found.X);
    if (group.OnDraw)
      group.OnDraw(this, &canvas, r, day);
    else
      PaintDayCell(group.Style(), r, day);
  } else if (DayOfWeek(date) == markedDay_) {
    // A markedDay_ of 0 never gets here, as DayOfWeek returns 1 to 7.
    PaintDayCell(*markedCellStyle_, r, day);
  } else if (OnDraw) {
    OnDraw(this, &canvas, r, day);
  } else {
    PaintDayCell(*cellStyle_, r, day);
  }
  if (!self || day != day_) return;
  // Wipes what was just drawn, including a handler's drawing, so none of it shows through where
  // the selected style leaves the cell open.
  RestoreBack(r);
  PaintDayCell(*selectedCellStyle_, r, day);
}

void TZYKCustomCalendar::RestoreBack(const TRect& r) {
  TCanvas& canvas = Canvas();
  if (BackDrawArea(canvas, r, TPoint{Left() + r.Left, Top() + r.Top}, 0)) return;
  // TextOut leaves the brush clear, and FillRect would then paint nothing.
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(r);
}

// `day` must be the day standing in the recorded cell. To lose the selected look, day_ must
// already hold the new day while selCol_ and selRow_ still name the old cell, so this has to run
// before DrawDay draws the new one.
void TZYKCustomCalendar::RestoreCurrentBack(int day) {
  HideHint();
  if (!HandleAllocated() || layout_.cellWidth == 0 || layout_.cellHeight == 0) return;
  RestoreBack(CellRect(selCol_, selRow_));
  DrawDay(day, selCol_, selRow_);
}

void TZYKCustomCalendar::PaintDayCell(TZYKCalendarCell& cell, const TRect& r, int day) {
  PaintCaptionCell(cell, r, std::to_string(day));
}

// Fill, bevel, then text, each over the last. Day names pass through the mask as well: "d." turns
// 14 into "14." and Mon into "Mon.".
void TZYKCustomCalendar::PaintCaptionCell(TZYKCalendarCell& cell, const TRect& r, const std::string& text) {
  TCanvas& canvas = Canvas();
  cell.FillObject().FillCanvas(canvas, r, Color());
  cell.Bevel().PaintBevel(canvas, r, true);  // the text is aligned in the whole cell, not inside the bevel
  canvas.Font().Assign(&cell.Font());
  TextOut(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, ZYKApplyCellMask(text, cell.Mask()), &cell.Font3D(),
          cell.Alignment());
}

void TZYKCustomCalendar::TextOut(int x, int y, int w, int h, const std::string& text, TZYK3DCaption* fx,
                                 TZYKAlignment align) {
  TCanvas& canvas = Canvas();
  // Keeps the text's background from covering the fill beneath it.
  canvas.Brush().SetStyle(bsClear);
  // DT_NOPREFIX draws an "&" as it stands; vertical alignment in DrawText works only with
  // DT_SINGLELINE.
  const uint32_t flags = ZYKAlignFlags(align) | win::DT_EXPANDTABS | win::DT_SINGLELINE | win::DT_NOPREFIX;
  const TZYKDrawTextStyles styles = Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{};
  ZYKDrawTextExt(canvas, text, fx, TRect{x, y, x + w, y + h}, flags, styles, nullptr);
}

}  // namespace zyk
