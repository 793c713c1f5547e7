// What the programs that tools/x11-check drives in real windows share: their lines on standard output, and the
// application with the form they show.
#pragma once

#include <cstdio>
#include <string>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk::probe {

/// One line on standard output, at once: the check script waits for it.
inline void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

/// Starts the application and makes its main form, captioned as the check script looks for it.
inline TForm* OpenForm(const char* caption) {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption(caption));
  return form;
}

}  // namespace zyk::probe
