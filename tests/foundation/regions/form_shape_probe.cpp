// A star-shaped form for driving under a real X server: it says when it is shown and where it moved to.
#include <cstdio>
#include <string>

#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>

using namespace zyk;

int main() {
  desktop::UseDefaultDisplay();
  InitApplication();
  Application->Initialize();
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption("zyk shape"));
  form->SetBounds(200, 150, 300, 240);
  auto* shape = New<TZYKFormShape>(form);
  shape->Region().SetRegionShape(rsStar);
  shape->Region().Border().SetBorderStyle(rbRaised);
  shape->FillObject().SetFillStyle(sfGradient);
  form->Show();
  shape->SetEnabled(false);  // as after loading: switched on at run time, the hook goes on
  shape->SetEnabled(true);
  shape->ReRegion();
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
