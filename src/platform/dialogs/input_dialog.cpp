#include <zyk/platform/dialogs/input_dialog.h>

#include <algorithm>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/dialogs/detail/dialog_layout.h>
#include <zyk/platform/dialogs/detail/input_query_places.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {

TInputQueryPlaces InputQueryPlaces(TRect prompt, int editHeight, int buttonWidth, int buttonHeight) {
  constexpr int kMargin = 8, kEditGap = 6, kButtonGap = 15, kNarrowest = 164, kButtonsApart = 8;
  TInputQueryPlaces places;
  // As wide as the prompt needs, and never narrower than two buttons and a gap.
  const int width = std::max(prompt.Width(), kNarrowest) + 2 * kMargin;
  places.edit = Rect(kMargin, prompt.Bottom + kEditGap, kMargin + width, prompt.Bottom + kEditGap + editHeight);
  places.buttonTop = places.edit.Bottom + kButtonGap;
  places.clientWidth = width + 2 * kMargin;
  const int centre = places.clientWidth / 2;
  places.okLeft = centre - buttonWidth - kButtonsApart / 2;
  places.cancelLeft = centre + kButtonsApart / 2;
  places.clientHeight = places.buttonTop + buttonHeight + kMargin;
  return places;
}

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value) {
  Owned<TForm> form(New<TDialogForm>(Application));
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetCaption(std::string(caption));
  form->HandleNeeded();
  ReadDialogLayout(*form, "ZYKINPUTQUERY");
  auto* label = LayoutPart<TLabel>(*form, "Prompt");
  auto* edit = LayoutPart<TEdit>(*form, "Edit");
  auto* ok = LayoutPart<TButton>(*form, "OK");
  auto* cancel = LayoutPart<TButton>(*form, "Cancel");
  label->SetCaption(std::string(prompt));
  const TInputQueryPlaces places = InputQueryPlaces(label->BoundsRect(), edit->Height(), ok->Width(), ok->Height());
  edit->SetBounds(places.edit.Left, places.edit.Top, places.edit.Width(), places.edit.Height());
  edit->SetText(value);
  edit->SelectAll();
  ok->SetBounds(places.okLeft, places.buttonTop, ok->Width(), ok->Height());
  cancel->SetBounds(places.cancelLeft, places.buttonTop, cancel->Width(), cancel->Height());
  form->SetClientSize(places.clientWidth, places.clientHeight);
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
