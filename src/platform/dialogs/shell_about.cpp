/*
 * Builds the about box in code, from top to bottom, and runs it modally. AddLine makes a wrapped
 * label that sizes its own height, and ShellAbout places each next part from the bottom of the one
 * before, so the form's height follows the length of the texts.
 */
#include <zyk/platform/dialogs/shell_about.h>

#include <algorithm>
#include <string>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {

namespace {

constexpr int kMargin = 12, kIconSize = 32, kTextLeft = kMargin + kIconSize + 16, kTextWidth = 300;
constexpr int kButtonWidth = 75, kButtonHeight = 25;

// The width is set with automatic sizing off and sizing is switched on last, so the label keeps
// its width and grows downwards with the wrapped text.
TLabel* AddLine(TForm& form, const char* name, const std::string& text, int top) {
  auto* label = New<TLabel>(&form);
  label->SetName(name);
  label->SetParent(&form);
  // An "&" in a program's name is shown as it is, not taken as a shortcut mark.
  label->SetShowAccelChar(false);
  label->SetWordWrap(true);
  label->SetAutoSize(false);
  label->SetBounds(kTextLeft, top, kTextWidth, 13);
  label->SetCaption(MessageLines(text));
  label->SetAutoSize(true);
  return label;
}

}  // namespace

win::BOOL win::ShellAbout(HWND owner, const char* app, const char* otherStuff, HICON icon) {
  const std::string text = app ? app : "";
  // "Setup#Version 2" gives the title "Setup" and the line "Version 2"; plain "Editor" gives
  // "About Editor" and "Editor". Later "#" signs stay in the line.
  const size_t hash = text.find('#');
  const std::string title = hash == std::string::npos ? "About " + text : text.substr(0, hash);
  const std::string first = hash == std::string::npos ? text : text.substr(hash + 1);

  Owned<TForm> form(New<TDialogForm>(Application));
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetCaption(title);
  // The window must exist before its owner can be set below.
  form->HandleNeeded();
  if (owner) win::SetWindowLongPtr(form->Handle(), win::GWLP_HWNDPARENT, static_cast<win::LONG_PTR>(owner));

  auto* image = New<TPaintBox>(form.Get());
  image->SetName("Icon");
  image->SetParent(form.Get());
  image->SetBounds(kMargin, kMargin, kIconSize, kIconSize);
  const HICON shown = icon ? icon : win::LoadIcon(0, win::IDI_APPLICATION);
  image->OnPaint = [image, shown](TObject*) { win::DrawIcon(image->Canvas().Handle(), 0, 0, shown); };

  TLabel* line = AddLine(*form, "Title", first, kMargin);
  int bottom = line->Top() + line->Height();
  if (otherStuff && *otherStuff) {
    line = AddLine(*form, "Text", otherStuff, bottom + 8);
    bottom = line->Top() + line->Height();
  }
  // A short text must not pull the button up beside the icon: it starts at 12 + 32 + 16 = 60 or
  // lower.
  bottom = std::max(bottom, kMargin + kIconSize) + 16;

  auto* ok = New<TButton>(form.Get());
  ok->SetName("OK");
  ok->SetParent(form.Get());
  ok->SetCaption("OK");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  // Makes Escape close the box as well as Enter.
  ok->SetCancel(true);
  // 60 + 300 + 12 = 372, which puts the button's left edge at 372 - 12 - 75 = 285.
  const int clientWidth = kTextLeft + kTextWidth + kMargin;
  ok->SetBounds(clientWidth - kMargin - kButtonWidth, bottom, kButtonWidth, kButtonHeight);
  form->SetActiveControl(ok);
  form->SetClientSize(clientWidth, bottom + kButtonHeight + kMargin);
  form->ShowModal();
  return TRUE;
}

}  // namespace zyk
