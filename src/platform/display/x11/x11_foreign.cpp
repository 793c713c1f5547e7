// Windows of the user's other programs on the same display: found by the layer's class and title, asked to
// restore or come forward; and such requests from other programs, checked before they act.
//
// Any client of an X server may send an event to any window, and the event does not say who sent it. So a
// request names the window of its sender, and the server is asked which process made that window: only a local
// process of this user is heard, and only windows made by such processes are found. That the request really
// comes from that window's program is shown by a number sent to the window, which only its maker receives, and
// repeated by the sender: only then does the request act.
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/res.h>

#include <strings.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string>

#include <zyk/platform/display/x11/detail/x11_state.h>

namespace zyk::display {

using namespace zyk::user;

namespace {

/// How long a program waits for another to take its request, and a request waits for its sender's answer.
constexpr int kRequestTimeoutMs = 2000;
/// Requests that may wait for an answer at once; more are dropped.
constexpr size_t kMostPendingRequests = 8;

void SendMessage(X11State& s, xcb_window_t to, const char* type, uint32_t d0, uint32_t d1, uint32_t d2) {
  s.SendClientMessage(to, type, {d0, d1, d2});
}

/// The process that made `resource`'s client, as the server knows it (local clients only); 0 when unknown.
pid_t ClientProcess(X11State& s, xcb_window_t resource) {
  if (!s.clientIds || resource == 0) return 0;
  xcb_res_client_id_spec_t spec{resource, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
  XcbReply<xcb_res_query_client_ids_reply_t> r(
      xcb_res_query_client_ids_reply(s.c, xcb_res_query_client_ids(s.c, 1, &spec), nullptr));
  if (!r) return 0;
  pid_t pid = 0;
  for (auto it = xcb_res_query_client_ids_ids_iterator(r.get()); it.rem; xcb_res_client_id_value_next(&it))
    if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
        xcb_res_client_id_value_value_length(it.data) == 1)
      pid = static_cast<pid_t>(*xcb_res_client_id_value_value(it.data));
  return pid;
}

/// Whether the process runs as this program's user.
bool OfThisUser(pid_t pid) {
  if (pid <= 0) return false;
  struct stat st {};
  const std::string path = "/proc/" + std::to_string(pid);
  return stat(path.c_str(), &st) == 0 && st.st_uid == geteuid();
}

/// A window made by another process of this user.
bool OtherProgramOfThisUser(X11State& s, xcb_window_t window) {
  const pid_t pid = ClientProcess(s, window);
  return pid != getpid() && OfThisUser(pid);
}

std::string PropertyText(xcb_get_property_reply_t* r) {
  if (!r || r->format != 8) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(r)),
                     static_cast<size_t>(xcb_get_property_value_length(r)));
}

/// The top-level windows on the screen, front first: the root's children (the unmanaged and unmapped ones) and
/// the clients the window manager lists, which it keeps in frames of its own.
std::vector<xcb_window_t> TopLevelWindows(X11State& s) {
  std::vector<xcb_window_t> out;
  auto tree = xcb_query_tree_cookie_t(xcb_query_tree(s.c, s.screen->root));
  auto clients =
      xcb_get_property(s.c, 0, s.screen->root, s.Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 4096);
  if (XcbReply<xcb_get_property_reply_t> r{xcb_get_property_reply(s.c, clients, nullptr)}) {
    auto* ids = static_cast<xcb_window_t*>(xcb_get_property_value(r.get()));
    const int n = r->format == 32 ? xcb_get_property_value_length(r.get()) / 4 : 0;
    for (int i = n - 1; i >= 0; --i) out.push_back(ids[i]);  // the list runs bottom to top
  }
  if (XcbReply<xcb_query_tree_reply_t> r{xcb_query_tree_reply(s.c, tree, nullptr)}) {
    xcb_window_t* ids = xcb_query_tree_children(r.get());
    for (int i = xcb_query_tree_children_length(r.get()) - 1; i >= 0; --i) out.push_back(ids[i]);
  }
  std::set<xcb_window_t> seen;
  std::erase_if(out, [&](xcb_window_t w) { return !seen.insert(w).second; });
  return out;
}

}  // namespace

void SetUpForeign(X11State& s) {
  const xcb_query_extension_reply_t* res = xcb_get_extension_data(s.c, &xcb_res_id);
  if (!res || !res->present) return;
  if (XcbReply<xcb_res_query_version_reply_t> v{
          xcb_res_query_version_reply(s.c, xcb_res_query_version(s.c, 1, 2), nullptr)})
    s.clientIds = v->server_major > 1 || (v->server_major == 1 && v->server_minor >= 2);
}

ForeignWindow FindForeign(X11State& s, const char* className, const char* title, ForeignWindow after) {
  if (!s.clientIds) return 0;  // no way to tell whose a window is: none is considered
  std::vector<xcb_window_t> windows = TopLevelWindows(s);
  if (after) {
    auto at = std::find(windows.begin(), windows.end(), after);
    windows.erase(windows.begin(), at == windows.end() ? at : at + 1);
  }
  std::erase_if(windows, [&](xcb_window_t w) { return s.byId.count(w) != 0; });  // this program's own
  // All the class properties at once, then the titles of the windows whose class matches.
  const xcb_atom_t classAtom = s.Atom(kClassProperty), utf8 = s.Atom("UTF8_STRING");
  std::vector<xcb_get_property_cookie_t> classes;
  for (xcb_window_t w : windows) classes.push_back(xcb_get_property(s.c, 0, w, classAtom, utf8, 0, 256));
  std::vector<xcb_window_t> candidates;
  for (size_t i = 0; i < windows.size(); ++i) {
    XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(s.c, classes[i], nullptr));
    const bool ours = r && r->type == utf8;
    const std::string name = PropertyText(r.get());
    r.reset();
    if (ours && (!className || strcasecmp(name.c_str(), className) == 0)) candidates.push_back(windows[i]);
  }
  std::vector<xcb_get_property_cookie_t> titles;
  for (xcb_window_t w : candidates)
    titles.push_back(xcb_get_property(s.c, 0, w, s.Atom("_NET_WM_NAME"), utf8, 0, 1024));
  ForeignWindow found = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(s.c, titles[i], nullptr));
    const bool match = !title || PropertyText(r.get()) == title;
    r.reset();
    if (!found && match && OtherProgramOfThisUser(s, candidates[i])) found = candidates[i];
  }
  return found;
}

bool ForeignExists(X11State& s, ForeignWindow window) {
  return XcbReply<xcb_get_window_attributes_reply_t>(
             xcb_get_window_attributes_reply(s.c, xcb_get_window_attributes(s.c, window), nullptr)) != nullptr;
}

bool ForeignIconic(X11State& s, ForeignWindow window) {
  XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
      s.c, xcb_get_property(s.c, 0, window, s.Atom("WM_STATE"), s.Atom("WM_STATE"), 0, 2), nullptr));
  return r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4 &&
         *static_cast<uint32_t*>(xcb_get_property_value(r.get())) == 3;  // IconicState
}

bool SendRequest(X11State& s, ForeignWindow window, ForeignRequest request) {
  if (!ForeignExists(s, window)) return false;
  // With no event mask an event goes only to the client that made the window.
  SendMessage(s, window, kRequestMessage, static_cast<uint32_t>(request), s.helper, s.lastTime);
  // The receiver asks the sender named in the request to repeat a number it sends there: only the client that made
  // that window sees it. The sender waits (and lives) for it.
  struct Awaited {
    xcb_atom_t type;
    xcb_window_t to, about;
  } awaited{s.Atom(kRequestChallenge), s.helper, window};
  XcbReply<xcb_generic_event_t> challenge = s.WaitFor(
      kRequestTimeoutMs,
      [](xcb_generic_event_t* ev, void* data) {
        const auto* a = static_cast<Awaited*>(data);
        if ((ev->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = reinterpret_cast<xcb_client_message_event_t*>(ev);
        return m->type == a->type && m->window == a->to && m->format == 32 && m->data.data32[0] == a->about;
      },
      &awaited);
  if (!challenge) return false;
  const auto* m = reinterpret_cast<xcb_client_message_event_t*>(challenge.get());
  SendMessage(s, window, kRequestAnswer, m->data.data32[1], m->data.data32[2], s.helper);
  challenge.reset();
  xcb_flush(s.c);
  return true;
}

void ForeignRequestArrived(X11State& s, xcb_client_message_event_t* x, DisplayWindow window) {
  if (x->format != 32) return;
  const uint32_t code = x->data.data32[0];
  if (code != static_cast<uint32_t>(ForeignRequest::Restore) && code != static_cast<uint32_t>(ForeignRequest::Raise))
    return;
  const xcb_window_t sender = x->data.data32[1];
  if (!OtherProgramOfThisUser(s, sender)) return;
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(s.pendingRequests, [&](const PendingRequest& p) { return p.expires < now; });
  if (s.pendingRequests.size() >= kMostPendingRequests) return;
  PendingRequest p;
  p.window = window;
  p.sender = sender;
  p.code = code;
  p.time = x->data.data32[2];
  std::random_device random;
  p.nonce[0] = random();
  p.nonce[1] = random();
  p.expires = now + std::chrono::milliseconds(kRequestTimeoutMs);
  s.pendingRequests.push_back(p);
  SendMessage(s, sender, kRequestChallenge, x->window, p.nonce[0], p.nonce[1]);
  xcb_flush(s.c);
}

void ForeignAnswerArrived(X11State& s, xcb_client_message_event_t* x, DisplayWindow window) {
  if (x->format != 32) return;
  const auto now = std::chrono::steady_clock::now();
  auto it = std::find_if(s.pendingRequests.begin(), s.pendingRequests.end(), [&](const PendingRequest& p) {
    return p.window == window && p.sender == x->data.data32[2] && p.nonce[0] == x->data.data32[0] &&
           p.nonce[1] == x->data.data32[1] && p.expires >= now;
  });
  if (it == s.pendingRequests.end()) return;
  const PendingRequest p = *it;
  s.pendingRequests.erase(it);
  // The sender's last user action hands the activation over to this program.
  if (p.time != XCB_CURRENT_TIME) s.lastTime = p.time;
  s.activationAsked = true;
  DisplayEvent e;
  e.kind = DisplayEvent::Requested;
  e.window = window;
  e.request = static_cast<ForeignRequest>(p.code);
  s.Push(e);
}

}  // namespace zyk::display
