/*
 * Lists the application's forms in a modal dialog and shows the one picked. ExecuteEnh walks
 * Screen's forms, passes each to OnList and then, if accepted, to Admitted, and keeps a weak
 * reference beside each caption it adds. After the dialog closes, the row index leads back to the
 * form, which OnShow can still refuse. Since a form can be destroyed while the dialog or that
 * handler runs, its reference is tested after both.
 */
#include <zyk/forms/dialogs/window_list_dialog.h>

#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/text/string_routines.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKWindowListDlg)
void TZYKWindowListDlg::Describe(ClassBuilder<TZYKWindowListDlg>& c) {
  using T = TZYKWindowListDlg;
  c.Publish({"About", "CaptionFill", "CaptionTitle", "Colors", "CustomButton", "Effect", "Hints", "ImageList",
             "ImageIndex", "ListIndex", "Position", "RelatePos", "ShowHints", "OnCustomize", "OnCustomClick"});
  c.Published("Description", &T::Description, &T::SetDescription);
  c.Published("Options", &T::Options, &T::SetOptions).Default(TZYKWLOptions{wlAddInVisible});
  c.Published("OnList", &T::OnList);
  c.Published("OnShow", &T::OnShow);
}

void TZYKWindowListDlg::Create(TComponent* owner) { Inherited::Create(owner); }

bool TZYKWindowListDlg::Execute() { return ExecuteEnh(nullptr); }

// An option lets a group of forms in, and a form has to pass the test of each group it belongs to:
// a hidden dialog needs both wlAddInVisible and wlAddDialogForms.
bool TZYKWindowListDlg::Admitted(TCustomForm* form) const {
  if (!options_.Contains(wlAddInVisible) && !form->Visible()) return false;
  if (!options_.Contains(wlAddDialogForms) && form->BorderStyle() == bsDialog) return false;
  if (!options_.Contains(wlAddMainForm) && Application && form == Application->MainForm()) return false;
  if (!options_.Contains(wlAddParentForm) && form == Owner()) return false;
  if (!options_.Contains(wlAddNoCaptionForms) && ZYKTrim(form->Caption()).empty()) return false;
  return true;
}

bool TZYKWindowListDlg::ExecuteEnh(TControl* target) {
  selected_ = nullptr;
  Frame frame = MakeFrame(nullptr, -12, true);
  TForm& form = *frame.form;
  // Runs before frame is destroyed, so ok_ and list_ are null again by the time the form's
  // controls go.
  ScopeExit forget([this] {
    ok_ = nullptr, list_ = nullptr;
    listed_.clear();
  });

  ok_ = New<TButton>(&form);
  ok_->SetParent(&form);
  ok_->SetBounds(300, 24, 86, 24);
  // This button gets no modal result, unlike Cancel: its click goes through confirm, which closes
  // the form just when a row is selected.
  ok_->SetCaption("OK");
  ok_->SetDefault(true);
  ok_->SetTabOrder(0);
  auto* cancel = New<TButton>(&form);
  cancel->SetParent(&form);
  cancel->SetBounds(300, 51, 86, 24);
  cancel->SetCaption(std::string(SCancelButton));
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  cancel->SetTabOrder(1);
  frame.custom->SetBounds(300, 85, 86, 24);
  frame.custom->SetTabOrder(2);
  list_ = New<TListBox>(&form);
  list_->SetParent(&form);
  list_->SetBounds(6, 25, 287, 227);
  list_->SetItemHeight(13);
  list_->SetTabOrder(3);
  auto* caption = New<TLabel>(&form);
  caption->SetParent(&form);
  caption->SetBounds(6, 10, 3, 10);
  caption->SetFocusControl(list_);
  caption->SetTransparent(true);
  caption->SetCaption(ZYKEmpty(description_) ? std::string(IDS_WLDESC) : description_);
  form.SetClientWidth(ok_->Left() + ok_->Width() + 7);
  form.SetClientHeight(list_->Top() + list_->Height() + 6);
  ApplyHints(form, {{ok_}, {frame.custom}, {cancel}});

  if (Screen) {
    for (int i = 0; i < Screen->FormCount(); ++i) {
      TCustomForm* candidate = Screen->Forms(i);
      bool accept = candidate != &form;
      if (OnList) OnList(this, candidate, accept);
      // Acceptance by OnList is not enough, as Admitted is still asked: the handler can narrow
      // what the options let in but not widen it.
      if (accept && Admitted(candidate)) {
        // Row and reference are added together, so row i of the list belongs to listed_[i];
        // sorting the list box or adding rows elsewhere would break that pairing.
        list_->Items().AddObject(candidate->Caption(), candidate);
        listed_.emplace_back(candidate);
      }
    }
  }
  ok_->SetEnabled(list_->Items().Count() > 0);
  if (list_->Items().Count() > 0) list_->SetItemIndex(0);

  auto confirm = [this, &form](TObject*) {
    if (list_->ItemIndex() >= 0) form.SetModalResult(mrOk);
  };
  list_->OnClick = [this](TObject*) { ok_->SetEnabled(list_->ItemIndex() >= 0); };
  list_->OnDblClick = confirm;
  ok_->OnClick = confirm;

  const int result = BaseExecute(&form, target, frame.custom, frame.styler, frame.back, std::string(IDS_WLCAPTION));
  if (result != mrOk) return false;
  // The list can still be read after the modal run, because frame and forget hold until this
  // function returns.
  const int index = list_->ItemIndex();
  // The chosen form may have gone while the list was open (freed by a timer or the custom button).
  TCustomForm* chosen = index >= 0 && index < static_cast<int>(listed_.size()) ? listed_[index].Get() : nullptr;
  if (!chosen) return false;
  // This weak reference doubles as the test that OnShow did not destroy the form: chosen is a raw
  // pointer and must not be used before that test. A form that OnShow refuses stays in
  // SelectedForm.
  selected_ = chosen;
  bool accept = true;
  if (OnShow) OnShow(this, chosen, accept);
  if (!accept || !selected_) return false;
  if (chosen->WindowState() == wsMinimized) chosen->SetWindowState(wsNormal);
  chosen->Show();
  return true;
}

}  // namespace zyk
