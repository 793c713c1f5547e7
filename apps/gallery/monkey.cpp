#include "monkey.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <zyk/forms/system/one_instance.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/library/init.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/user/constants.h>
#include <zyk/resources/gallery_resources.h>

#include "gallery_form.h"

namespace zyk::gallery {

namespace {

constexpr int kKeys[] = {win::VK_TAB,   win::VK_RETURN, win::VK_ESCAPE, win::VK_SPACE, win::VK_LEFT,
                         win::VK_RIGHT, win::VK_UP,     win::VK_DOWN,   win::VK_HOME,  win::VK_END,
                         win::VK_PRIOR, win::VK_NEXT,   win::VK_DELETE, win::VK_BACK,  win::VK_F2};

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : random_(seed) {}

  int Run(uint64_t events) {
    // Nothing leaves the process: no program is started and no address opened, the session never ends.
    SetLauncher([](const LaunchRequest&) { return LaunchResult{}; });
    SetSessionEnder([](unsigned) { return false; });
    // Another run may be going: the gallery's one-instance rule must not end this one.
    ZYKInstanceExit = [] {};
    // Settings the pages write go to a folder of the run's own, removed at the end.
    std::string config = (std::filesystem::temp_directory_path() / "zyk-monkey-XXXXXX").string();
    if (!mkdtemp(config.data())) return 1;
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    InitializeUnit(ZYKClassUnit);
    InitializeUnit(ZYKContainerUnit);
    resources::Registergallery_resources();
    InitLibrary();  // the test driver made the application already: this registers the library's classes
    // What a click opens as a modal form gets a few events of its own, then is cancelled.
    ui_.AnswerAlways([this](TCustomForm& modal) {
      for (int i = Below(4); i > 0; --i) Step(modal);
      modal.SetModalResult(mrCancel);
    });
    for (uint64_t i = 0; i < events; ++i) {
      if (!form_ || !form_->Visible()) Open();
      Step(*form_.Get());
      ui_.Pump();
    }
    std::printf("monkey: %llu events over %d pages\n", static_cast<unsigned long long>(events),
                form_ ? form_->PageCount() : 0);
    if (TGalleryForm* form = form_.Get()) form->Free();
    FinalizeUnits();
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
    return 0;
  }

 private:
  void Open() {
    if (TGalleryForm* old = form_.Get()) old->Free();
    form_ = New<TGalleryForm>(Application);
    ui_.Show(form_.Get());
  }

  int Below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }
  TPoint Anywhere(TControl& control) {
    return TPoint{Below(control.Width() + 20) - 10, Below(control.Height() + 20) - 10};
  }

  void Step(TCustomForm& form) {
    const int what = Below(100);
    if (what < 30) {
      ui_.Click(&form, Anywhere(form), Below(5) == 0 ? 3 : 1);
    } else if (what < 35) {
      ui_.DoubleClick(&form, Anywhere(form));
    } else if (what < 48) {
      ui_.Drag(&form, Anywhere(form), Anywhere(form), 1 + Below(6));
    } else if (what < 62) {
      ui_.Key(kKeys[Below(static_cast<int>(std::size(kKeys)))]);
    } else if (what < 72) {
      std::string text;
      for (int i = 1 + Below(5); i > 0; --i) text += static_cast<char>(' ' + Below(95));
      ui_.Type(text);
    } else if (what < 82) {
      ui_.Advance(static_cast<uint64_t>(1 + Below(700)));
    } else if (what < 87) {
      form.SetBounds(form.Left(), form.Top(), 120 + Below(1100), 90 + Below(800));
    } else if (what < 92) {
      if (&form == form_.Get() && form_->PageCount() > 0) form_->ShowPage(Below(form_->PageCount()));
    } else if (what < 96) {
      ui_.MoveTo(&form, Anywhere(form));
      ui_.Wheel(&form, Below(7) - 3);
    } else {
      ui_.MoveTo(&form, Anywhere(form));
    }
  }

  std::mt19937_64 random_;
  TestUi ui_;
  Weak<TGalleryForm> form_;
};

}  // namespace

int RunMonkey(uint64_t seed, uint64_t events) {
  Monkey monkey(seed);
  return monkey.Run(events);
}

}  // namespace zyk::gallery
