// An elliptic region form with a graphic label and shape buttons, for driving under a real X server: it says when
// it is shown, when its shape button is clicked, and where it moved to; the button's second click closes it.
#include <cstdio>
#include <string>

#include <zyk/extended/labels/graphic_label.h>
#include <zyk/extended/regions/region_form.h>
#include <zyk/extended/shapes/shape_button.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/forms/application.h>

using namespace zyk;

int main() {
  desktop::UseDefaultDisplay();
  InitApplication();
  Application->Initialize();
  InitializeUnit(ZYKClassUnit);
  auto* form = Application->CreateForm<TZYKRegionForm>();
  form->SetCaption(TCaption("zyk region form"));
  form->SetBorderStyle(bsNone);
  form->SetBounds(200, 150, 320, 220);
  form->SetColor(clTeal);
  form->Region().SetRegionShape(rsElliptic);
  form->Region().Border().SetBorderStyle(rbRaised);
  auto* label = New<TZYKGraphicLabel>(form);
  label->SetParent(form);
  label->SetBounds(60, 30, 200, 60);
  label->SetColor(clTeal);
  label->SetTransform(TZYKTransLabelTypes::tmHalfcircle);
  label->SetInteger(2, 150);
  label->SetCaption(TCaption("Drag me"));
  // An ellipse in a square: its corners are no part of it.
  auto* button = New<TZYKShapeButton>(form);
  button->SetParent(form);
  button->SetBounds(130, 110, 60, 60);
  button->Shape().SetShape(stEllipse);
  button->Shape().Shadow().SetStyle(hssNone);
  button->Colors().SetColor(TZYKShapeButtonColor::kUp, clYellow);
  button->SetCaption(TCaption("Go"));
  // The first click says so, the second closes the form.
  button->OnClick = [form, clicks = 0](TObject*) mutable {
    if (++clicks > 1) {
      form->Close();
      return;
    }
    std::printf("clicked\n");
    std::fflush(stdout);
  };
  form->Show();
  Application->ProcessMessages();
  std::printf("ready %d %d\n", form->Left(), form->Top());
  std::fflush(stdout);
  form->OnClose = [form](TObject*, TCloseAction&) {
    std::printf("moved %d %d\n", form->Left(), form->Top());
    std::fflush(stdout);
  };
  Application->Run();
  DoneApplication();
  return 0;
}
