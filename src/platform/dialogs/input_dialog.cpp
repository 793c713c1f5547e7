#include <zyk/platform/dialogs/input_dialog.h>

#include <algorithm>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value) {
  Owned<TForm> form(New<TDialogForm>(Application));
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetCaption(std::string(caption));
  form->HandleNeeded();
  auto* label = New<TLabel>(form.Get());
  label->SetName("Prompt");
  label->SetParent(form.Get());
  label->SetLeft(8);
  label->SetTop(8);
  label->SetCaption(std::string(prompt));
  // As wide as the prompt needs, and never narrower than two buttons and a gap.
  const int width = std::max(label->Width(), 164) + 16;
  form->SetClientSize(width + 16, 100);
  auto* edit = New<TEdit>(form.Get());
  edit->SetName("Edit");
  edit->SetParent(form.Get());
  edit->SetBounds(8, label->Top() + label->Height() + 6, width, 21);
  edit->SetMaxLength(255);
  edit->SetText(value);
  edit->SelectAll();
  label->SetFocusControl(edit);
  const int buttonTop = edit->Top() + edit->Height() + 15;
  auto add = [&](const char* name, const char* text, TModalResult result, int left) {
    auto* button = New<TButton>(form.Get());
    button->SetName(name);
    button->SetParent(form.Get());
    button->SetCaption(text);
    button->SetModalResult(result);
    button->SetBounds(left, buttonTop, 75, 25);
    return button;
  };
  const int centre = (width + 16) / 2;
  add("OK", "OK", mrOk, centre - 75 - 4)->SetDefault(true);
  add("Cancel", "Cancel", mrCancel, centre + 4)->SetCancel(true);
  form->SetClientSize(width + 16, buttonTop + 25 + 8);
  form->SetActiveControl(edit);
  if (form->ShowModal() != mrOk) return false;
  value = edit->Text();
  return true;
}

std::string InputBox(std::string_view caption, std::string_view prompt, std::string_view defaultValue) {
  std::string value(defaultValue);
  return InputQuery(caption, prompt, value) ? value : std::string(defaultValue);
}

}  // namespace zyk
