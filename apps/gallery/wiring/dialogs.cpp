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

std::string YesNo(bool value) { return value ? "True" : "False"; }

}  // namespace

void OnPressShowAnswer(TForm& page, const char* button, std::function<std::string()> run) {
  auto* pressed = Find<TZYKButton>(page, button);
  auto* result = Find<TZYKLabel>(page, "Result");
  if (!pressed || !result) return;
  pressed->OnClick = [result, run](TObject*) { result->SetCaption(TCaption(run())); };
}

void WireDialogs(TForm& page) {
  OnPressShowAnswer(page, "RunMessage", [&page] {
    auto* box = Find<TZYKMessageBoxDlg>(page, "MessageBox");
    if (!box) return std::string();
    const int answer = box->Execute("", "Save the changes to \"%s\"?", {"Ledger"}, {}, -1, 0, -1, -1, 1);
    return "Execute answered " + std::to_string(answer);
  });
  OnPressShowAnswer(page, "RunRoutines", [] {
    ZYKShowMessage("Disk 90% full: the text shows as it stands.");
    const int answer = ZYKMessageBox("Retry the copy?", "Copy", win::MB_RETRYCANCEL | win::MB_ICONEXCLAMATION);
    return "ZYKMessageBox answered " + std::to_string(answer);
  });
  OnPressShowAnswer(page, "RunAbout", [&page] {
    auto* about = Find<TZYKAboutDlg>(page, "About");
    return about ? "About: " + YesNo(about->Execute()) : std::string();
  });
  OnPressShowAnswer(page, "RunAboutShell", [&page] {
    auto* about = Find<TZYKAboutDlg>(page, "AboutShell");
    return about ? "Shell about: " + YesNo(about->Execute()) : std::string();
  });
  OnPressShowAnswer(page, "RunDir", [&page] {
    auto* dir = Find<TZYKDirDlg>(page, "DirDlg");
    if (!dir) return std::string();
    const bool chosen = dir->Execute();
    return "Directory: " + YesNo(chosen) + (chosen ? ", " + dir->Path() : std::string());
  });
  if (auto* dir = Find<TZYKDirDlg>(page, "DirDlg"))
    dir->OnCustomClick = [](TObject*) {
      ZYKShowMessage(
          "The folder list opens a folder by a double click or Enter; the drive box lists \"/\" and "
          "the mount points.");
    };
  OnPressShowAnswer(page, "RunTips", [&page] {
    auto* tips = Find<TZYKTipDlg>(page, "TipDlg");
    if (!tips) return std::string();
    const bool ok = tips->Execute();
    return "Tips: " + YesNo(ok) + ", show at start " + YesNo(tips->ShowAtStart());
  });
  OnPressShowAnswer(page, "RunWindows", [&page] {
    auto* list = Find<TZYKWindowListDlg>(page, "WindowList");
    if (!list) return std::string();
    const bool shown = list->Execute();
    return "Window list: " + YesNo(shown) +
           (list->SelectedForm() ? ", " + std::string(list->SelectedForm()->Caption()) : std::string());
  });
  OnPressShowAnswer(page, "RunBrowse", [&page] {
    auto* browse = Find<TZYKBrowseDlg>(page, "BrowseDlg");
    if (!browse) return std::string();
    const bool chosen = browse->Execute();
    return "Browse: " + YesNo(chosen) +
           (chosen ? ", " + browse->SelectedFolder() + " (" + browse->DisplayName() + ")" : std::string());
  });
  OnPressShowAnswer(page, "RunCalendar", [&page] {
    auto* calendar = Find<TZYKCalendarDlg>(page, "CalendarDlg");
    if (!calendar) return std::string();
    const bool chosen = calendar->Execute();
    return "Calendar: " + YesNo(chosen) + ", " + calendar->Date();
  });
  if (auto* calendar = Find<TZYKCalendarDlg>(page, "CalendarDlg"))
    calendar->OnCustomClick = [calendar](TObject*) { calendar->SetDateTime(calendar->DateTime() + 7); };
  WireEmbeddingDialogs(page);
}

}  // namespace zyk::gallery
