// Clipboard text with other programs through the CLIPBOARD selection, as
// UTF8_STRING; large transfers go in INCR chunks both ways, with time limits,
// and announced sizes are not trusted.
#include <algorithm>
#include <cstring>

#include <zyk/platform/display/x11/detail/x11_state.h>

namespace zyk::display {

using namespace zyk::user;

namespace {

// This limits one step of an INCR transfer, not the whole: ReadChunks waits this long for each
// chunk, and ClipboardExpire measures it from the last chunk sent.
constexpr auto kTransferLimit = std::chrono::seconds(3);
constexpr size_t kMaxText = 64u << 20;  // what we take from another program at most

// Half of the largest request leaves ample room for the request header. With a limit of 262140
// bytes a chunk is 131070; from 512 KiB upwards the 256 KiB cap decides.
size_t ChunkSize(X11State& s) { return std::min<size_t>(s.maxRequestBytes / 2, 256 * 1024); }

// Answers a selection request. The requestor matches the answer by the fields copied from its
// request; a property of XCB_ATOM_NONE means that it was refused.
void Notify(X11State& s, xcb_selection_request_event_t* r, xcb_atom_t property) {
  xcb_selection_notify_event_t n{};
  n.response_type = XCB_SELECTION_NOTIFY;
  n.time = r->time;
  n.requestor = r->requestor;
  n.selection = r->selection;
  n.target = r->target;
  n.property = property;
  xcb_send_event(s.c, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
}

struct NotifyMatch {
  xcb_window_t window;
};

// The top bit of response_type marks events made by SendEvent, as selection answers are: 159 &
// 0x7F gives 31, XCB_SELECTION_NOTIFY. Without the mask no such answer would match.
bool IsSelectionNotify(xcb_generic_event_t* e, void* data) {
  return (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
         reinterpret_cast<xcb_selection_notify_event_t*>(e)->requestor == static_cast<NotifyMatch*>(data)->window;
}

struct PropertyMatch {
  xcb_window_t window;
  xcb_atom_t atom;
};

bool IsNewProperty(xcb_generic_event_t* e, void* data) {
  if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
  auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
  auto* m = static_cast<PropertyMatch*>(data);
  // Reading our property also deletes it, which raises a notify with the state "deleted"; only a
  // new value means that a chunk has arrived.
  return p->window == m->window && p->atom == m->atom && p->state == XCB_PROPERTY_NEW_VALUE;
}

}  // namespace

void ClipboardOwn(X11State& s, const std::string& text) {
  s.clipboardText = text;
  // The server ignores this request without an error when lastTime is older than the current
  // owner's time, so the owner is asked for afterwards and only that answer sets clipboardOwned.
  xcb_set_selection_owner(s.c, s.helper, s.Atom("CLIPBOARD"), s.lastTime);
  XcbReply<xcb_get_selection_owner_reply_t> r(
      xcb_get_selection_owner_reply(s.c, xcb_get_selection_owner(s.c, s.Atom("CLIPBOARD")), nullptr));
  s.clipboardOwned = r && r->owner == s.helper;
}

void ClipboardRequest(X11State& s, xcb_selection_request_event_t* r) {
  if (r->selection != s.Atom("CLIPBOARD") || !s.clipboardOwned) {
    Notify(s, r, XCB_ATOM_NONE);
    return;
  }
  // Old clients may leave the property empty; ICCCM then has the target's atom serve as the
  // property name.
  xcb_atom_t property = r->property ? r->property : r->target;
  xcb_atom_t utf8 = s.Atom("UTF8_STRING");
  if (r->target == s.Atom("TARGETS")) {
    xcb_atom_t targets[] = {s.Atom("TARGETS"), utf8, XCB_ATOM_STRING, s.Atom("TEXT"),
                            s.Atom("text/plain;charset=utf-8")};
    xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, r->requestor, property, XCB_ATOM_ATOM, 32, 5, targets);
    Notify(s, r, property);
    return;
  }
  if (r->target != utf8 && r->target != XCB_ATOM_STRING && r->target != s.Atom("TEXT") &&
      r->target != s.Atom("text/plain;charset=utf-8")) {
    Notify(s, r, XCB_ATOM_NONE);
    return;
  }
  xcb_atom_t type = r->target == XCB_ATOM_STRING ? xcb_atom_t{XCB_ATOM_STRING} : utf8;
  const std::string& text = s.clipboardText;
  if (text.size() <= ChunkSize(s)) {
    xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, r->requestor, property, type, 8, static_cast<uint32_t>(text.size()),
                        text.data());
    Notify(s, r, property);
    return;
  }
  // Too large for one request: announce INCR and send chunks as the requestor deletes each.
  uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // Chunks are driven by the requestor's deletions, and the server reports those only to clients
  // that selected property changes on that window. This must come before Notify, or the first
  // deletion could be missed and the transfer would stall.
  xcb_change_window_attributes(s.c, r->requestor, XCB_CW_EVENT_MASK, &mask);
  uint32_t size = static_cast<uint32_t>(std::min<size_t>(text.size(), UINT32_MAX));
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, r->requestor, property, s.Atom("INCR"), 32, 1, &size);
  IncrSend out;
  out.requestor = r->requestor;
  out.property = property;
  out.type = type;
  out.data = text;
  out.lastActivity = std::chrono::steady_clock::now();
  s.outgoing.push_back(std::move(out));
  Notify(s, r, property);
}

// Sends the next chunk when a requestor deletes the last one, and returns true if the event
// belonged to a transfer. With 262144-byte chunks, 600000 bytes go out as 262144, 262144, 75712
// and then 0; the first of these answers the deletion of the INCR announcement.
bool ClipboardProperty(X11State& s, xcb_property_notify_event_t* e) {
  if (e->state != XCB_PROPERTY_DELETE) return false;
  for (IncrSend& out : s.outgoing) {
    if (out.requestor != e->window || out.property != e->atom) continue;
    size_t n = std::min(ChunkSize(s), out.data.size() - out.offset);
    xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, out.requestor, out.property, out.type, 8, static_cast<uint32_t>(n),
                        out.data.data() + out.offset);
    out.offset += n;
    out.lastActivity = std::chrono::steady_clock::now();
    if (n == 0) out.done = true;  // the empty chunk ends the transfer
    // Erasing invalidates the loop's iterators and `out`, so the return must follow directly.
    std::erase_if(s.outgoing, [](const IncrSend& x) { return x.done; });
    return true;
  }
  return false;
}

// A requestor that has quit or hung never deletes its property, so its entry would otherwise stay
// in s.outgoing with its data.
void ClipboardExpire(X11State& s) {
  auto now = std::chrono::steady_clock::now();
  std::erase_if(s.outgoing, [&](const IncrSend& x) { return now - x.lastActivity > kTransferLimit; });
}

void ClipboardClear(X11State& s, xcb_selection_clear_event_t* e) {
  if (e->selection != s.Atom("CLIPBOARD")) return;
  // From here ClipboardRequest refuses and ClipboardRead asks the new owner. Transfers already in
  // s.outgoing still run to their end.
  s.clipboardOwned = false;
  DisplayEvent lost;
  lost.kind = DisplayEvent::ClipboardLost;
  s.Push(lost);
}

/// The value of our own selection property, or none when it cannot be read.
static XcbReply<xcb_get_property_reply_t> ReadSelectionProperty(X11State& s, xcb_atom_t property) {
  // The 1 asks the server to delete the property once it is read to its end; in an INCR transfer
  // that deletion tells the owner to send the next chunk. The length counts 4-byte units, hence
  // kMaxText / 4.
  return XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(
      s.c, xcb_get_property(s.c, 1, s.helper, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxText / 4), nullptr));
}

/// Reads an INCR transfer: the announced size is only a hint, so chunks are read until the empty one, within
/// limits.
static std::optional<std::string> ReadChunks(X11State& s, xcb_atom_t property) {
  std::string text;
  PropertyMatch pm{s.helper, property};
  for (;;) {
    // Convert's read has already deleted the INCR announcement, so the owner may start. WaitFor
    // looks only at events fresh from the connection, so a notify for the announcement that was
    // deferred earlier is not taken for a chunk.
    if (!s.WaitFor(static_cast<int>(kTransferLimit.count() * 1000), IsNewProperty, &pm)) return std::nullopt;
    XcbReply<xcb_get_property_reply_t> chunk = ReadSelectionProperty(s, property);
    if (!chunk) return std::nullopt;
    int len = xcb_get_property_value_length(chunk.get());
    if (len <= 0) break;
    // Checked before appending, so the text never grows past kMaxText, whatever the owner sends.
    if (text.size() + static_cast<size_t>(len) > kMaxText) return std::nullopt;
    text.append(static_cast<const char*>(xcb_get_property_value(chunk.get())), static_cast<size_t>(len));
  }
  return text;
}

/// Latin-1 from older programs, as UTF-8.
static std::string Utf8FromLatin1(const std::string& text) {
  std::string utf8;
  for (unsigned char c : text) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      // Code points 0x80 to 0xFF take two bytes: 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 |
      // 0x29).
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

/// Asks the owner for one target; nullopt when refused or too slow.
static std::optional<std::string> Convert(X11State& s, xcb_atom_t target) {
  xcb_atom_t property = s.Atom("ZYK_SELECTION");
  // A value left from an earlier conversion must not be read as the answer to this one.
  xcb_delete_property(s.c, s.helper, property);
  xcb_convert_selection(s.c, s.helper, s.Atom("CLIPBOARD"), target, property, s.lastTime);
  NotifyMatch match{s.helper};
  XcbReply<xcb_generic_event_t> ev = s.WaitFor(2000, IsSelectionNotify, &match);
  if (!ev) return std::nullopt;
  bool refused = reinterpret_cast<xcb_selection_notify_event_t*>(ev.get())->property == XCB_ATOM_NONE;
  ev.reset();
  if (refused) return std::nullopt;
  XcbReply<xcb_get_property_reply_t> r = ReadSelectionProperty(s, property);
  if (!r) return std::nullopt;
  if (r->type == s.Atom("INCR")) {
    r.reset();
    return ReadChunks(s, property);
  }
  std::string text;
  int len = xcb_get_property_value_length(r.get());
  if (len > 0) text.assign(static_cast<const char*>(xcb_get_property_value(r.get())), static_cast<size_t>(len));
  r.reset();
  if (target == XCB_ATOM_STRING) return Utf8FromLatin1(text);
  return text;
}

std::optional<std::string> ClipboardRead(X11State& s) {
  // Asking ourselves through the server would time out: WaitFor only defers the selection request,
  // and nobody would answer it during the wait.
  if (s.clipboardOwned) return s.clipboardText;
  XcbReply<xcb_get_selection_owner_reply_t> r(
      xcb_get_selection_owner_reply(s.c, xcb_get_selection_owner(s.c, s.Atom("CLIPBOARD")), nullptr));
  bool anyone = r && r->owner != XCB_WINDOW_NONE;
  r.reset();
  if (!anyone) return std::nullopt;
  // The older STRING target is tried only when UTF8_STRING yields nothing. An owner that never
  // answers costs two waits of 2000 ms, during which the caller is blocked.
  if (auto text = Convert(s, s.Atom("UTF8_STRING"))) return text;
  return Convert(s, XCB_ATOM_STRING);
}

}  // namespace zyk::display
