// The gallery: every component of the library on the palette page it belongs to, alive.
//
//   zyk-gallery                 opens the window
//   zyk-gallery --snapshot DIR  writes each page as DIR/<page>.png and ends
#include <cstdio>
#include <string>

#include <zyk/platform/vcl/forms/application.h>
#include <zyk/resources/gallery_resources.h>

#include "gallery_form.h"

int main(int argc, char** argv) {
  using namespace zyk;
  std::string snapshot;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--snapshot" && i + 1 < argc) {
      snapshot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: zyk-gallery [--snapshot DIR]\n");
      return 2;
    }
  }
  InitApplication();
  Application->Initialize();
  resources::Registergallery_resources();
  gallery::RegisterGalleryClasses();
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
  DoneApplication();
  return status;
}
