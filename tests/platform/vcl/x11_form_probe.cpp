// A form laid out as a dialog, for driving under a real X server: a page control of two pages, radio buttons in a
// group box, an edit and a check box on a bottom panel, OK and Cancel on another. It prints what happens, one line
// per event, and where the controls' painted faces are on the screen whenever they move, for the script to read
// their pixels.
#include <string>

#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/comctrls/page_control.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

#include "support/x11_probe.h"

using namespace zyk;
using probe::Say;

namespace {

/// A point of the control's client area on the screen.
std::string Where(TControl* c, TPoint at) {
  const TPoint p = c->ClientToScreen(at);
  return std::to_string(p.X) + " " + std::to_string(p.Y);
}

template <class C>
C* Make(TWinControl* parent, int left, int top, int width, int height, const char* caption = nullptr) {
  auto* c = New<C>(parent->Owner() ? parent->Owner() : parent);
  c->SetParent(parent);
  c->SetBounds(left, top, width, height);
  if (caption) c->SetCaption(TCaption(caption));
  return c;
}

TPanel* BottomPanel(TForm* form) {
  auto* panel = Make<TPanel>(form, 0, 0, 0, 41);
  panel->SetAlign(alBottom);
  return panel;
}

}  // namespace

int main() {
  TForm* form = probe::OpenForm("zyk form probe");
  form->SetBounds(100, 100, 400, 320);

  TPanel* buttons = BottomPanel(form);
  auto* ok = Make<TButton>(buttons, 220, 8, 75, 25, "OK");
  ok->SetDefault(true);
  auto* cancel = Make<TButton>(buttons, 304, 8, 75, 25, "Cancel");
  TPanel* fields = BottomPanel(form);
  auto* edit = Make<TEdit>(fields, 8, 9, 150, 22);
  auto* check = Make<TCheckBox>(fields, 170, 10, 120, 20, "Kept");

  auto* pages = Make<TPageControl>(form, 0, 0, 0, 0);
  pages->SetAlign(alClient);
  auto* general = New<TTabSheet>(form);
  general->SetPageControl(pages);
  general->SetCaption("&General");
  auto* advanced = New<TTabSheet>(form);
  advanced->SetPageControl(pages);
  advanced->SetCaption("&Advanced");
  pages->SetActivePage(general);
  pages->OnChange = [pages](TObject*) { Say("page " + std::to_string(pages->ActivePageIndex())); };
  auto* group = Make<TGroupBox>(general, 8, 8, 200, 118, "Colour");
  const char* names[] = {"One", "Two", "Three", "Four"};
  TRadioButton* radios[4];
  for (int i = 0; i < 4; ++i) {
    radios[i] = Make<TRadioButton>(group, 10, 20 + 22 * i, 150, 20, names[i]);
    radios[i]->OnClick = [name = std::string(names[i])](TObject*) { Say("radio " + name); };
  }
  radios[3]->SetEnabled(false);  // the arrows pass over it

  form->OnResize = [form](TObject*) {
    Say("size " + std::to_string(form->Width()) + " " + std::to_string(form->Height()) +
        (win::IsZoomed(form->Handle()) ? " maximised" : " normal"));
  };
  // Whenever the form has been laid out anew, where the controls' painted faces are.
  std::string said;
  Application->OnIdle = [=, &said](TObject*, bool&) {
    const std::string where = "at ok " + Where(ok, {8, 8}) + "\nat cancel " +
                              Where(cancel, {cancel->ClientWidth() - 9, cancel->ClientHeight() - 9}) + "\nat edit " +
                              Where(edit, {edit->ClientWidth() - 2, edit->ClientHeight() / 2}) + "\nat check " +
                              Where(check, {check->ClientWidth() - 2, 2}) + "\nat one " +
                              Where(radios[0], {6, radios[0]->ClientHeight() / 2});
    if (where == said) return;
    said = where;
    Say(where + "\nshown");
  };
  form->OnClose = [](TObject*, TCloseAction&) { Say("exit"); };
  form->Show();
  Application->ProcessMessages();
  Say("ready");
  Application->Run();
  return 0;
}
