/*
 * Keeps one date and lets the user change it on a month calendar. Each run of ExecuteEnh builds a
 * new form, shows the held date or today on it, and writes the calendar's day back only when the
 * form ends with mrOk. SetDate and Date translate between that value and text in the system's date
 * format. The member calendar_ is set only during a run that has the button for today.
 */
#include <zyk/forms/dialogs/calendar_dialog.h>

#include <zyk/extended/calendar/calendar.h>
#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

namespace {

constexpr int kButtonWidth = 80, kButtonHeight = 24;

TButton* NewButton(TForm& form, int left, int top) {
  auto* button = New<TButton>(&form);
  button->SetParent(&form);
  button->SetBounds(left, top, kButtonWidth, kButtonHeight);
  button->SetTabOrder(0);  // each new one first: the last made comes first in the tab order
  return button;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCalendarDlg)
void TZYKCalendarDlg::Describe(ClassBuilder<TZYKCalendarDlg>& c) {
  using T = TZYKCalendarDlg;
  // The shared settings are registered in TZYKBaseDialog::Describe; here they are only named to
  // publish them for this dialog.
  c.Publish({"About", "CaptionFill", "CaptionTitle", "Colors", "CustomButton", "Effect", "Hints", "ImageList",
             "ImageIndex", "ListIndex", "Position", "RelatePos", "ShowHints", "OnCustomize", "OnCustomClick"});
  c.Published("Date", &T::Date, &T::SetDate);
  c.Published("ActualDateButton", &T::ActualDateButton, &T::SetActualDateButton).Default(false);
  c.Published("CloseOnDblClick", &T::CloseOnDblClick, &T::SetCloseOnDblClick).Default(false);
  c.Published("StartWithActualDate", &T::StartWithActualDate, &T::SetStartWithActualDate).Default(false);
}

void TZYKCalendarDlg::Create(TComponent* owner) {
  Inherited::Create(owner);
  date_ = Now();
}

bool TZYKCalendarDlg::Execute() { return ExecuteEnh(nullptr); }

// The text carries no time of day, so passing it back through SetDate drops the time that was
// held.
std::string TZYKCalendarDlg::Date() const { return DateToStr(date_); }

void TZYKCalendarDlg::SetDate(const std::string& value) {
  TDateTime parsed = 0;
  date_ = TryStrToDate(value, parsed) ? parsed : Now();
}

bool TZYKCalendarDlg::ExecuteEnh(TControl* target) {
  Frame frame = MakeFrame(nullptr, -11, false);
  TForm& form = *frame.form;
  // Declared after the frame and therefore run before it is destroyed: calendar_ is cleared while
  // the calendar still exists.
  ScopeExit forget([this] { calendar_ = nullptr; });
  form.SetWidth(380);
  form.SetHeight(245);

  auto* calendar = New<TZYKCalendar>(&form);
  calendar->SetParent(&form);
  calendar->SetBounds(10, 10, 250, 200);
  calendar->Header().SetElements({heMonthName, heMonthBtns, heYear, heYearBtns});
  calendar->Header().Style().FillObject().SetFillStyle(sfBrush);
  calendar->Header().Style().FillObject().Brush().SetColor(clNavy);
  calendar->Header().SetBtnStyle(ubsIntegrated);
  calendar->Header().Style().Font().SetColor(clWhite);
  calendar->SetBoolean(TZYKCustomCalendar::kStartWithActualDate, startWithActualDate_);
  calendar->SelectedCellStyle().SetMask("<d>");
  calendar->FillObject().SetFillStyle(sfBrush);
  // The held date unless the calendar is to open on today.
  if (!startWithActualDate_) calendar->SetDate(date_);
  // Setting the modal result ends ShowModal, so a double click takes the same path as the OK
  // button. The option is read at the click, not when the form is built.
  calendar->OnDblClick = [this, &form](TObject*) {
    if (closeOnDblClick_) form.SetModalResult(mrOk);
  };

  // The column starts at 10 + 250 + 20 = 280 and is stacked upwards from the calendar's lower
  // edge: Cancel at 186, OK at 157, the button for today at 123.
  const int left = calendar->Left() + calendar->Width() + 20;
  TButton* cancel = NewButton(form, left, calendar->Top() + calendar->Height() - kButtonHeight);
  cancel->SetCaption("Cancel");
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  TButton* ok = NewButton(form, left, cancel->Top() - kButtonHeight - 5);
  ok->SetCaption("OK");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  ok->SetCancel(true);
  // The topmost button so far, from which the custom button is placed: at 89 above the button for
  // today, at 123 without it.
  TButton* above = ok;
  if (actualDateButton_) {
    calendar_ = calendar;
    TButton* today = NewButton(form, left, ok->Top() - kButtonHeight - 10);
    today->SetCaption(std::string(IDS_ACTUALDATE));
    today->OnClick = [this](TObject*) {
      if (calendar_) calendar_->SetDate(Now());
    };
    above = today;
  }
  frame.custom->SetBounds(left, above->Top() - kButtonHeight - 10, kButtonWidth, kButtonHeight);
  // Set last, so the custom button leads the tab order, before the button for today, OK and
  // Cancel.
  frame.custom->SetTabOrder(0);
  // The button for today has no entry and so takes no hint line.
  ApplyHints(form, {{ok}, {cancel}, {frame.custom}});

  const int result = BaseExecute(&form, target, frame.custom, frame.styler, frame.back, std::string(IDS_CALCAPTION));
  if (result != mrOk) return false;
  date_ = calendar->GetDate();
  return true;
}

}  // namespace zyk
