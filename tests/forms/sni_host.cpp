// A status notifier watcher with a registered host on the session bus of DBUS_SESSION_BUS_ADDRESS, for
// tools/x11-check-tray. Says "ready", then for each item that registers "item <name>", "tip <its tool tip>" and
// "pixmap <width>x<height>", activates it ("activated") and asks for its menu ("menu asked").
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "sni_desktop.h"

int main() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address) {
    std::fprintf(stderr, "zyk_sni_host: no DBUS_SESSION_BUS_ADDRESS\n");
    return 2;
  }
  zyk::testing::SniDesktop desktop(address);
  std::printf("ready\n");
  std::fflush(stdout);
  size_t seen = 0;
  for (;;) {
    const auto items = desktop.Items();
    for (; seen < items.size(); ++seen) {
      std::printf("item %s\n", items[seen].c_str());
      if (GVariant* tip = desktop.ItemProperty("ToolTip")) {
        const gchar* title = nullptr;
        g_variant_get_child(tip, 2, "&s", &title);
        std::printf("tip %s\n", title);
        g_variant_unref(tip);
      }
      if (GVariant* pixmap = desktop.ItemProperty("IconPixmap")) {
        int width = 0, height = 0;
        if (g_variant_n_children(pixmap) > 0) g_variant_get_child(pixmap, 0, "(ii@ay)", &width, &height, nullptr);
        std::printf("pixmap %dx%d\n", width, height);
        g_variant_unref(pixmap);
      }
      std::fflush(stdout);
      if (desktop.Click("Activate")) std::printf("activated\n");
      std::fflush(stdout);
      std::this_thread::sleep_for(std::chrono::milliseconds(700));  // no double click
      if (desktop.Click("ContextMenu")) std::printf("menu asked\n");
      std::fflush(stdout);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}
