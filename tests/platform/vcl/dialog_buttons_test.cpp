// A form file's dialog: its scaling, where the focus goes, and the default and cancel buttons it presses.
#include "stdctrls_fixture.h"

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {
namespace {

/// A dialog with the usual buttons, as a form file gives it.
class TTestDialog : public TForm {
  ZYK_LOCAL_CLASS(TTestDialog, TForm)

 public:
  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;
  TButton* ApplyButton = nullptr;
  TCheckBox* Check = nullptr;
  TModalResult resultInClick = -1;
  void OkClick(TObject*) { resultInClick = ModalResult(); }
};
void TTestDialog::Describe(ClassBuilder<TTestDialog>& c) {
  c.Field("OkButton", &TTestDialog::OkButton);
  c.Field("CancelButton", &TTestDialog::CancelButton);
  c.Field("ApplyButton", &TTestDialog::ApplyButton);
  c.Field("Check", &TTestDialog::Check);
  c.Method("OkClick", &TTestDialog::OkClick);
}

const char kDialog[] = R"(object TestDialog: TTestDialog
  Left = 200
  Top = 150
  Width = 330
  Height = 130
  Caption = 'Dialog'
  object Check: TCheckBox
    Left = 10
    Top = 10
    Width = 150
    Height = 17
    Caption = 'Check'
    TabOrder = 0
  end
  object OkButton: TButton
    Left = 10
    Top = 60
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 1
    OnClick = OkClick
  end
  object CancelButton: TButton
    Left = 95
    Top = 60
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 2
  end
  object ApplyButton: TButton
    Left = 180
    Top = 60
    Width = 75
    Height = 25
    Caption = '&Apply'
    TabOrder = 3
  end
end
)";

/// A form whose layout was made at 120 pixels an inch.
class TScaledForm : public TForm {
  ZYK_LOCAL_CLASS(TScaledForm, TForm)

 public:
  TButton* Button = nullptr;
};
void TScaledForm::Describe(ClassBuilder<TScaledForm>& c) { c.Field("Button", &TScaledForm::Button); }

TEST_F(StdCtrls, AFormMadeAtAnotherResolutionIsScaledToTheScreensUnlessItSaysNot) {
  RegisterClasses<TScaledForm>();
  TPoint client;  // as made
  for (const bool scaled : {false, true}) {
    const std::string layout =
        std::string("object ScaledForm: TScaledForm\n  Width = 400\n  Height = 300\n") +
        "  PixelsPerInch = 120\n  Scaled = " + (scaled ? "True" : "False") +
        "\n  Font.Height = -15\n  object Button: TButton\n    Left = 10\n    Top = 20\n" +
        "    Width = 100\n    Height = 25\n    ParentFont = False\n    Font.Height = -20\n  end\nend\n";
    RegisterFormLayout("TScaledForm", layout);
    Owned<TScaledForm> form(New<TScaledForm>(Application));
    // 96 / 120: four fifths, halves away from zero.
    const TRect expected = scaled ? Bounds(8, 16, 80, 20) : Bounds(10, 20, 100, 25);
    EXPECT_EQ(form->Button->BoundsRect(), expected) << scaled;
    EXPECT_EQ(form->Button->Font().Height(), scaled ? -16 : -20);
    EXPECT_EQ(form->Font().Height(), scaled ? -12 : -15);
    if (!scaled) client = {form->ClientWidth(), form->ClientHeight()};
    EXPECT_EQ(form->ClientWidth(), scaled ? win::MulDiv(client.X, 4, 5) : client.X);
    EXPECT_EQ(form->ClientHeight(), scaled ? win::MulDiv(client.Y, 4, 5) : client.Y);
    EXPECT_EQ(form->PixelsPerInch(), scaled ? kScreenPixelsPerInch : 120);
  }
}

// The keys go where the user expects them: into the first control in tab order of a form just shown (a control
// that takes no tab stop is passed over), and back into the control that last had the focus when the form is
// activated again.
TEST_F(StdCtrls, AShownFormFocusesItsFirstControlAndGivesTheFocusBackOnActivation) {
  RegisterClasses<TTestDialog>();
  RegisterFormLayout("TTestDialog", kDialog);
  auto* dialog = New<TTestDialog>(Application);
  dialog->Check->SetTabStop(false);
  ui.Show(dialog);
  EXPECT_TRUE(dialog->OkButton->Focused());
  EXPECT_EQ(dialog->ActiveControl(), dialog->OkButton);
  ui.Click(dialog->ApplyButton);
  EXPECT_EQ(dialog->ActiveControl(), dialog->ApplyButton);
  ui.Show(form);
  EXPECT_FALSE(dialog->ApplyButton->Focused());
  win::SetActiveWindow(dialog->Handle());
  ui.Pump();
  EXPECT_TRUE(dialog->ApplyButton->Focused());
  dialog->Free();
}

TEST_F(StdCtrls, EnterAndEscPressTheDefaultAndCancelButtonsOfAModalForm) {
  RegisterClasses<TTestDialog>();
  RegisterFormLayout("TTestDialog", kDialog);
  auto* dialog = New<TTestDialog>(Application);
  dialog->SetActiveControl(dialog->Check);
  // Enter with the check box focused: the default button; its ModalResult is set before its OnClick.
  ui.AnswerModal([&](TCustomForm&) {
    EXPECT_TRUE(dialog->Check->Focused());
    EXPECT_TRUE(dialog->OkButton->Active());
    EXPECT_EQ(ui.Pixel(dialog->OkButton, {0, 0}), clBlack);  // the default's frame
    Look("dialog");
    ui.Key(win::VK_RETURN);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(dialog->resultInClick, mrOk);
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_FALSE(Application->Terminated());
  ui.AnswerModal([&](TCustomForm&) { ui.Click(dialog->CancelButton); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_FALSE(Application->Terminated());
  // Enter presses the focused button instead, which takes the frame from the default; Alt+A presses Apply.
  int applied = 0;
  dialog->ApplyButton->OnClick = [&](TObject*) { ++applied; };
  ui.AnswerModal([&](TCustomForm&) {
    dialog->ApplyButton->SetFocus();
    ui.Pump();
    EXPECT_FALSE(dialog->OkButton->Active());
    EXPECT_EQ(ui.Pixel(dialog->OkButton, {1, 1}), Rgb(clBtnHighlight));
    EXPECT_EQ(ui.Pixel(dialog->ApplyButton, {0, 0}), clBlack);
    ui.Key(win::VK_RETURN);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(dialog->ModalResult(), mrNone);  // Apply's own result
    dialog->Check->SetFocus();
    ui.KeyDown(win::VK_LMENU);
    ui.Type("a");
    ui.KeyUp(win::VK_LMENU);
    EXPECT_EQ(applied, 2);
    EXPECT_TRUE(dialog->ApplyButton->Focused());
    // Tab walks the buttons in their order; the focused one takes the frame, the default gets it back after.
    dialog->Check->SetFocus();
    ui.Key(win::VK_TAB);
    EXPECT_TRUE(dialog->OkButton->Focused());
    ui.Key(win::VK_TAB);
    EXPECT_TRUE(dialog->CancelButton->Focused());
    EXPECT_TRUE(dialog->CancelButton->Active());
    EXPECT_FALSE(dialog->OkButton->Active());
    ui.Key(win::VK_TAB);
    ui.Key(win::VK_TAB);
    EXPECT_TRUE(dialog->Check->Focused());
    EXPECT_TRUE(dialog->OkButton->Active());
    dialog->CancelButton->SetFocus();
    ui.Key(win::VK_RETURN);
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_FALSE(Application->Terminated());
}

}  // namespace
}  // namespace zyk
