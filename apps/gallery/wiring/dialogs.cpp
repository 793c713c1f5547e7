#include <string>

#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/forms/zykdlgs.h>
#include <zyk/forms/zykmsg.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/system/process/show_codes.h>
#include <zyk/platform/vcl/forms/application.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

/// The button runs `run`, whose answer the page's result line shows.
template <class Run>
void OnPress(TForm& page, const char* button, Run run) {
  auto* pressed = Find<TZYKButton>(page, button);
  auto* result = Find<TZYKLabel>(page, "Result");
  if (!pressed || !result) return;
  pressed->OnClick = [result, run](TObject*) { result->SetCaption(TCaption(run())); };
}

std::string YesNo(bool value) { return value ? "True" : "False"; }

}  // namespace

void WireDialogs(TForm& page) {
  OnPress(page, "RunMessage", [&page] {
    auto* box = Find<TZYKMessageBoxDlg>(page, "MessageBox");
    if (!box) return std::string();
    const int answer = box->Execute("", "Save the changes to \"%s\"?", {"Ledger"}, {}, -1, 0, -1, -1, 1);
    return "Execute answered " + std::to_string(answer);
  });
  OnPress(page, "RunRoutines", [] {
    ZYKShowMessage("Disk 90% full: the text shows as it stands.");
    const int answer = ZYKMessageBox("Retry the copy?", "Copy", win::MB_RETRYCANCEL | win::MB_ICONEXCLAMATION);
    return "ZYKMessageBox answered " + std::to_string(answer);
  });
  OnPress(page, "RunAbout", [&page] {
    auto* about = Find<TZYKAboutDlg>(page, "About");
    return about ? "About: " + YesNo(about->Execute()) : std::string();
  });
  OnPress(page, "RunAboutShell", [&page] {
    auto* about = Find<TZYKAboutDlg>(page, "AboutShell");
    return about ? "Shell about: " + YesNo(about->Execute()) : std::string();
  });
  OnPress(page, "RunDir", [&page] {
    auto* dir = Find<TZYKDirDlg>(page, "DirDlg");
    if (!dir) return std::string();
    const bool chosen = dir->Execute();
    return "Directory: " + YesNo(chosen) + (chosen ? ", " + dir->Path() : std::string());
  });
  if (auto* dir = Find<TZYKDirDlg>(page, "DirDlg"))
    dir->OnCustomClick = [](TObject* sender) {
      if (auto* button = Cast<TControl>(sender))
        if (auto* form = Cast<TCustomForm>(button->Parent())) form->SetModalResult(mrCancel);
    };
  OnPress(page, "RunTips", [&page] {
    auto* tips = Find<TZYKTipDlg>(page, "TipDlg");
    if (!tips) return std::string();
    const bool ok = tips->Execute();
    return "Tips: " + YesNo(ok) + ", show at start " + YesNo(tips->ShowAtStart());
  });
  OnPress(page, "RunWindows", [&page] {
    auto* list = Find<TZYKWindowListDlg>(page, "WindowList");
    if (!list) return std::string();
    const bool shown = list->Execute();
    return "Window list: " + YesNo(shown) +
           (list->SelectedForm() ? ", " + std::string(list->SelectedForm()->Caption()) : std::string());
  });
  OnPress(page, "RunBrowse", [&page] {
    auto* browse = Find<TZYKBrowseDlg>(page, "BrowseDlg");
    if (!browse) return std::string();
    const bool chosen = browse->Execute();
    return "Browse: " + YesNo(chosen) +
           (chosen ? ", " + browse->SelectedFolder() + " (" + browse->DisplayName() + ")" : std::string());
  });
  OnPress(page, "RunCalendar", [&page] {
    auto* calendar = Find<TZYKCalendarDlg>(page, "CalendarDlg");
    if (!calendar) return std::string();
    const bool chosen = calendar->Execute();
    return "Calendar: " + YesNo(chosen) + ", " + calendar->Date();
  });
  if (auto* calendar = Find<TZYKCalendarDlg>(page, "CalendarDlg"))
    calendar->OnCustomClick = [calendar](TObject*) { calendar->SetDateTime(calendar->DateTime() + 7); };
}

}  // namespace zyk::gallery
