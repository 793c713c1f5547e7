// The designer: forms of the library's components, designed live and saved as form files.
//
//   zyk-designer [FILE]                        opens the designer's window, with the form file when given
//   zyk-designer --script FILE [--picture PNG] runs the commands of FILE ('-': standard input), then writes the
//                                              screen as a PNG when asked; ends with 1 when a line failed
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include <zyk/library/init.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/vcl/forms/application.h>

#include "app/designer_module.h"
#include "app/main_window.h"
#include "app/window_picture.h"
#include "script/script.h"

int main(int argc, char** argv) {
  using namespace zyk;
  std::string script;
  std::string picture;
  std::string form;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else if (arg == "--picture" && i + 1 < argc) {
      picture = argv[++i];
    } else if (!arg.starts_with("-") && form.empty()) {
      form = arg;
    } else {
      std::fprintf(stderr, "usage: zyk-designer [FILE | --script FILE [--picture PNG]]\n");
      return 2;
    }
  }
  InitLibrary();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  designer::LoadLibraryDesignModule();
  int status = 0;
  if (!script.empty()) {
    designer::Session session;
    designer::ScriptResult result;
    if (script == "-") {
      result = designer::RunScript(session, std::cin);
    } else {
      std::ifstream file(script);
      if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", script.c_str());
        return 1;
      }
      result = designer::RunScript(session, file);
    }
    for (const std::string& line : result.output) std::printf("%s\n", line.c_str());
    for (const std::string& line : result.errors) std::fprintf(stderr, "%s: %s\n", script.c_str(), line.c_str());
    Application->ProcessMessages();
    if (!picture.empty() && !designer::SaveScreenPicture(picture, 1024, 768)) status = 1;
    if (!result.Ok()) status = 1;
  } else {
    auto* window = Application->CreateForm<designer::TDesignerWindow>();
    if (!form.empty()) window->OpenForm(form);
    Application->Run();
  }
  designer::UnloadLibraryDesignModule();
  DoneLibrary();
  return status;
}
