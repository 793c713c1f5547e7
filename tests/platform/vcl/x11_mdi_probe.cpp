// An MDI frame with two children in a real window, driven by tools/x11-check-mdi under X11: the first child is
// maximised and has a menu of its own that merges into the frame's bar. It says on standard output where the
// frame's bar shows the child's buttons and what happened.
#include <cstdio>
#include <string>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/menus/menus.h>

using namespace zyk;

static void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

static TMenuItem* Add(TComponent* owner, TMenuItem* parent, const char* caption, uint8_t group = 0) {
  auto* item = New<TMenuItem>(owner);
  item->SetCaption(caption);
  item->SetGroupIndex(group);
  parent->Add(item);
  item->OnClick = [item](TObject*) { Say("chose " + StripHotkey(item->Caption())); };
  return item;
}

static TForm* Child(const char* caption, int left) {
  auto* child = New<TForm>(Application);
  child->SetCaption(TCaption(caption));
  child->SetBounds(left, 10, 220, 160);
  child->OnActivate = [child](TObject*) {
    Say(std::string("active ") + child->Caption() + " zoomed " + (win::IsZoomed(child->Handle()) ? "1" : "0"));
  };
  child->OnClose = [child](TObject*, TCloseAction& action) {
    Say(std::string("closed ") + child->Caption());
    action = caFree;
  };
  child->SetFormStyle(fsMDIChild);
  return child;
}

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* frame = Application->CreateForm<TForm>();
  frame->SetCaption(TCaption("zyk mdi"));
  frame->SetBounds(100, 100, 520, 360);
  frame->SetFormStyle(fsMDIForm);
  auto* bar = New<TMainMenu>(frame);
  TMenuItem* file = Add(frame, bar->Items(), "&File");
  file->OnClick = nullptr;
  Add(frame, file, "E&xit")->OnClick = [frame](TObject*) { frame->Close(); };
  TMenuItem* window = Add(frame, bar->Items(), "&Window", 9);
  window->OnClick = nullptr;
  Add(frame, window, "&Cascade");
  frame->SetMenu(bar);
  frame->SetWindowMenu(window);
  frame->OnShow = [frame](TObject*) {
    Child("Beta", 240);
    TForm* alpha = Child("Alpha", 10);
    auto* menu = New<TMainMenu>(alpha);
    TMenuItem* edit = Add(alpha, menu->Items(), "&Edit", 1);
    edit->OnClick = nullptr;
    Add(alpha, edit, "C&ut");
    alpha->SetMenu(menu);
    alpha->SetWindowState(wsMaximized);
    // Where the bar's row is, its Edit item and the child's buttons (the right end of the row).
    win::RECT item;
    win::GetMenuItemRect(frame->Handle(), frame->Menu()->Handle(), 1, &item);
    win::RECT w;
    win::GetWindowRect(frame->Handle(), &w);
    const int y = (item.Top + item.Bottom) / 2;
    const int close = w.Right - win::GetSystemMetrics(win::SM_CXFRAME) - 2 - 8;
    Say("ready " + std::to_string((item.Left + item.Right) / 2) + " " + std::to_string(y) + " " +
        std::to_string(close) + " " + std::to_string(close - 18));
  };
  Application->Run();
  Say("exit");
  DoneApplication();
}
