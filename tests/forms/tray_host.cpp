// A small notification area for tools/x11-check-tray: it takes the screen's tray selection, says so to every client
// by the MANAGER message, embeds each icon window that asks to dock in a row of its own window ("zyk tray host"),
// and prints "docked <window>" for it and "gone <window>" when it leaves.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Waits for the server's answer, creating the atom if it does not exist yet. Without a reply the
// result is 0, which is no atom; the reply belongs to the caller and is freed here.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : 0;
  std::free(reply);
  return atom;
}

// A slot of 26 holds an icon of 22 with 2 pixels on either side, so the window for eight slots is
// 208 wide and 30 high.
constexpr int kSlot = 26;
constexpr uint16_t kIcon = 22;

}  // namespace

int main() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "tray host: no display\n");
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t host = xcb_generate_id(c);
  // The values must follow the order of the mask bits, background before events. Substructure
  // events are what report the end of an embedded icon window.
  const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, host, screen->root, 0, 0, 8 * kSlot, kSlot + 4, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
  const char title[] = "zyk tray host";
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, host, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1, title);
  xcb_map_window(c, host);

  const xcb_atom_t selection = Atom(c, "_NET_SYSTEM_TRAY_S0");
  const xcb_atom_t opcode = Atom(c, "_NET_SYSTEM_TRAY_OPCODE");
  // Ownership is taken before the announcement, so a client that reacts to MANAGER at once finds
  // the owner in place.
  xcb_set_selection_owner(c, host, selection, XCB_CURRENT_TIME);
  xcb_client_message_event_t manager{};
  manager.response_type = XCB_CLIENT_MESSAGE;
  manager.format = 32;
  manager.window = screen->root;
  manager.type = Atom(c, "MANAGER");
  manager.data.data32[0] = XCB_CURRENT_TIME;
  manager.data.data32[1] = selection;
  manager.data.data32[2] = host;
  xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&manager));
  xcb_flush(c);
  std::printf("ready\n");
  // Output to a pipe is buffered, so a waiting script would not see the line without this flush.
  std::fflush(stdout);

  std::vector<xcb_window_t> icons;
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    // The top bit marks events sent by another client, as dock requests are; it is masked off to
    // compare the plain type.
    const uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CLIENT_MESSAGE) {
      auto* e = reinterpret_cast<xcb_client_message_event_t*>(event);
      if (e->type == opcode && e->data.data32[1] == 0) {  // a request to dock
        const xcb_window_t icon = e->data.data32[2];
        // The third icon, with two already listed, goes to 2 + 26 * 2 = 54.
        const auto x = static_cast<int16_t>(2 + kSlot * static_cast<int>(icons.size()));
        icons.push_back(icon);
        xcb_reparent_window(c, icon, host, x, 2);
        const uint32_t size[] = {kIcon, kIcon};
        xcb_configure_window(c, icon, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_map_window(c, icon);
        xcb_flush(c);
        std::printf("docked 0x%x at %d\n", icon, x);
        std::fflush(stdout);
      }
    } else if (type == XCB_DESTROY_NOTIFY) {
      auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
      for (size_t i = 0; i < icons.size(); ++i)
        if (icons[i] == e->window) {
          // The entry is zeroed, not erased: later icons keep their places, and the next one still
          // docks to the right of them.
          icons[i] = 0;
          std::printf("gone 0x%x\n", e->window);
          std::fflush(stdout);
        }
    }
    // The library hands over each event allocated, and the caller frees it.
    std::free(event);
  }
  return 0;
}
