// The gallery: every component of the library on the palette page it belongs to, alive.
//
//   zyk-gallery                 opens the window
//   zyk-gallery --snapshot DIR  writes each page as DIR/<page>.png and ends
//   zyk-gallery --monkey SEED [EVENTS]  random input over every page, headless (monkey.h)
#include <cstdio>
#include <cstdlib>
#include <string>

#include <zyk/forms/system/one_instance.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/library/init.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/system/shell/version_info.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/resources/gallery_resources.h>

#include "gallery_form.h"
#include "monkey.h"

namespace {

// The record that the version information component reads for the running program.
void RegisterGalleryVersion() {
  zyk::VersionRecord record;
  record.fixed = zyk::win::VS_FIXEDFILEINFO{};
  record.fixed->dwFileVersionMS = record.fixed->dwProductVersionMS = 0x00010000;
  record.translations.push_back(0x04E40409);
  record.tables.push_back({"040904E4",
                           {{"CompanyName", "ZYK"},
                            {"ProductName", "ZYK-Tools Gallery"},
                            {"FileVersion", "1.0.0.0"},
                            {"ProductVersion", "1.0"},
                            {"FileDescription", "Every component of the library, alive"}}});
  zyk::RegisterProgramVersion(std::move(record));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zyk;
  std::string snapshot;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--snapshot" && i + 1 < argc) {
      snapshot = argv[++i];
    } else if (arg == "--monkey" && i + 1 < argc) {
      const uint64_t seed = std::strtoull(argv[i + 1], nullptr, 10);
      const uint64_t events = i + 2 < argc ? std::strtoull(argv[i + 2], nullptr, 10) : 100000;
      return gallery::RunMonkey(seed, events);
    } else {
      std::fprintf(stderr, "usage: zyk-gallery [--snapshot DIR | --monkey SEED [EVENTS]]\n");
      return 2;
    }
  }
  InitLibrary();
  RegisterGalleryVersion();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  InitializeUnit(ZYKClassUnit);      // the library's application object, with its timer pool
  InitializeUnit(ZYKContainerUnit);  // the shared lists that container controls fill
  resources::Registergallery_resources();
  // Pictures of the pages may be taken while the gallery is open: that start goes on to the end.
  if (!snapshot.empty()) ZYKInstanceExit = [] {};
  auto* form = Application->CreateForm<gallery::TGalleryForm>();
  int status = 0;
  if (!snapshot.empty()) {
    form->Show();
    const auto written = form->Snapshot(snapshot);
    for (const std::string& path : written) std::printf("%s\n", path.c_str());
    status = static_cast<int>(written.size()) == form->PageCount() ? 0 : 1;
  } else {
    Application->Run();
  }
  DoneLibrary();
  return status;
}
