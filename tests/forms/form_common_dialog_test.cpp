// The form-embedding dialogs' base: default sizes and rescaling by base units, the form embedded in a running
// dialog and given back, the dialog following the form's caption, captions relabelled live, and the form's
// border coming back however the run ends.
#include <gtest/gtest.h>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/forms/embedding/form_common_dialog.h>
#include <zyk/platform/dialogs/color_dialog.h>
#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {
namespace {

// A dialog component over the layer's colour dialog, hooked by the base's standard hook.
class TestEmbeddingDialog : public TZYKFormCommonDialog {
  ZYK_LOCAL_CLASS(TestEmbeddingDialog, TZYKFormCommonDialog)

 public:
  // Prepares the form and then opens the colour dialog with the base's DialogHookProc as its hook.
  // The call returns only when the dialog has ended, so embedding the form happens inside it, by
  // way of the hook and DoShow.
  bool Execute() override {
    SetForm(GetParentForm(this));
    RescaleParent();
    win::CHOOSECOLOR cc;
    // ChooseColor refuses to start without an array of custom colours, which gives the tests a run
    // where no dialog appears.
    cc.lpCustColors = failOpen ? nullptr : custom;
    // Without this flag lpfnHook is ignored and the form would never get into the dialog.
    cc.Flags = win::CC_ENABLEHOOK;
    cc.lpfnHook = &DialogHookProc;
    return TaskModalDialog(&win::ChooseColor, cc) != 0;
  }
  bool failOpen = false;

 protected:
  void ValidateBounds() override {}
  void DoShow() override {
    // Named before the inherited step runs, so that it is already set there. For this dialog it is
    // the dialog's own window, and the form becomes its child.
    SetParentWnd(DialogHandle());
    Inherited::DoShow();
  }

 private:
  // ChooseColor reads and writes sixteen entries through the pointer, so the array lives in the
  // component and outlasts the call.
  win::COLORREF custom[16] = {};
};
void TestEmbeddingDialog::Describe(ClassBuilder<TestEmbeddingDialog>&) {}

TEST(DialogSizes, FollowTheBaseUnitsWithHalvesRoundedToEven) {
  const struct {
    TZYKDialogKind kind;
    // Base units packed as GetDialogBaseUnits returns them: the width in the low word, the height
    // in the high word.
    win::LONG units;
    int w, h;
  } cases[] = {
      {TZYKDialogKind::Open, win::MAKELONG(8, 16), 410, 280},
      {TZYKDialogKind::PageSetup, win::MAKELONG(8, 16), 360, 390},
      {TZYKDialogKind::InsertObject, win::MAKELONG(8, 16), 440, 244},
      {TZYKDialogKind::Open, win::MAKELONG(10, 20), 559, 350},
      {TZYKDialogKind::PageSetup, win::MAKELONG(10, 20), 490, 488},  // 487.5 rounds to the even 488
  };
  // Heights follow the ratio of the units: 280 x 20 / 16 = 350. Widths do not follow it alone: 410
  // x 10 / 8 would be 512.5, but 559 is expected.
  for (const auto& c : cases) {
    const TSize s = ZYKDefaultDialogSize(c.kind, c.units);
    EXPECT_EQ(s.cx, c.w) << static_cast<int>(c.kind);
    EXPECT_EQ(s.cy, c.h) << static_cast<int>(c.kind);
  }
  // When scaled is true the plain ratio drops out and only the extra horizontal factor stays: 1.1
  // and 1.0 in place of 1.25 x 1.1 and 1.25. That extra factor is 1.1 for larger units, 0.9 for
  // smaller ones and 1 for equal ones.
  const struct {
    bool scaled;
    win::LONG current;
    double sx, sy;
  } factors[] = {{false, win::MAKELONG(10, 20), 1.25 * 1.1, 1.25},
                 {true, win::MAKELONG(10, 20), 1.1, 1.0},
                 {false, win::MAKELONG(8, 16), 1.0, 1.0},
                 {false, win::MAKELONG(6, 12), 0.75 * 0.9, 0.75}};
  for (const auto& f : factors) {
    double sx = 0, sy = 0;
    ZYKRescaleFactors(f.current, win::MAKELONG(8, 16), f.scaled, sx, sy);
    EXPECT_DOUBLE_EQ(sx, f.sx);
    EXPECT_DOUBLE_EQ(sy, f.sy);
  }
}

TEST(ChildTemplate, HoldsThePlaceholderAtTheControlsBoundsInDialogUnits) {
  std::uint8_t block[kZYKChildTemplateSize + 1];
  block[kZYKChildTemplateSize] = 0xAB;  // nothing is written past the end
  // A dialog unit is a quarter of the base width across and an eighth of the base height down, so
  // at 8 x 16 every pixel measure is halved: 600 x 400 gives 300 x 200, and the control's 410 x
  // 280 at (8, 16) gives 205 x 140 at (4, 8).
  ZYKWriteChildTemplate(block, 600, 400, TRect(8, 16, 418, 296), win::MAKELONG(8, 16));
  const auto word = [&](int at) { return block[at] | block[at + 1] << 8; };
  const auto dword = [&](int at) {
    return static_cast<std::uint32_t>(word(at)) | static_cast<std::uint32_t>(word(at + 2)) << 16;
  };
  // The offsets are those of Win32's DLGTEMPLATE: the item count at 8 and the size at 14 and 16.
  // The single item begins at 24, with its place at 32 and 34 and its size at 36 and 38.
  EXPECT_EQ(dword(0), 0x44000000u);
  EXPECT_EQ(word(8), 1);
  EXPECT_EQ(word(14), 300);
  EXPECT_EQ(word(16), 200);
  EXPECT_EQ(dword(24), 0x40020000u);
  EXPECT_EQ(word(32), 4);
  EXPECT_EQ(word(34), 8);
  EXPECT_EQ(word(36), 205);
  EXPECT_EQ(word(38), 140);
  EXPECT_EQ(word(40), 0x045F);
  EXPECT_EQ(word(42), 0xFFFF);
  EXPECT_EQ(word(44), 0x0082);
  // The block was not initialised, so the writer itself has to put these zeros there.
  for (int at = 46; at < kZYKChildTemplateSize; at += 2) EXPECT_EQ(word(at), 0) << at;
  EXPECT_EQ(block[kZYKChildTemplateSize], 0xAB);
}

// Every test registers its answer with AnswerModal before it calls Execute, since Execute does not
// return until the dialog has ended. The shown and closed counters tell whether the dialog's
// events came, and how often.
class FormCommonDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBorderStyle(bsSizeable);
    form->SetCaption("Inside");
    form->SetClientWidth(520);
    form->SetClientHeight(380);
    button = New<TButton>(form);
    button->SetParent(form);
    button->SetBounds(460, 340, 50, 24);
    dialog = New<TestEmbeddingDialog>(form);
    dialog->SetParent(form);
    dialog->OnShow = [this](TObject*) { ++shown; };
    dialog->OnClose = [this](TObject*) { ++closed; };
  }
  void TearDown() override { form->Free(); }
  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TButton* button = nullptr;
  TestEmbeddingDialog* dialog = nullptr;
  int shown = 0, closed = 0;
};

TEST_F(FormCommonDialogTest, TheFormLivesInTheDialogAndComesBackWithItsBorder) {
  TRect idle;
  dialog->GetStaticRect(idle);
  EXPECT_EQ(idle, TRect(0, 0, 0, 0));
  EXPECT_EQ(dialog->DialogLeft(), 0);
  dialog->SetDialogLeft(50);  // nothing runs: nothing moves, nothing is stored
  EXPECT_EQ(dialog->DialogLeft(), 0);
  ui.AnswerModal([&](TCustomForm& host) {
    const win::HWND hwnd = host.Handle();
    EXPECT_EQ(dialog->DialogHandle(), hwnd);
    EXPECT_TRUE(dialog->Showing());
    EXPECT_EQ(form->ParentWindow(), hwnd);
    EXPECT_EQ(form->BorderStyle(), bsNone);
    EXPECT_EQ(dialog->DialogClientWidth(), 520);
    EXPECT_EQ(dialog->DialogClientHeight(), 380);
    // Below the dialog's own controls in the Z order.
    EXPECT_EQ(win::GetWindow(form->Handle(), win::GW_HWNDNEXT), win::HWND(0));
    char title[64] = {};
    win::GetWindowText(hwnd, title, sizeof title);
    EXPECT_STREQ(title, "Inside");
    form->SetCaption("Renamed");
    win::GetWindowText(hwnd, title, sizeof title);
    EXPECT_STREQ(title, "Renamed");
    EXPECT_EQ(dialog->Title(), "Renamed");
    dialog->SetOkButtonCaption("&Take");
    win::GetWindowText(win::GetDlgItem(hwnd, win::IDOK), title, sizeof title);
    EXPECT_STREQ(title, "&Take");
    ui.Click(TWinControl::FromHandle(win::GetDlgItem(hwnd, win::IDOK)));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(dialog->Showing());
  EXPECT_EQ(dialog->DialogHandle(), win::HWND(0));
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
  EXPECT_EQ(form->ParentWindow(), win::HWND(0));
  EXPECT_FALSE(form->Visible());
  // The form is left hidden and off the screen, so whoever shows it next has to place it first.
  EXPECT_EQ(form->Left(), -2000);
  // The border went away and came back; the client area must not have lost or gained the width of
  // a frame.
  EXPECT_EQ(form->ClientWidth(), 520);
}

TEST_F(FormCommonDialogTest, HidingTheFormClosesTheDialogAsCancelled) {
  // No button is pressed: hiding the form is all that ends this run.
  ui.AnswerModal([&](TCustomForm&) { form->Hide(); });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
}

TEST_F(FormCommonDialogTest, ADialogThatFailsToOpenGivesTheFormItsBorderBack) {
  dialog->failOpen = true;
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(win::CommDlgExtendedError(), win::CDERR_INITIALIZATION);
  // The dialog never showed, so the border cannot depend on a shown dialog closing again.
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
  EXPECT_FALSE(form->Visible());
  // The next run embeds as before: nothing is left waiting for a dialog that never came.
  dialog->failOpen = false;
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(form->ParentWindow(), host.Handle());
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
}

TEST_F(FormCommonDialogTest, AFormDesignedAtOtherBaseUnitsIsRescaledOnce) {
  // Designed at 10 x 20, run at the layer's 8 x 16: 0.8 x 0.9 across, 0.8 down, the controls with it.
  dialog->SetDlgBaseUnits(win::MAKELONG(10, 20));
  // With Scaled off the whole factor applies, 0.8 x 0.9 = 0.72 across; with it on only the 0.9
  // would be left.
  form->SetScaled(false);
  form->SetBounds(100, 50, 600, 400);
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  dialog->Execute();
  EXPECT_TRUE(dialog->Rescaled());
  EXPECT_EQ(button->Left(), 331);   // 460 x 0.72 = 331.2
  EXPECT_EQ(button->Top(), 272);    // 340 x 0.8
  EXPECT_EQ(button->Width(), 36);   // 50 x 0.72
  EXPECT_EQ(button->Height(), 19);  // 24 x 0.8 = 19.2
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  dialog->Execute();
  // A second rescaling would have moved the button to 331 x 0.72, about 238.
  EXPECT_EQ(button->Left(), 331);
}

}  // namespace
}  // namespace zyk
