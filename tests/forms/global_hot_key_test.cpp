// The global hot key: the key set fires OnKeyDown with its key and shift state while another program has the
// focus; a changed or cleared key, Active, a key another program holds, a second component with the same key and
// a handler that raises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/forms/hotkeys/global_hot_key.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/menus/short_cut.h>

#include "support/library_application.h"

namespace zyk {
namespace {

using win::MOD_ALT;
using win::MOD_CONTROL;

// The fixture's handler records each key that arrives, and Press plays the user in another
// program. Tests can therefore tell two things apart: whether the combination was held at all, and
// whether the component's event fired for it.
class GlobalHotKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    hotKey = New<TZYKGlobalHotKey>(form);
    hotKey->OnKeyDown = [this](TObject* sender, uint16_t& key, TShiftState shift) {
      EXPECT_EQ(sender, hotKey);
      // Key and shift state are folded back into one shortcut value, so a test can compare it
      // directly with what it passed to SetHotKey.
      pressed.push_back(ShortCut(key, shift));
    };
  }
  // The form owns the hot key components, so freeing it frees them as well.
  void TearDown() override { form->Free(); }
  /// The user presses the combination somewhere else; answers whether the program held it.
  bool Press(unsigned modifiers, int vk) {
    const bool held = ui.Driver().Display().PressHotKey(modifiers, vk);
    // The press arrives as a message, and the pump delivers it before the caller looks at the
    // recorded keys.
    ui.Pump();
    return held;
  }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKGlobalHotKey* hotKey = nullptr;
  std::vector<TShortCut> pressed;
};

TEST_F(GlobalHotKeyTest, TheKeyFiresWithItsKeyAndShiftStateAndChangesReplaceIt) {
  const TShortCut ctrlAltF12 = ShortCut(win::VK_F12, TShiftState{ssCtrl, ssAlt});
  EXPECT_TRUE(hotKey->Active());
  EXPECT_FALSE(Press(0, win::VK_F12)) << "nothing is registered before HotKey is set";
  hotKey->SetHotKey(ctrlAltF12);
  EXPECT_TRUE(Press(MOD_CONTROL | MOD_ALT, win::VK_F12));
  EXPECT_EQ(pressed, (std::vector<TShortCut>{ctrlAltF12}));

  hotKey->SetHotKey(ShortCut(win::VK_F1, TShiftState{ssCtrl}));
  // The second change must give up F1 as well as the older F12, leaving one combination held at a
  // time.
  hotKey->SetHotKey(ShortCut(win::VK_F2, TShiftState{ssCtrl}));
  EXPECT_FALSE(Press(MOD_CONTROL, win::VK_F1));
  EXPECT_FALSE(Press(MOD_CONTROL | MOD_ALT, win::VK_F12));
  EXPECT_TRUE(Press(MOD_CONTROL, win::VK_F2));
  hotKey->SetHotKey(0);
  EXPECT_FALSE(Press(MOD_CONTROL, win::VK_F2)) << "0 gives the key up";
}

TEST_F(GlobalHotKeyTest, WhileInactiveNothingIsHeldAndTheKeySetLastIsTakenOnActivation) {
  hotKey->SetHotKey(ShortCut('K', TShiftState{ssShift, ssCtrl}));
  hotKey->SetActive(false);
  EXPECT_FALSE(Press(MOD_CONTROL | win::MOD_SHIFT, 'K'));
  // While inactive, a new key is stored without being registered. Activation then takes Alt+L, and
  // the earlier Ctrl+Shift+K stays free.
  hotKey->SetHotKey(ShortCut('L', TShiftState{ssAlt}));
  EXPECT_FALSE(hotKey->Registered());
  hotKey->SetActive(true);
  EXPECT_FALSE(Press(MOD_CONTROL | win::MOD_SHIFT, 'K'));
  EXPECT_TRUE(Press(MOD_ALT, 'L'));
  EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(GlobalHotKeyTest, AKeyThatIsHeldElsewhereIsRefusedQuietly) {
  ui.Driver().Display().TakeHotKeyElsewhere(MOD_CONTROL, win::VK_F5);
  hotKey->SetHotKey(ShortCut(win::VK_F5, TShiftState{ssCtrl}));
  EXPECT_FALSE(hotKey->Registered());
  auto* second = New<TZYKGlobalHotKey>(form);
  // After a refusal the component can still take another key, and here it does so before the
  // second component asks for the same one.
  hotKey->SetHotKey(ShortCut(win::VK_F6, TShiftState{ssCtrl}));
  second->SetHotKey(ShortCut(win::VK_F6, TShiftState{ssCtrl}));
  EXPECT_TRUE(hotKey->Registered());
  EXPECT_FALSE(second->Registered()) << "the second registration of one key is refused";
  // The second component holds no registration, so its destruction must not release the key that
  // belongs to the first.
  second->Free();
  EXPECT_TRUE(Press(MOD_CONTROL, win::VK_F6)) << "freeing the refused one leaves the first one's key";
  EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(GlobalHotKeyTest, AHandlerThatRaisesReachesTheApplicationAndTheKeyKeepsWorking) {
  int calls = 0;
  hotKey->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) {
    ++calls;
    throw Exception("hot key handler failed");
  };
  hotKey->SetHotKey(ShortCut('Q', TShiftState{ssCtrl}));
  std::vector<std::string> handled;
  // The exception raised in the handler ends up here with the component as sender, instead of
  // escaping from the message loop.
  Application->OnException = [&](TObject* sender, const std::exception& error) {
    EXPECT_EQ(sender, hotKey);
    handled.push_back(error.what());
  };
  EXPECT_TRUE(Press(MOD_CONTROL, 'Q'));
  // The second press shows that the failure didn't cost the component its registration.
  EXPECT_TRUE(Press(MOD_CONTROL, 'Q'));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(handled, (std::vector<std::string>{"hot key handler failed", "hot key handler failed"}));
  // The handler captures locals of this test by reference, while Application lives on, so it has
  // to be removed before the test returns.
  Application->OnException = nullptr;
}

TEST_F(GlobalHotKeyTest, AFormFileStoresTheKeyAndRegistersItWhenRead) {
  hotKey->SetName("Global");
  hotKey->SetHotKey(ShortCut('G', TShiftState{ssCtrl, ssAlt}));
  const std::string text = ComponentToText(hotKey);
  EXPECT_NE(text.find("HotKey = "), std::string::npos) << text;
  // The original must let go of Ctrl+Alt+G first. Otherwise the component read from the text would
  // be refused as the second one to ask for the key.
  hotKey->Free();
  hotKey = nullptr;
  auto* read = New<TZYKGlobalHotKey>(form);
  TextToComponent(text, read);
  EXPECT_EQ(read->HotKey(), ShortCut('G', TShiftState{ssCtrl, ssAlt}));
  EXPECT_TRUE(read->Registered());
  // The component read back has no OnKeyDown handler, so the proof is that the key is held, not
  // that an event was recorded.
  EXPECT_TRUE(Press(MOD_CONTROL | MOD_ALT, 'G'));
}

}  // namespace
}  // namespace zyk
