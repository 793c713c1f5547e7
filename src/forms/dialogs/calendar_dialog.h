// The calendar dialog: a date picked on the library's month calendar, with OK and Cancel, an optional button that
// goes to today and an optional close by double click. The date is offered as a text in the short date format.
#pragma once

#include <string>

#include <zyk/forms/dialogs/base_dialog.h>
#include <zyk/platform/rtl/datetime/datetime.h>

namespace zyk {

class TZYKCalendar;

class TZYKCalendarDlg : public TZYKBaseDialog {
  ZYK_CLASS(TZYKCalendarDlg, TZYKBaseDialog)

 public:
  /// Holds the moment of its making.
  void Create(TComponent* owner) override;
  bool Execute() override;
  /// True when the user confirmed with OK; the held date is then the calendar's day (without a time).
  bool ExecuteEnh(TControl* target);

  /// The held date in the short date format. A text that is no date holds the current date and time instead; a
  /// form file keeps the text of the machine that wrote it.
  std::string Date() const;
  void SetDate(const std::string& value);
  TDateTime DateTime() const { return date_; }
  void SetDateTime(TDateTime value) { date_ = value; }
  /// Adds a button that moves the calendar to today.
  bool ActualDateButton() const { return actualDateButton_; }
  void SetActualDateButton(bool value) { actualDateButton_ = value; }
  /// A double click on a day closes the form with OK.
  bool CloseOnDblClick() const { return closeOnDblClick_; }
  void SetCloseOnDblClick(bool value) { closeOnDblClick_ = value; }
  /// The calendar opens on today instead of the held date; the held date still changes only on OK.
  bool StartWithActualDate() const { return startWithActualDate_; }
  void SetStartWithActualDate(bool value) { startWithActualDate_ = value; }

 private:
  TDateTime date_ = 0;
  bool closeOnDblClick_ = false;
  bool actualDateButton_ = false;
  bool startWithActualDate_ = false;
  // Of the running form only.
  TZYKCalendar* calendar_ = nullptr;
};

}  // namespace zyk
