// The colour and font dialogs that host the application's form: the live colour and font reach the form while the
// boxes and lists change, a burst of notices is read once, Cancel keeps what the live updates left, and what a
// confirmed run and form files keep.
#include <gtest/gtest.h>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/forms/embedding/form_color_dialog.h>
#include <zyk/forms/embedding/form_font_dialog.h>
#include <zyk/forms/embedding/form_open_dialog.h>
#include <zyk/platform/dialogs/color_dialog.h>
#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/printer.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {
namespace {

class FormColorFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBorderStyle(bsSizeable);
    form->SetCaption("Ink");
    form->SetClientWidth(600);
    form->SetClientHeight(360);
    swatch = New<TButton>(form);
    swatch->SetParent(form);
    swatch->SetBounds(470, 20, 110, 24);
  }
  void TearDown() override {
    if (form) form->Free();
  }
  TWinControl* Item(TCustomForm& host, int id) { return TWinControl::FromHandle(win::GetDlgItem(host.Handle(), id)); }
  std::string ItemText(TCustomForm& host, int id) { return win::GetDlgItemText(host.Handle(), id); }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TButton* swatch = nullptr;
};

TEST_F(FormColorFontTest, TheColourFollowsTheBoxesAndABurstOfNoticesIsReadOnce) {
  auto* dialog = New<TZYKFormColorDialog>(form);
  dialog->SetParent(form);
  dialog->SetBounds(30, 40, 10, 10);
  EXPECT_EQ(dialog->Left(), 30);
  int changes = 0;
  dialog->OnColorChange = [&](TObject*) {
    ++changes;
    swatch->SetCaption("#" + std::to_string(static_cast<std::uint32_t>(dialog->Color())));
  };
  dialog->SetColor(clBtnFace);
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(form->ParentWindow(), host.Handle());
    // A system colour enters as its RGB value.
    EXPECT_EQ(ItemText(host, win::COLOR_RED), std::to_string(ColorToRGB(clBtnFace) & 0xFF));
    EXPECT_FALSE(win::IsWindowVisible(win::GetDlgItem(host.Handle(), win::COLOR_MIX)));
    Look(ui, "form-color-dialog");
    changes = 0;
    for (const char* red : {"1", "12", "120"}) win::SetDlgItemText(host.Handle(), win::COLOR_RED, red);
    win::SetDlgItemText(host.Handle(), win::COLOR_GREEN, "7");
    win::SetDlgItemText(host.Handle(), win::COLOR_BLUE, "300");  // only its low byte counts
    ui.Pump();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dialog->Color(), TColor(120 | 7 << 8 | (300 & 0xFF) << 16));
    EXPECT_EQ(swatch->Caption(), "#" + std::to_string(120 | 7 << 8 | 44 << 16));
    win::SetDlgItemText(host.Handle(), win::COLOR_GREEN, "green");  // no number: the colour stays, the event fires
    ui.Pump();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(dialog->Color(), TColor(120 | 7 << 8 | 44 << 16));
    dialog->SetColor(TColor(0x102030));  // moves the dialog's choice
    EXPECT_EQ(ItemText(host, win::COLOR_BLUE), "16");
    ui.Click(Item(host, win::IDCANCEL));
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->Color(), TColor(0x102030)) << "the live colour stays after Cancel";
  EXPECT_EQ(dialog->CustomColors()->Count(), 0);
  EXPECT_EQ(form->BorderStyle(), bsSizeable);

  ui.AnswerModal([&](TCustomForm& host) { ui.Click(Item(host, win::IDOK)); });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->Color(), TColor(0x102030));
  ASSERT_EQ(dialog->CustomColors()->Count(), 16);
  EXPECT_EQ(dialog->CustomColors()->Strings(0), "ColorA=FFFFFFFF");
  EXPECT_EQ(dialog->CustomColors()->Values("ColorP"), "FFFFFFFF");
  // Unset slots read back as unset; a value that is not hexadecimal stops the run before the dialog opens.
  dialog->CustomColors()->SetValues("ColorB", "00FF00");
  ui.AnswerModal([&](TCustomForm& host) { ui.Click(Item(host, win::IDOK)); });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->CustomColors()->Values("ColorB"), "00FF00");
  EXPECT_EQ(dialog->CustomColors()->Values("ColorA"), "FFFFFFFF");
  dialog->CustomColors()->SetValues("ColorC", "zz");
  EXPECT_THROW(dialog->Execute(), EConvertError);
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
}

TEST_F(FormColorFontTest, AColourDialogWithout3DKeepsItInItsFormFile) {
  auto* dialog = New<TZYKFormColorDialog>(form);
  dialog->SetName("Colors");
  dialog->SetParent(form);
  EXPECT_TRUE(dialog->Ctl3D());
  dialog->SetCtl3D(false);
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("Ctl3D = False"), std::string::npos);
  RegisterClasses<TZYKFormColorDialog, TButton>();
  Owned<TForm> loaded(New<TForm>(nullptr));
  TextToComponent(text, loaded.Get());
  auto* again = Cast<TZYKFormColorDialog>(loaded->FindComponent("Colors"));
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->Ctl3D());
}

TEST_F(FormColorFontTest, TheFontFollowsTheListsAndApplyHasTheChoice) {
  auto* dialog = New<TZYKFormFontDialog>(form);
  dialog->SetParent(form);
  dialog->SetOptions({});  // no Apply option: the button is there all the same
  int changes = 0, applied = 0;
  std::string appliedFace;
  dialog->OnFontChange = [&](TObject*) {
    ++changes;
    swatch->Font().Assign(dialog->Font());
  };
  dialog->OnApply = [&](TObject*) {
    ++applied;
    appliedFace = dialog->Font()->Name();
  };
  Owned<TFont> start(New<TFont>());
  start->SetName("MS Sans Serif");
  start->SetSize(10);
  dialog->SetFont(start.Get());
  EXPECT_EQ(changes, 1);
  std::string chosen;
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(form->ParentWindow(), host.Handle());
    EXPECT_EQ(ItemText(host, win::stc5), "AaBbYyZz");
    dialog->SetSampleCaption("Quick fox");
    EXPECT_EQ(ItemText(host, win::stc5), "Quick fox");
    Look(ui, "form-font-dialog");
    auto* faces = Cast<TDialogList>(Item(host, win::cmb1));
    ASSERT_NE(faces, nullptr);
    ASSERT_GE(faces->Count(), 2);
    const int other = faces->ItemIndex() == 0 ? 1 : 0;
    chosen = faces->Items()[static_cast<size_t>(other)].text;
    changes = 0;
    faces->SetItemIndex(other);
    faces->OnSelect(faces);
    ui.Pump();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dialog->Font()->Name(), chosen);
    EXPECT_EQ(swatch->Font().Name(), chosen);
    ASSERT_NE(Item(host, win::psh3), nullptr);
    ui.Click(Item(host, win::psh3));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(appliedFace, chosen);
    ui.Click(Item(host, win::IDCANCEL));
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->Font()->Name(), chosen) << "the live font stays after Cancel";
  EXPECT_EQ(form->BorderStyle(), bsSizeable);

  // Printer fonts want a printer: without one the run stops before the dialog opens, the form as it was.
  dialog->SetDevice(TZYKFormFontDialogDevice::fdBoth);
  if (!Printer()->Printers().Count()) {
    EXPECT_THROW(dialog->Execute(), EPrinter);
    EXPECT_EQ(form->BorderStyle(), bsSizeable);
  }
  dialog->SetDevice(TZYKFormFontDialogDevice::fdScreen);
  // An exception from OnApply goes to the application's handler and the dialog stays open.
  std::string shown;
  Application->OnException = [&](TObject*, const std::exception& e) { shown = e.what(); };
  dialog->OnApply = [](TObject*) { throw EConvertError("no such ink"); };
  ui.AnswerModal([&](TCustomForm& host) {
    ui.Click(Item(host, win::psh3));
    EXPECT_EQ(shown, "no such ink");
    EXPECT_TRUE(host.Visible());
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(dialog->Execute());
  Application->OnException = nullptr;
  dialog->OnApply = nullptr;

  // A size limit whose maximum lies below its minimum sets none.
  dialog->SetOptions({TZYKFormFontDialogOption::fdLimitSize});
  dialog->SetMinFontSize(12);
  dialog->SetMaxFontSize(8);
  ui.AnswerModal([&](TCustomForm& host) {
    auto* sizes = Cast<TDialogList>(Item(host, win::cmb3));
    ASSERT_NE(sizes, nullptr);
    for (int i = 0; i < sizes->Count(); ++i)
      if (sizes->Items()[static_cast<size_t>(i)].text == "20") sizes->SetItemIndex(i);
    sizes->OnSelect(sizes);
    ui.Click(Item(host, win::IDOK));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->Font()->Size(), 20);
}

TEST_F(FormColorFontTest, WhileDesignedEachShowsAPictureOfItsDialogPinnedWhereItBelongs) {
  form->SetDesigning(true);
  auto* color = New<TZYKFormColorDialog>(form);
  auto* font = New<TZYKFormFontDialog>(form);
  auto* open = New<TZYKFormOpenDialog>(form);
  for (TControl* c : std::initializer_list<TControl*>{color, font, open}) c->SetParent(form);
  color->SetBounds(50, 60, 10, 10);
  open->SetBounds(50, 60, 10, 10);
  ui.Show(form);
  ui.Pump();
  EXPECT_EQ(color->BoundsRect(), TRect(0, 0, 447, 299)) << "pinned to the top left at the dialog's size";
  EXPECT_EQ(open->BoundsRect(), TRect(50, 60, 460, 340)) << "placed freely at the dialog's size";
  const struct {
    const char* name;
    int w, h;
  } pictures[] = {{"TZYKFORMCOMMONDIALOG.DESIGN.BITMAP", 417, 265},
                  {"TZYKFORMCOLORDIALOG.DESIGN.BITMAP", 447, 299},
                  {"TZYKFORMFONTDIALOG.DESIGN.BITMAP", 395, 319}};
  // Painted, they are there to be found.
  for (const auto& p : pictures) {
    Owned<TBitmap> picture(New<TBitmap>());
    picture->LoadFromResourceName(0, p.name);
    EXPECT_EQ(picture->Width(), p.w) << p.name;
    EXPECT_EQ(picture->Height(), p.h) << p.name;
  }
  Look(ui, "form-dialogs-designed");
}

TEST_F(FormColorFontTest, WhileDesignedTheDialogsSizeAndPlaceHoldAsSoonAsBoundsAreSetNotOnlyOncePainted) {
  // A form made and saved without being shown (the designer's scripts) holds what a painted one holds.
  form->SetDesigning(true);
  auto* color = New<TZYKFormColorDialog>(form);
  auto* open = New<TZYKFormOpenDialog>(form);
  for (TControl* c : std::initializer_list<TControl*>{color, open}) c->SetParent(form);
  color->SetBounds(50, 60, 10, 10);
  open->SetBounds(50, 60, 10, 10);
  EXPECT_EQ(color->BoundsRect(), TRect(0, 0, 447, 299));
  EXPECT_EQ(open->BoundsRect(), TRect(50, 60, 460, 340));
  open->SetWidth(80);
  EXPECT_EQ(open->BoundsRect(), TRect(50, 60, 460, 340));
}

// The dialogs' labels and painted parts have windows of their own, as their other controls do, so that they show
// above the program's form, which lies under all of the dialog's controls, and not hidden beneath it.
TEST_F(FormColorFontTest, LabelsAndPaintedPartsShowAboveTheHeldForm) {
  const TColor paper = TColor(0xC0FFC0);
  form->SetColor(paper);
  auto* color = New<TZYKFormColorDialog>(form);
  color->SetParent(form);
  color->SetColor(clRed);
  auto* font = New<TZYKFormFontDialog>(form);
  font->SetParent(form);
  // Each label's face, at its bottom right corner past its text.
  const auto faces = [&](TCustomForm& host, std::initializer_list<const char*> labels) {
    for (const char* name : labels) {
      SCOPED_TRACE(name);
      auto* label = Cast<TWinControl>(host.FindComponent(name));
      ASSERT_NE(label, nullptr) << "a label with a window of its own";
      EXPECT_EQ(ColorToRGB(ui.Pixel(label, TPoint{label->Width() - 2, label->Height() - 2})), ColorToRGB(clBtnFace));
    }
  };
  ui.AnswerModal([&](TCustomForm& host) {
    faces(host, {"BasicLabel", "CustomLabel", "RedLabel", "GreenLabel", "BlueLabel"});
    auto* sample = Item(host, win::COLOR_CURRENT);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(ColorToRGB(ui.Pixel(sample, TPoint{sample->Width() / 2, sample->Height() / 2})), ColorToRGB(clRed));
    auto* spectrum = Item(host, win::COLOR_RAINBOW);
    ASSERT_NE(spectrum, nullptr);
    const TColor middle = ui.Pixel(spectrum, TPoint{spectrum->Width() / 2, spectrum->Height() / 2});
    EXPECT_NE(ColorToRGB(middle), ColorToRGB(paper));
    EXPECT_NE(ColorToRGB(middle), ColorToRGB(clBtnFace));
    ui.Click(Item(host, win::IDCANCEL));
  });
  EXPECT_FALSE(color->Execute());
  ui.AnswerModal([&](TCustomForm& host) {
    faces(host, {"FaceLabel", "StyleLabel", "SizeLabel", "ScriptLabel"});
    EXPECT_EQ(win::GetDlgItemText(host.Handle(), win::stc1), "&Font:");
    ui.Click(Item(host, win::IDCANCEL));
  });
  EXPECT_FALSE(font->Execute());
}

// A form only as wide as its dialog's default size, with the component at its left, holds the whole dialog: none of
// the dialog's own controls is cut off at its right edge.
TEST_F(FormColorFontTest, AFormOfTheDefaultWidthHoldsTheWholeDialog) {
  for (const TZYKDialogKind kind : {TZYKDialogKind::Font, TZYKDialogKind::Open}) {
    SCOPED_TRACE(kind == TZYKDialogKind::Font ? "font" : "open");
    const TSize size = ZYKDefaultDialogSize(kind);
    form->SetClientWidth(size.cx);
    form->SetClientHeight(size.cy);
    TZYKFormCommonDialog* dialog = nullptr;
    if (kind == TZYKDialogKind::Font)
      dialog = New<TZYKFormFontDialog>(form);
    else
      dialog = New<TZYKFormOpenDialog>(form);
    dialog->SetParent(form);
    ui.AnswerModal([&](TCustomForm& host) {
      for (int i = 0; i < host.ControlCount(); ++i) {
        TControl* part = host.Controls(i);
        if (!part->Visible()) continue;
        SCOPED_TRACE(part->Name());
        EXPECT_LE(part->BoundsRect().Right, host.ClientWidth());
      }
      ui.Click(Item(host, win::IDCANCEL));
    });
    EXPECT_FALSE(dialog->Execute());
    dialog->Free();
  }
}

TEST_F(FormColorFontTest, AnEmbeddedFormFreedDuringTheRunEndsItQuietly) {
  auto* dialog = New<TZYKFormColorDialog>(form);
  dialog->SetParent(form);
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(form->ParentWindow(), host.Handle());
    form->Free();
    form = nullptr;
  });
  Weak<TZYKFormColorDialog> weak(dialog);
  EXPECT_FALSE(dialog->Execute());
  EXPECT_FALSE(weak);
}

}  // namespace
}  // namespace zyk
