// Another program that drags files onto a window and drops them, by the drag-and-drop protocol of X:
//   zyk_xdnd_source X Y FILE...
// drops the files at the screen point. Exits 0 when the target took the drop, 2 when it refused it, 1 on
// any other failure.
#include <xcb/xcb.h>

#include <time.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The connection and the window that stands for the dragging program. main sets both before any
// helper below uses them.
xcb_connection_t* c;
xcb_window_t source;

// Asks the server for the atom and creates it if it does not exist yet. A failed request gives
// XCB_ATOM_NONE. The reply is allocated by xcb and belongs to the caller, and free accepts null.
xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return a;
}

bool Aware(xcb_window_t w) {
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, Atom("XdndAware"), XCB_ATOM_ATOM, 0, 1), nullptr);
  // A window without the property still gets a reply, but one with type 0, so the type has to be
  // checked and not just the pointer.
  const bool aware = r && r->type == XCB_ATOM_ATOM;
  std::free(r);
  return aware;
}

/// The window under the point that says it takes drops, or 0.
xcb_window_t TargetAt(xcb_window_t root, int x, int y) {
  // Starts at the root and goes down one child at a time, because a window manager may put its own
  // frame around the window that takes drops.
  xcb_window_t at = root;
  // The depth is bounded, so the walk ends even if the windows change meanwhile.
  for (int depth = 0; depth < 16; ++depth) {
    xcb_translate_coordinates_reply_t* r =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, root, at, x, y), nullptr);
    const xcb_window_t child = r ? r->child : 0;
    std::free(r);
    if (!child) return 0;
    if (Aware(child)) return child;
    at = child;
  }
  return 0;
}

// Sends one protocol message of five 32-bit words. The event is zeroed first, so missing words are
// 0, and words past the fifth are dropped. With an event mask of 0 the server delivers it to the
// client that created the window.
void Send(xcb_window_t to, const char* type, std::vector<uint32_t> data) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = to;
  e.type = Atom(type);
  for (size_t i = 0; i < data.size() && i < 5; ++i) e.data.data32[i] = data[i];
  xcb_send_event(c, 0, to, 0, reinterpret_cast<const char*>(&e));
  // xcb buffers requests, so without the flush the message could wait here while the loop in main
  // waits for its answer.
  xcb_flush(c);
}

std::string UriList(int count, char** files) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    list += "file://";
    for (const char* p = files[i]; *p; ++p) {
      // A plain char may be negative, which isalnum does not allow and which would print more than
      // two hex digits.
      const auto ch = static_cast<unsigned char>(*p);
      if (std::isalnum(ch) || std::strchr("/-_.~", ch)) {
        list += static_cast<char>(ch);
      } else {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", ch);
        list += hex;
      }
    }
    list += "\r\n";
  }
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: zyk_xdnd_source X Y FILE...\n");
    return 1;
  }
  c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  source = xcb_generate_id(c);
  // An input-only window that is not mapped. It serves as the sender's identity, receives the
  // target's answers and owns the selection.
  xcb_create_window(c, XCB_COPY_FROM_PARENT, source, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  // The target fetches the file list from the owner of this selection, so the ownership must be in
  // place before the drag is announced.
  xcb_set_selection_owner(c, source, Atom("XdndSelection"), XCB_CURRENT_TIME);
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  const xcb_window_t target = TargetAt(screen->root, x, y);
  if (!target) {
    std::fprintf(stderr, "no window takes drops at %d, %d\n", x, y);
    return 2;
  }
  const std::string list = UriList(argc - 3, argv + 3);
  // The second word carries the protocol version in its top byte. Its lowest bit is clear, which
  // means that the types offered all fit in this message.
  Send(target, "XdndEnter", {source, 5u << 24, Atom("text/uri-list"), 0, 0});
  // The point is packed with x in the high half and y in the low half: 100, 50 becomes 0x00640032.
  Send(target, "XdndPosition",
       {source, 0, (static_cast<uint32_t>(x) << 16) | static_cast<uint32_t>(y), XCB_CURRENT_TIME,
        Atom("XdndActionCopy")});
  // The steady clock keeps the ten seconds right even if the system time is changed.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool dropped = false;
  while (std::chrono::steady_clock::now() < until) {
    xcb_generic_event_t* ev = xcb_poll_for_event(c);
    if (!ev) {
      if (xcb_connection_has_error(c)) return 1;
      // Five milliseconds between polls, so that waiting does not keep the processor busy.
      struct timespec pause {
        0, 5000000
      };
      nanosleep(&pause, nullptr);
      continue;
    }
    // The top bit marks events that another client sent, as the target's answers are; without the
    // mask they would not match XCB_CLIENT_MESSAGE.
    const uint8_t kind = ev->response_type & 0x7F;
    if (kind == XCB_CLIENT_MESSAGE) {
      auto* m = reinterpret_cast<xcb_client_message_event_t*>(ev);
      // A target may send further status messages after the drop; these are ignored, so the drop
      // is sent once.
      if (m->type == Atom("XdndStatus") && !dropped) {
        // Bit 0 of the second word says whether the target would take the drop at this point.
        if (!(m->data.data32[1] & 1)) {
          Send(target, "XdndLeave", {source, 0, 0, 0, 0});
          std::fprintf(stderr, "the target refused the drop\n");
          return 2;
        }
        Send(target, "XdndDrop", {source, 0, XCB_CURRENT_TIME, 0, 0});
        dropped = true;
      } else if (m->type == Atom("XdndFinished")) {
        // Here the same bit tells whether the target carried out the drop, and it becomes the exit
        // code.
        return (m->data.data32[1] & 1) ? 0 : 2;
      }
    } else if (kind == XCB_SELECTION_REQUEST) {
      auto* r = reinterpret_cast<xcb_selection_request_event_t*>(ev);
      // The data must be in the requestor's property before the notification goes out, since the
      // requestor reads it on that message.
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, r->target, 8,
                          static_cast<uint32_t>(list.size()), list.data());
      xcb_selection_notify_event_t n{};
      n.response_type = XCB_SELECTION_NOTIFY;
      n.requestor = r->requestor;
      n.selection = r->selection;
      n.target = r->target;
      n.property = r->property;
      n.time = r->time;
      xcb_send_event(c, 0, r->requestor, 0, reinterpret_cast<const char*>(&n));
      xcb_flush(c);
    }
    std::free(ev);
  }
  std::fprintf(stderr, "no answer from the target\n");
  return 1;
}
