// A program of the library starts with InitLibrary and registers only its own classes: every class of the library
// that a form file may name is there, room by room.
#include <gtest/gtest.h>

#include <string>

#include <zyk/library/init.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/life_lists.h"

namespace zyk {
namespace {

// One class of each room that has any: the standard and common controls, the menus, the graphics, the dialogs,
// the foundation, the controls and the extended controls.
constexpr const char* kPreferences = R"(object Preferences: TForm
  object Pages: TPageControl
    Align = alClient
    object Colours: TTabSheet
      Caption = 'Colours'
      object Bold: TCheckBox
        Caption = 'Bold'
      end
      object Level: TZYKProgress
        Position = 30
      end
    end
  end
  object Menu: TMainMenu
    object FileItem: TMenuItem
      Caption = '&File'
    end
  end
  object Pictures: TImageList
  end
  object OpenFolder: TOpenDialog
  end
  object Settings: TZYKIniCtrl
  end
  object Status: TZYKStatusBar
  end
end
)";

TEST(Library, AProgramThatInitialisesTheLibraryReadsAFormOfItsClasses) {
  TestUi ui;
  InitLibrary();
  auto* form = New<TForm>(Application);
  TextToComponent(kPreferences, form);
  for (const char* name :
       {"Pages", "Colours", "Bold", "Level", "Menu", "FileItem", "Pictures", "OpenFolder", "Settings", "Status"})
    EXPECT_NE(form->FindComponent(name), nullptr) << name;
  EXPECT_EQ(GetOrdProp(form->FindComponent("Level"), "Position"), 30);
  form->Free();
  FinalizeUnits();
}

TEST(Library, EveryPublishedComponentIsRegisteredAndTheEndFreesTheApplication) {
  InitLibrary();
  ASSERT_NE(Application, nullptr);
  std::vector<std::string> published = LifeList(ZYK_CONTROLS_LIFE);
  for (const char* room : {ZYK_EXTENDED_LIFE, ZYK_FORMS_LIFE}) {
    const std::vector<std::string> more = LifeList(room);
    ASSERT_GT(more.size(), 5u) << room;
    published.insert(published.end(), more.begin(), more.end());
  }
  const std::vector<std::string> edits = LifeList(ZYK_EDIT_LIFE);
  ASSERT_FALSE(edits.empty());
  published.insert(published.end(), edits.begin(), edits.end());
  ASSERT_GT(published.size(), 40u);
  for (const std::string& name : published) EXPECT_NE(FindClass(name), nullptr) << name << " is not registered";
  DoneLibrary();
  EXPECT_EQ(Application, nullptr);
  EXPECT_EQ(Screen, nullptr);
}

}  // namespace
}  // namespace zyk
