// Sends a window of another program the request by which the user's programs ask each other to come forward, in
// the name of another window, and answers the check that follows with guessed numbers, as a program that wants to
// move another user's windows might: tools/x11-check-xp sees that such a request changes nothing.
// Usage: zyk_x11_request_forger TARGET SENDER (window ids)
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return atom;
}

void Send(xcb_connection_t* c, xcb_window_t to, xcb_atom_t type, uint32_t d0, uint32_t d1, uint32_t d2) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = to;
  e.type = type;
  e.data.data32[0] = d0;
  e.data.data32[1] = d1;
  e.data.data32[2] = d2;
  xcb_send_event(c, 0, to, 0, reinterpret_cast<const char*>(&e));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TARGET SENDER\n", argv[0]);
    return 2;
  }
  const auto target = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  const auto sender = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X server\n");
    return 1;
  }
  const xcb_atom_t request = Atom(c, "_ZYK_REQUEST"), answer = Atom(c, "_ZYK_REQUEST_ANSWER");
  Send(c, target, request, 2, sender, 0);  // raise
  for (uint32_t guess = 0; guess < 64; ++guess) Send(c, target, answer, guess, guess, sender);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // all of it reached the server
  std::printf("sent\n");
  xcb_disconnect(c);
  return 0;
}
