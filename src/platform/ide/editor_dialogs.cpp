/*
 * Builds two modal dialogs in code, one for a picture and one for a list of lines. Both follow the
 * same path: MakeDialog creates the form, the caller's data is copied into a control on it, and
 * the user works on that copy. Only when ShowModal returns mrOk is the copy assigned back, so
 * cancelling leaves the caller's object as it was.
 */
#include <zyk/platform/ide/detail/editor_dialogs.h>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/picture.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/memo.h>
#include <zyk/platform/vcl/stdctrls/image.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk::detail {

namespace {

constexpr int kMargin = 8, kButtonWidth = 75, kButtonHeight = 25, kGap = 6;

Owned<TForm> MakeDialog(const char* caption, int clientWidth, int clientHeight) {
  Owned<TForm> form(New<TDialogForm>(Application));
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetCaption(caption);
  form->SetClientSize(clientWidth, clientHeight);
  return form;
}

// The form owns the button, so the returned pointer is good only while the form lives. A button
// with mrNone leaves the dialog open and acts through its OnClick alone; mrOk also makes it the
// Enter button and mrCancel the Esc button.
TButton* AddButton(TForm& form, const char* name, const char* caption, int left, int top, TModalResult result) {
  auto* button = New<TButton>(&form);
  button->SetName(name);
  button->SetParent(&form);
  button->SetBounds(left, top, kButtonWidth, kButtonHeight);
  button->SetCaption(caption);
  button->SetModalResult(result);
  button->SetDefault(result == mrOk);
  button->SetCancel(result == mrCancel);
  return button;
}

}  // namespace

bool RunPictureDialog(TPicture& picture) {
  constexpr int kView = 240;
  // Three margins across (left, between, right) and two down: 24 + 240 + 75 = 339 by 16 + 240 =
  // 256.
  const int width = kMargin * 3 + kView + kButtonWidth, height = kMargin * 2 + kView;
  Owned<TForm> form = MakeDialog("Picture Editor", width, height);
  auto* frame = New<TPanel>(form.Get());
  frame->SetName("Frame");
  frame->SetParent(form.Get());
  frame->SetCaption("");
  frame->SetBevelOuter(bvLowered);
  frame->SetBounds(kMargin, kMargin, kView, kView);
  auto* view = New<TImage>(form.Get());
  view->SetName("View");
  view->SetParent(frame);
  view->SetAlign(alClient);
  view->SetCenter(true);
  view->Picture().Assign(&picture);
  const int left = kMargin * 2 + kView;
  int top = kMargin;
  AddButton(*form, "OK", "OK", left, top, mrOk);
  // Each call moves `top` on for the next, so their order sets the layout: the buttons sit at 8,
  // 39, 101 and 132, the double step parting OK and Cancel from the other two.
  AddButton(*form, "Cancel", "Cancel", left, top += kButtonHeight + kGap, mrCancel);
  TButton* load = AddButton(*form, "Load", "&Load...", left, top += 2 * (kButtonHeight + kGap), mrNone);
  TButton* clear = AddButton(*form, "Clear", "&Clear", left, top += kButtonHeight + kGap, mrNone);
  // The handlers hold a plain pointer to the image, which the form owns; the form outlives the
  // modal loop in which they run.
  load->OnClick = [view](TObject*) {
    Owned<TOpenDialog> open(New<TOpenDialog>(Application));
    open->SetTitle("Load Picture");
    open->SetFilter(TPicture::GraphicFilter());
    open->SetOptions({ofHideReadOnly, ofPathMustExist, ofFileMustExist});
    if (open->Execute()) view->Picture().LoadFromFile(open->FileName());
  };
  clear->OnClick = [view](TObject*) { view->Picture().Assign(nullptr); };
  if (form->ShowModal() != mrOk) return false;
  picture.Assign(&view->Picture());
  return true;
}

bool RunStringsDialog(TStrings& lines, const char* caption) {
  constexpr int kMemoWidth = 400, kMemoHeight = 240;
  // The client area is 416 by 289, with the button row at 256.
  const int width = kMargin * 2 + kMemoWidth, height = kMargin * 3 + kMemoHeight + kButtonHeight;
  Owned<TForm> form = MakeDialog(caption, width, height);
  auto* memo = New<TMemo>(form.Get());
  memo->SetName("Memo");
  memo->SetParent(form.Get());
  memo->SetBounds(kMargin, kMargin, kMemoWidth, kMemoHeight);
  memo->SetScrollBars(ssBoth);
  // Without wrapping, a row on screen is one line of the list; long lines are reached with the
  // horizontal scroll bar.
  memo->SetWordWrap(false);
  memo->Lines().Assign(&lines);
  const int top = kMargin * 2 + kMemoHeight;
  // AddButton made this the default button because of mrOk; that is undone so that Enter belongs
  // to the memo. OK spans 252 to 327 and Cancel 333 to 408, which leaves the right margin of 8.
  AddButton(*form, "OK", "OK", width - kMargin - 2 * kButtonWidth - kGap, top, mrOk)->SetDefault(false);
  AddButton(*form, "Cancel", "Cancel", width - kMargin - kButtonWidth, top, mrCancel);
  form->SetActiveControl(memo);
  if (form->ShowModal() != mrOk) return false;
  lines.Assign(&memo->Lines());
  return true;
}

}  // namespace zyk::detail
