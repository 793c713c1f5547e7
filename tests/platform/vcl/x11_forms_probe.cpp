// Forms with a real window, for driving under a real X server: an MDI frame with two children; in the first, a
// panel that drags itself onto another panel, which has a hint. It prints what happens, one line per event.
#include <cstdio>
#include <string>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/controls/drag.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

using namespace zyk;

namespace {

bool started = false;  // activations before "ready" are the start's own

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

/// The centre of the control on the screen, for the script to point at.
void SayWhere(const std::string& what, TControl* c) {
  const TPoint p = c->ClientToScreen({c->Width() / 2, c->Height() / 2});
  Say("at " + what + " " + std::to_string(p.X) + " " + std::to_string(p.Y));
}

TForm* MakeChild(const std::string& name, int left) {
  auto* child = New<TForm>(Application);
  child->SetName(name);
  child->SetBounds(left, 0, 280, 240);
  child->SetShowHint(true);
  child->OnActivate = [name](TObject*) {
    if (started) Say("active " + name);
  };
  child->SetFormStyle(fsMDIChild);
  return child;
}

TPanel* MakePanel(TForm* parent, int left, TColor color) {
  auto* p = New<TPanel>(parent);
  p->SetParent(parent);
  p->SetBounds(left, 20, 100, 80);
  p->SetColor(color);
  return p;
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* frame = Application->CreateForm<TForm>();
  frame->SetCaption(TCaption("zyk forms probe"));
  frame->SetBounds(60, 60, 640, 420);
  frame->SetFormStyle(fsMDIForm);
  frame->OnClose = [](TObject*, TCloseAction&) { Say("exit"); };
  Application->SetHintPause(200);
  Application->OnShowHint = [](std::string& text, bool&, THintInfo&) { Say("hint " + text); };
  frame->Show();

  TForm* one = MakeChild("One", 0);
  TPanel* source = MakePanel(one, 10, clRed);
  source->SetDragMode(dmAutomatic);
  source->OnEndDrag = [](TObject*, TObject* target, int, int) { Say(target ? "ended on target" : "ended"); };
  TPanel* target = MakePanel(one, 150, clLime);
  target->SetHint("Target|Where the red panel goes");
  target->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
  target->OnDragDrop = [](TObject*, TObject*, int x, int y) {
    Say("drop " + std::to_string(x) + " " + std::to_string(y));
  };
  TForm* two = MakeChild("Two", 300);
  Application->ProcessMessages();
  SayWhere("source", source);
  SayWhere("target", target);
  SayWhere("two", two);
  started = true;
  Say("ready");
  Application->Run();
  DoneApplication();
}
