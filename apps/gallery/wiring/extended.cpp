/*
 * Brings the page of extended controls to life: pictures, an animation, a clock, a status bar, a
 * wizard and a panel that shows forms. Controls are looked up by name, and a part whose control is
 * absent is skipped. The status bar is shared: the opening text and the wizard's messages all go
 * through one helper and replace each other. Handlers that outlive the wiring hold the wizard and
 * the display weakly and test them before use.
 */
#include <string>

#include <zyk/controls/animation/ani_ctrl.h>
#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/images/bitmap_image.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/leds/led_label.h>
#include <zyk/controls/panels/form_display.h>
#include <zyk/extended/bars/status_bar.h>
#include <zyk/extended/wizard/assist.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

// Without a status bar the text is dropped, so callers need no check of their own.
void Say(TForm& page, const std::string& text) {
  if (auto* bar = Find<TZYKStatusBar>(page, "StatusBar")) bar->SetSimpleText(text);
}

/// The wizard pages through its steps; the second refuses Next until its third box is ticked, and Finish or
/// Cancel start it again.
void WireWizard(TForm& page) {
  auto* wizard = Find<TZYKAssist>(page, "Wizard");
  if (!wizard) return;
  Weak<TZYKAssist> guard(wizard);
  if (auto* options = Find<TZYKAssistPage>(page, "WizardOptions")) {
    options->OnCompleted = [&page](TObject*, bool& cancel) {
      auto* notes = Find<TZYKCheckBox>(page, "OptionNotes");
      cancel = !notes || !notes->Checked();
    };
  }
  if (auto* notes = Find<TZYKCheckBox>(page, "OptionNotes"))
    notes->OnClick = [guard](TObject*) {
      // The tick decides whether the second step may be left, so each click has the wizard check
      // its Next button again.
      if (guard) guard->VerifyNext();
    };
  wizard->OnChange = [&page, guard](TObject*) {
    if (guard && guard->ActivePage())
      Say(page, "Wizard: step " + std::to_string(guard->ActivePage()->PageIndex() + 1) + " of " +
                    std::to_string(guard->GetCount()));
  };
  // PageIndex counts from 0, so index 1 reads as step 2 in the handler above; completing is
  // handled apart from such a change of step.
  wizard->OnCompleted = [&page, guard](TObject*, bool& cancel) {
    cancel = true;  // the gallery's wizard never closes: it starts again
    Say(page, "Wizard: the album is made");
    if (guard) guard->FirstPage();
  };
  wizard->OnCancelClick = [&page, guard](TObject*) {
    if (guard) guard->FirstPage();
    // The message comes after the return to the first page, so that a step text written by
    // OnChange on the way does not replace it.
    Say(page, "Wizard: cancelled, back at the start");
  };
  // The first check comes last, when the handlers it may depend on are in place.
  wizard->VerifyNext();
}

/// A small form of one colour and a line of text, a page of the form display.
TForm* DisplayedForm(TComponent* owner, TColor color, const char* text) {
  auto* form = New<TForm>(owner);
  form->SetBorderStyle(bsNone);
  form->SetColor(color);
  auto* label = New<TZYKLabel>(form);
  label->SetParent(form);
  label->SetAlign(alClient);
  label->SetAlignment(agCenter);
  label->SetAutoSize(false);
  label->SetMultiLine(true);
  label->SetCaption(TCaption(text));
  label->Font().SetColor(clWhite);
  // A negative font height counts the characters without their internal leading, here 16 pixels.
  label->Font().SetHeight(-16);
  label->Font().SetStyle(TFontStyles{fsBold});
  return form;
}

void WireFormDisplay(TForm& page) {
  auto* display = Find<TZYKFormDisplay>(page, "FormDisplay");
  if (!display) return;
  // TColor holds blue, green and red from the high byte down, so 0x804000 is a dark blue and
  // 0x202080 a dark red, both dark enough for the white text.
  display->AddForm(DisplayedForm(display, TColor(0x804000), "A form shown inside a panel"), true);
  display->AddForm(DisplayedForm(display, TColor(0x206020), "Another form: the display switches its pages"), false);
  display->AddForm(DisplayedForm(display, TColor(0x202080), "The third and last"), false);
  Weak<TZYKFormDisplay> guard(display);
  auto show = [&page, guard] {
    if (auto* note = Find<TZYKLabel>(page, "DisplayPage"); note && guard)
      note->SetCaption(
          TCaption("Form " + std::to_string(guard->ActiveFormIndex() + 1) + " of " + std::to_string(guard->Count())));
  };
  display->OnChange = [show](TObject*) { show(); };
  if (auto* back = Find<TZYKButton>(page, "DisplayBack"))
    back->OnClick = [guard](TObject*) {
      if (guard) guard->SelectNextForm(false);
    };
  if (auto* next = Find<TZYKButton>(page, "DisplayNext"))
    next->OnClick = [guard](TObject*) {
      if (guard) guard->SelectNextForm(true);
    };
  // The forms were added before OnChange was set, so the note is filled once by hand; after that
  // the display's changes keep it right.
  show();
}

}  // namespace

void WireExtended(TForm& page) {
  if (auto* list = Find<TZYKImageList>(page, "Pictures")) {
    AddPicture(*list, "LANDSCAPE", 1);
    AddPicture(*list, "GLYPHS", 4, true);  // the frames of the animation
  }
  if (auto* animation = Find<TZYKAniCtrl>(page, "Animation")) animation->Play();
  if (auto* image = Find<TZYKNImage>(page, "NightImage")) {
    TBitmap* night = Picture("NIGHT");
    image->SetBitmap(night);
    // The picture is this function's to free. It goes once it has been handed over, so it must not
    // be used below.
    night->Free();
  }
  // The LED label is a clock.
  auto clock = [&page] {
    // In this format "nn" stands for the minutes. The label is looked up on each tick, so a
    // missing one is passed over.
    if (auto* led = Find<TZYKLEDLabel>(page, "Led")) led->SetCaption(TCaption(FormatDateTime("hh:nn:ss", Now())));
  };
  // The first call shows the time at once instead of a second later.
  clock();
  Every(page, 1000, clock);
  Say(page, "A status bar of the library");
  WireWizard(page);
  WireFormDisplay(page);
}

}  // namespace zyk::gallery
