// A form with a menu bar and a pop-up menu in a real window, driven by tools/x11-check under X11.
// It says on standard output what was chosen.
#include <cstdio>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/menus/menus.h>

using namespace zyk;

static void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Output to a pipe is buffered in blocks, so without the flush a reader waiting for a line would
  // not see it until much later.
  std::fflush(stdout);
}

// The item gets a default handler that reads the caption when clicked, so "&Open" reports "chose
// Open"; callers can replace the handler through the returned pointer.
static TMenuItem* Add(TComponent* owner, TMenuItem* parent, const char* caption) {
  auto* item = New<TMenuItem>(owner);
  item->SetCaption(caption);
  parent->Add(item);
  item->OnClick = [item](TObject*) { Say("chose " + StripHotkey(item->Caption())); };
  return item;
}

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption("zyk menus"));
  form->SetBounds(100, 100, 360, 240);
  auto* bar = New<TMainMenu>(form);
  TMenuItem* file = Add(form, bar->Items(), "&File");
  // Drops the handler from Add, so that opening this submenu never reports a choice.
  file->OnClick = nullptr;
  Add(form, file, "&Open")->SetShortCut(ShortCut('O', {ssCtrl}));
  Add(form, file, "-");
  TMenuItem* recent = Add(form, file, "&Recent");
  recent->OnClick = nullptr;
  Add(form, recent, "&First");
  // This replaces Add's handler, so it has to report the choice itself, before closing the form.
  Add(form, file, "E&xit")->OnClick = [form](TObject*) {
    Say("chose Exit");
    form->Close();
  };
  TMenuItem* view = Add(form, bar->Items(), "&View");
  view->OnClick = nullptr;
  TMenuItem* grid = Add(form, view, "&Grid");
  grid->SetAutoCheck(true);
  form->SetMenu(bar);
  auto* popup = New<TPopupMenu>(form);
  Add(form, popup->Items(), "&Copy");
  Add(form, popup->Items(), "&Paste");
  form->SetPopupMenu(popup);
  // Assigned before Run, so that the first showing is reported too.
  form->OnShow = [](TObject*) { Say("ready"); };
  Application->Run();
  Say("exit");
  DoneApplication();
}
