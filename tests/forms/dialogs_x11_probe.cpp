// The message box and the dialogs built in code, run one after another from a real window, driven by
// tools/x11-check-dialogs under X11. As each dialog shows it tells where its buttons, list items and days are;
// then what each run answered, a line at a time.
#include <string>

#include "dialog_probe.h"
#include "support/x11_probe.h"

#include <zyk/controls/buttons/push_button.h>
#include <zyk/extended/calendar/calendar.h>
#include <zyk/forms/zykdlgs.h>
#include <zyk/forms/zykmsg.h>
#include <zyk/library/init.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

using zyk::probe::Say;

namespace {

// Runs the library's dialogs in a fixed order from a real window and reports over Say what a
// driver outside the process needs in order to click. Two timers share the work: start fires once
// and runs the dialogs, each call blocking until its dialog is closed, while watch keeps ticking
// inside those modal loops and describes each newly active form. Describe gives screen positions
// and finishes with a "shown" line; the result of each run follows as its own line.
std::string At(zyk::TControl* control, zyk::TPoint client) {
  const zyk::TPoint p = control->ClientToScreen(client);
  return std::to_string(p.X) + " " + std::to_string(p.Y);
}

std::string Centre(zyk::TControl* control) { return At(control, {control->Width() / 2, control->Height() / 2}); }

/// Tells where the form's controls are; false while it has not laid itself out yet.
bool Describe(zyk::TCustomForm& form) {
  using namespace zyk;
  for (TZYKCalendar* calendar : ComponentsOf<TZYKCalendar>(form)) {
    // Calendars are looked at first, so a form that is not laid out yet is left before any line
    // about it has been written.
    if (calendar->Layout().cellWidth <= 0) return false;
    const TPoint cell = ZYKCalendarDayCell(calendar->Layout(), 22);
    const TRect r = calendar->CellRect(cell.X, cell.Y);
    Say("day 22 " + At(calendar, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
  }
  // Hidden buttons are left out, as there is nothing on the screen to click.
  for (TButton* button : ComponentsOf<TButton>(form))
    if (button->Visible()) Say("button " + std::string(button->Caption()) + " " + Centre(button));
  for (TListBox* list : ComponentsOf<TListBox>(form))
    for (int i = 0; i < list->Items().Count(); ++i) {
      const TRect r = list->ItemRect(i);
      Say("item " + std::to_string(i) + " " + At(list, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
    }
  // Comes after all the positions, so a reader that has seen this line has the complete list for
  // the form.
  Say("shown " + std::string(form.Caption()));
  return true;
}

}  // namespace

int main() {
  using namespace zyk;
  TForm* form = probe::OpenForm("zyk dialogs probe");
  InitLibrary();
  form->SetBounds(40, 40, 320, 200);
  // Two more visible windows, so that the window list has entries to choose from.
  for (const char* caption : {"Ledger one", "Ledger two"}) {
    auto* other = Application->CreateForm<TForm>();
    other->SetCaption(TCaption(caption));
    other->SetBounds(420, 40, 240, 120);
    other->Show();
  }
  auto* box = New<TZYKMessageBoxDlg>(form);
  box->SetCaptionFill(true);
  auto* tips = New<TZYKTipDlg>(form);
  for (const char* t : {"One tip", "Another tip", "A third tip"}) tips->Tips()->Add(t);
  auto* windows = New<TZYKWindowListDlg>(form);
  auto* calendar = New<TZYKCalendarDlg>(form);
  calendar->SetDateTime(EncodeDate(2027, 1, 15));
  // The sender is the form of the run, and the handler sits on the calendar found on it, so it is
  // attached when the form is customized and not here in advance.
  calendar->OnCustomize = [](TObject* sender) {
    for (TZYKCalendar* shown : ComponentsOf<TZYKCalendar>(*Cast<TCustomForm>(sender)))
      shown->OnDateSel = [](TObject*, TDateTime date) { Say("sel " + FormatDateTime("yyyy-mm-dd", date)); };
  };
  auto* about = New<TZYKAboutDlg>(form);
  about->SetAppname("Ledger");
  auto* dir = New<TZYKDirDlg>(form);
  auto* browse = New<TZYKBrowseDlg>(form);
  browse->SetCaptionTitle("Browse");

  Weak<TCustomForm> described;  // a form made later may take the address of one freed
  auto* watch = New<TTimer>(form);
  watch->SetInterval(50);
  watch->OnTimer = [&](TObject*) {
    TCustomForm* active = Screen->ActiveForm();
    // A form is remembered only once Describe succeeds; one without a layout is tried again at the
    // next tick, 50 ms later. The main form is skipped, and so is the form described last.
    if (active && active != form && active != described.Get() && active->Visible() && Describe(*active))
      described = active;
  };
  auto* start = New<TTimer>(form);
  start->SetInterval(200);
  start->OnTimer = [&](TObject*) {
    // Must come before the first dialog: timers go on firing in a modal loop, and after another
    // 200 ms this handler would start the whole series again inside itself.
    start->SetEnabled(false);
    Say("ready");
    auto yes = [](bool b) { return std::string(b ? "True" : "False"); };
    Say("answer " +
        std::to_string(ZYKExecuteMsg("ZYK probe", "Save?", {}, {mbYes, mbNo, mbCancel}, mtConfirmation, 0, -1, -1, 1)));
    Say("answer " + std::to_string(ZYKMessageBox("Replace the file?", "Second", 4 | 0x20)));
    const bool tipsOk = tips->Execute();
    Say("tips " + yes(tipsOk) + " " + yes(tips->ShowAtStart()));
    const bool chose = windows->Execute();
    // A run without a choice leaves no selected form, so the name is left empty instead of being
    // read through a null pointer.
    Say("windows " + yes(chose) + " " +
        (windows->SelectedForm() ? std::string(windows->SelectedForm()->Caption()) : ""));
    const bool picked = calendar->Execute();
    Say("calendar " + yes(picked) + " " + FormatDateTime("yyyy-mm-dd", calendar->DateTime()));
    Say("about " + yes(about->Execute()));
    Say("dir " + yes(dir->Execute()));
    Say("browse " + yes(browse->Execute()));
    // Closes the main window once the last answer is out, so that Application->Run() can return.
    form->Close();
  };
  form->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneLibrary();
}
