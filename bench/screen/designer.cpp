// designer_open500: the form file of form500 (500 of the library's own controls at fixed places: label, push button,
// check box and progress bar in turn) opened in the designer, its components live and designed, until shown and
// painted; compare it with form500_create. designer_select: another of its components selected, then the editor
// of each of its published properties made and its value's text read, as the object inspector fills its rows;
// compare it with form500_repaint. Prints `zyk workload value unit` lines.
#include "support/screen_bench.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <zyk/library/init.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/property_editor.h>
#include <zyk/platform/vcl/forms/application.h>

#include "app/designer_module.h"
#include "app/session.h"

using namespace zyk;

namespace {

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

std::string Form500Text() {
  static const char* const kClasses[] = {"TZYKSimpleLabel", "TZYKButton", "TZYKCheckBox", "TZYKProgress"};
  std::string text = "object Form500: TForm\n  Left = 0\n  Top = 0\n  ClientWidth = 1024\n  ClientHeight = 768\n";
  for (int i = 0; i < 500; ++i) {
    const int kind = i % 4;
    text += "  object C" + std::to_string(i) + ": " + kClasses[kind] + "\n";
    text += "    Left = " + std::to_string(i % 16 * 64) + "\n    Top = " + std::to_string(i / 16 * 24) + "\n";
    text += "    Width = 62\n    Height = 22\n";
    if (kind == 3) {
      text += "    Position = " + std::to_string(i % 100) + "\n";
    } else {
      text += "    Caption = 'Item " + std::to_string(i) + "'\n";
    }
    text += "  end\n";
  }
  return text + "end\n";
}

}  // namespace

int main() {
  desktop::UseDefaultDisplay();
  InitLibrary();
  Application->Initialize();
  designer::LoadLibraryDesignModule();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zyk-designer-bench-" + std::to_string(getpid()) + ".txt");
  std::ofstream(file) << Form500Text();
  {
    designer::Session session;
    bench::Report("designer_open500", 5, [&] {
      session.Close();
      Application->ProcessMessages();
      if (user::Display* display = user::CurrentDisplay()) display->Sync();
      const auto start = std::chrono::steady_clock::now();
      session.Open(file.string());
      bench::Painted(&session.Designer().DesignedForm());
      const double ms = Ms(start);
      if (session.Designer().DesignedForm().ComponentCount() != 500) std::abort();
      return ms;
    });
    designer::FormDesigner& d = session.Designer();
    int next = 0;
    bench::Report("designer_select", 50, [&] {
      const auto start = std::chrono::steady_clock::now();
      d.SelectComponent(d.GetComponent("C" + std::to_string(next++ % 500)));
      Owned<TComponentList> selection(New<TComponentList>());
      d.GetSelections(*selection);
      size_t length = 0;
      GetComponentProperties(*selection, &d,
                             [&](Owned<TPropertyEditor> editor) { length += editor->GetValue().size(); });
      const double ms = Ms(start);
      if (length == 0) std::abort();
      return ms;
    });
  }
  std::filesystem::remove(file);
  designer::UnloadLibraryDesignModule();
  DoneLibrary();
  return 0;
}
