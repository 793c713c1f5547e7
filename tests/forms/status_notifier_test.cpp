// The tray icon on a private session bus, with a status notifier watcher and host of the test's own: the item
// registers where a host is, shows its properties and picture, turns the host's calls into the icon's clicks and
// menu, and goes to the system tray when no host is registered or the watcher leaves, and back when one comes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <zyk/forms/tray/tray_icon.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/image_list_item.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/menus/menus.h>

#include "support/library_application.h"

// Last: GIO defines TRUE and FALSE as macros, which the window layer's headers name as constants.
#include "sni_desktop.h"

namespace zyk {
namespace {

/// A session bus of the test's own, told to the program by the environment while it lives.
class PrivateBus {
 public:
  // Starts dbus-daemon as a child process and waits for the address it prints. If the daemon
  // cannot be run, the pipe ends without text and Address() stays empty, which SetUp reports as a
  // failure.
  PrivateBus() {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // Descriptor 3 is the one named in --print-address=3 below. The copy made by dup2 stays open
      // across execlp.
      dup2(out[1], 3);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 2);
      // --nofork keeps the daemon in this very process, so pid_ is the daemon's own id and the
      // destructor's signal reaches it.
      execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3", nullptr);
      // Reached when execlp fails. _exit leaves out the exit handlers and the output buffers
      // copied from the test program, which would otherwise run or be written twice.
      _exit(127);
    }
    // The parent must give up its own writing end, or read would never see the end of the pipe
    // when the daemon fails to start, and would block.
    close(out[1]);
    char text[512];
    ssize_t n = 0, got = 0;
    // A read may bring part of the line, so pieces are gathered until a newline. Waiting for the
    // end of the pipe would not do, as a running daemon keeps it open. At most 511 bytes are kept.
    while (n < static_cast<ssize_t>(sizeof text) - 1 && (got = read(out[0], text + n, sizeof text - 1 - n)) > 0) {
      n += got;
      if (std::string(text, static_cast<size_t>(n)).find('\n') != std::string::npos) break;
    }
    close(out[0]);
    address_ = std::string(text, static_cast<size_t>(n));
    address_ = address_.substr(0, address_.find('\n'));
    if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) old_ = old;
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
  }
  // Puts the earlier address back before the daemon stops. An earlier value that was empty counts
  // as not set.
  ~PrivateBus() {
    if (old_.empty())
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
      setenv("DBUS_SESSION_BUS_ADDRESS", old_.c_str(), 1);
    // The test on pid_ matters: kill with -1, the value before or after a failed fork, would
    // signal every process the user may signal. waitpid then collects the child so that no zombie
    // stays behind.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string address_, old_;
};

// Looks at two places where the icon can be: desktop is the host on the bus, while Desktop() gives
// the headless display with its system tray. The tests expect the icon in one of them at a time.
class StatusNotifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon gave no address";
    desktop = std::make_unique<testing::SniDesktop>(bus.Address());
    form = ui.Show(New<TForm>(Application));
    tray = New<TZYKTrayIcon>(form);
  }
  // The form and its tray icon go while the watcher is still on the bus, so the icon leaves a
  // desktop that is still there.
  void TearDown() override {
    form->Free();
    desktop.reset();
  }
  display::HeadlessDisplay& Desktop() { return ui.Driver().Display(); }
  // Passes through inactive, so the icon is put up with the hint, images and menu set so far,
  // whatever Active was before.
  void Show() {
    tray->SetActive(false);
    tray->SetActive(true);
  }
  /// Serves the program's messages until `done` holds: the bus's threads answer in their own time, within seconds.
  bool Until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
      ui.Pump();
    }
    // Asked once more after the loop, so a condition met in the last Pump still counts. done is
    // called many times and should change nothing.
    return done();
  }
  // One list entry with a single 16 by 16 picture filled with red, so the colour of any pixel is
  // known to the test. The form owns the list.
  TZYKImageList* RedList() {
    auto* list = New<TZYKImageList>(form);
    list->Add(nullptr);
    Owned<TBitmap> image(New<TBitmap>());
    image->SetSize(16, 16);
    image->Canvas().Brush().SetColor(clRed);
    image->Canvas().FillRect({0, 0, 16, 16});
    list->Items(0)->Add(image.Get(), nullptr);
    return list;
  }

  // Declared first, so the private address is in the environment before the members below are
  // built, and the daemon is stopped after they are gone.
  PrivateBus bus;
  std::unique_ptr<testing::SniDesktop> desktop;
  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKTrayIcon* tray = nullptr;
};

// Takes over the caller's reference: the variant must not be used afterwards. The text is copied
// before the release because GLib returns a pointer into the variant. Null becomes "(none)", so a
// missing property fails a comparison with readable text.
std::string StringOf(GVariant* value) {
  std::string text = value ? g_variant_get_string(value, nullptr) : "(none)";
  if (value) g_variant_unref(value);
  return text;
}

TEST_F(StatusNotifierTest, TheItemRegistersWithItsPropertiesAndPictureAndTellsOfChanges) {
  tray->SetHint("Mail: 3 new");
  tray->SetImageList(RedList());
  tray->SetAnimated(true);
  Show();
  ASSERT_EQ(desktop->Items().size(), 1u);
  // rfind with position 0 tries the start of the string and nothing else, so this is a prefix
  // test; what follows the process id is left open.
  EXPECT_EQ(desktop->Items()[0].rfind("org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-", 0), 0u)
      << "the item's own name on the bus";
  EXPECT_TRUE(Desktop().TrayIcons().empty()) << "not in the system tray as well";
  EXPECT_EQ(StringOf(desktop->ItemProperty("Status")), "Active");
  EXPECT_EQ(StringOf(desktop->ItemProperty("Category")), "ApplicationStatus");
  EXPECT_EQ(StringOf(desktop->ItemProperty("Id")).rfind("test_forms-", 0), 0u);
  GVariant* tip = desktop->ItemProperty("ToolTip");
  ASSERT_NE(tip, nullptr);
  const gchar* tipTitle = nullptr;
  // The title is the third member of the tool tip's tuple. With "&s" it points into tip, so tip is
  // released after the comparison.
  g_variant_get_child(tip, 2, "&s", &tipTitle);
  EXPECT_STREQ(tipTitle, "Mail: 3 new");
  g_variant_unref(tip);

  ui.Advance(tray->Interval());  // the animation's first frame: red
  EXPECT_TRUE(Until([&] {
    auto s = desktop->Signals();
    return std::find(s.begin(), s.end(), "NewIcon") != s.end();
  }));
  GVariant* pixmap = desktop->ItemProperty("IconPixmap");
  ASSERT_NE(pixmap, nullptr);
  ASSERT_EQ(g_variant_n_children(pixmap), 1u);
  int width = 0, height = 0;
  GVariant* bytes = nullptr;
  // "@ay" hands out a reference of its own to the byte array, which is why bytes is released
  // separately from pixmap.
  g_variant_get_child(pixmap, 0, "(ii@ay)", &width, &height, &bytes);
  gsize size = 0;
  const auto* argb = static_cast<const uint8_t*>(g_variant_get_fixed_array(bytes, &size, 1));
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 16);
  ASSERT_EQ(size, 16u * 16u * 4u);
  // Row 8, column 8 with four bytes a pixel: (8 * 16 + 8) * 4 = 544, well inside the 1024 bytes
  // asserted above.
  const size_t middle = (8 * 16 + 8) * 4;
  EXPECT_EQ(std::vector<uint8_t>(argb + middle, argb + middle + 4), (std::vector<uint8_t>{0xFF, 0xFF, 0, 0}))
      << "opaque red, alpha first";
  g_variant_unref(bytes);
  g_variant_unref(pixmap);

  tray->SetHint("Mail: 4 new");
  EXPECT_TRUE(Until([&] {
    auto s = desktop->Signals();
    return std::find(s.begin(), s.end(), "NewToolTip") != s.end();
  }));
  tray->SetActive(false);
  EXPECT_TRUE(Until([&] {
    auto s = desktop->Signals();
    return std::find(s.begin(), s.end(), "NewStatus") != s.end();
  }));
  EXPECT_EQ(desktop->ItemProperty("Status"), nullptr) << "the item left the bus";
}

TEST_F(StatusNotifierTest, TheHostsCallsAreTheIconsClicksAndMenu) {
  std::vector<std::string> journal;
  tray->OnClick = [&](TObject*) { journal.push_back("click"); };
  tray->OnDblClick = [&](TObject*) { journal.push_back("dblclick"); };
  tray->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
    journal.push_back("up " + std::to_string(button));
  };
  auto* menu = New<TPopupMenu>(form);
  auto* item = New<TMenuItem>(menu);
  item->SetCaption("Restore");
  item->OnClick = [&](TObject*) { journal.push_back("chosen"); };
  menu->Items()->Add(item);
  tray->SetPopUpMenu(menu);
  Show();
  ASSERT_EQ(desktop->Items().size(), 1u);

  ASSERT_TRUE(desktop->Click("Activate"));
  ASSERT_TRUE(desktop->Click("Activate"));  // at once again: a double click
  ASSERT_TRUE(Until([&] { return journal.size() >= 5; }));
  // The second Activate gives dblclick and then a full click again, so two calls make five lines.
  // The number after "up" is the TMouseButton value: 0 left, 1 right, 2 middle.
  EXPECT_EQ(journal, (std::vector<std::string>{"click", "up 0", "dblclick", "click", "up 0"}));
  journal.clear();
  ASSERT_TRUE(desktop->Click("SecondaryActivate"));
  ASSERT_TRUE(Until([&] { return journal.size() >= 2; }));
  EXPECT_EQ(journal, (std::vector<std::string>{"click", "up 2"})) << "the middle button";
  journal.clear();
  tray->OnPopUp = [&](TObject*) { journal.push_back("popup"); };
  // The answer is laid down before the call, because the menu opens while Until serves messages
  // and needs its choice then.
  ui.AnswerMenu({"Restore"});
  ASSERT_TRUE(desktop->Click("ContextMenu"));
  ASSERT_TRUE(Until([&] { return journal.size() >= 4; }));
  EXPECT_EQ(ui.MenuProblem(), "");
  // Sorted because this check is about which events came, not about their order; the expected list
  // is alphabetical for the same reason.
  std::sort(journal.begin(), journal.end());
  EXPECT_EQ(journal, (std::vector<std::string>{"chosen", "click", "popup", "up 1"})) << "the right button's menu";
  EXPECT_TRUE(desktop->Click("Scroll")) << "answered, and of no use to the icon";
}

TEST_F(StatusNotifierTest, WithoutAHostTheIconIsInTheSystemTrayUntilOneComesAndAfterTheWatcherLeaves) {
  // The watcher stays on the bus but reports no host, which is a different case from Leave()
  // further down, where the watcher itself goes.
  desktop->SetHost(false);
  tray->SetHint("waiting");
  Show();
  EXPECT_TRUE(desktop->Items().empty());
  ASSERT_EQ(Desktop().TrayIcons().size(), 1u);
  EXPECT_EQ(Desktop().TrayIcons().begin()->second.tip, "waiting");

  desktop->SetHost(true);
  // Both halves are asked in one condition, since leaving the tray and registering on the bus need
  // not be seen at the same moment.
  EXPECT_TRUE(Until([&] { return Desktop().TrayIcons().empty() && desktop->Items().size() == 1; }))
      << "a host that comes takes the icon";
  desktop->Leave();
  EXPECT_TRUE(Until([&] { return Desktop().TrayIcons().size() == 1; })) << "the watcher left: back to the tray";
  EXPECT_TRUE(tray->Active());
}

}  // namespace
}  // namespace zyk
