// Files dropped by other programs, by the drag-and-drop protocol of X (version 5): a window that takes files says
// so in its XdndAware property, answers each position with whether it takes the drop, and on the drop converts
// the selection to text/uri-list. Only local files are delivered, as paths.
#include <unistd.h>

#include <cstring>

#include <zyk/platform/display/x11/detail/x11_state.h>

namespace zyk::display {

using namespace zyk::user;

namespace {

// Follows one offer at a time in s.drop, from enter to finish. DropMessage records the source and
// whether it offers file names, answers each position, and on the drop asks for the data, which
// comes later as a selection notify. DropData then reads it, has LocalPathsOfUriList turn it into
// paths and pushes them as a single event. A position, leave or drop from a window other than the
// recorded source is swallowed without effect.
constexpr uint32_t kVersion = 5;
constexpr char kUriList[] = "text/uri-list";
constexpr char kDropProperty[] = "_ZYK_XDND_DATA";

DisplayWindow OwnerOfWindow(X11State& s, xcb_window_t id) {
  auto it = s.byId.find(id);
  return it == s.byId.end() ? 0 : it->second;
}

/// Whether the source offers file names: among the three types of the enter message, or in its type list.
bool OffersFiles(X11State& s, const xcb_client_message_event_t* e) {
  const xcb_atom_t uriList = s.Atom(kUriList);
  // With bit 0 clear, the types offered are all in words 2 to 4 of the message; with it set, the
  // list has to be read from a property on the source window.
  if (!(e->data.data32[1] & 1)) {
    for (int i = 2; i < 5; ++i)
      if (e->data.data32[i] == uriList) return true;
    return false;
  }
  XcbReply<xcb_get_property_reply_t> types(xcb_get_property_reply(
      s.c, xcb_get_property(s.c, 0, e->data.data32[0], s.Atom("XdndTypeList"), XCB_ATOM_ATOM, 0, 1024), nullptr));
  if (!types) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(types.get()));
  const int n = xcb_get_property_value_length(types.get()) / 4;
  for (int i = 0; i < n; ++i)
    if (atoms[i] == uriList) return true;
  return false;
}

// Looks the window up afresh each time, so one that has gone, or has withdrawn its consent through
// SetDropTarget since the last position, refuses the drop.
bool Accepting(X11State& s) {
  const DisplayWindow target = OwnerOfWindow(s, s.drop.target);
  const X11Window* w = target ? s.Find(target) : nullptr;
  return w && w->acceptsFiles && s.drop.hasFiles;
}

// The source is told of a refusal as well, since it waits for this message. The offer is cleared
// last because the message takes its source and target from it.
void Finish(X11State& s, bool accepted) {
  if (s.drop.source)
    s.SendClientMessage(s.drop.source, "XdndFinished",
                        {s.drop.target, accepted ? 1u : 0u, accepted ? s.Atom("XdndActionCopy") : 0u}, s.drop.source);
  s.drop = DropOffer{};
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string ThisHost() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace

std::vector<std::string> LocalPathsOfUriList(std::string_view list) {
  std::vector<std::string> paths;
  const std::string host = ThisHost();
  while (!list.empty()) {
    const size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#' || !line.starts_with("file://")) continue;
    line.remove_prefix(7);
    // What follows the scheme is a host, then the path from the first slash on: /tmp/a has an
    // empty host and counts as local, as does localhost/tmp/a. A line with no slash is skipped.
    const size_t slash = line.find('/');
    if (slash == std::string_view::npos) continue;
    const std::string_view from = line.substr(0, slash);
    if (!from.empty() && from != "localhost" && from != host) continue;  // another machine's file
    std::string path;
    bool bad = false;
    for (size_t i = slash; i < line.size(); ++i) {
      if (line[i] != '%') {
        path += line[i];
        continue;
      }
      // Both digits must lie inside the line: in /%2 the index i + 2 is 3, not below the size 3,
      // so the whole path is dropped, not cut short. A complete %41 gives 4 * 16 + 1 = 65, an A.
      const int hi = i + 2 < line.size() ? HexValue(line[i + 1]) : -1;
      const int lo = i + 2 < line.size() ? HexValue(line[i + 2]) : -1;
      if (hi < 0 || lo < 0) {
        bad = true;
        break;
      }
      path += static_cast<char>(hi * 16 + lo);
      i += 2;
    }
    // A path with a zero byte in it names no file.
    if (!bad && path.find('\0') == std::string::npos) paths.push_back(std::move(path));
  }
  return paths;
}

void SetDropTarget(X11State& s, X11Window& w, bool accept) {
  w.acceptsFiles = accept;
  if (accept) {
    const uint32_t version = kVersion;
    xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, s.Atom("XdndAware"), XCB_ATOM_ATOM, 32, 1, &version);
  } else {
    xcb_delete_property(s.c, w.id, s.Atom("XdndAware"));
  }
}

bool DropMessage(X11State& s, xcb_client_message_event_t* e) {
  const xcb_atom_t type = e->type;
  if (type == s.Atom("XdndEnter")) {
    s.drop = DropOffer{};
    s.drop.source = e->data.data32[0];
    s.drop.target = e->window;
    s.drop.version = e->data.data32[1] >> 24;
    s.drop.hasFiles = s.drop.version >= 3 && OffersFiles(s, e);
    return true;
  }
  if (type == s.Atom("XdndPosition")) {
    if (e->data.data32[0] != s.drop.source) return true;
    s.drop.target = e->window;
    const uint32_t at = e->data.data32[2];
    // Root coordinates packed into one word, x in the high half: 0x00640032 is x 100, y 50. The
    // signed casts keep places left of or above the origin negative.
    s.drop.point = {static_cast<int16_t>(at >> 16), static_cast<int16_t>(at & 0xFFFF)};
    const bool accept = Accepting(s);
    // Bit 1: send a position for every move, the whole window being one target.
    s.SendClientMessage(s.drop.source, "XdndStatus",
                        {e->window, accept ? 3u : 2u, 0, 0, accept ? s.Atom("XdndActionCopy") : 0u}, s.drop.source);
    return true;
  }
  if (type == s.Atom("XdndLeave")) {
    if (e->data.data32[0] == s.drop.source) s.drop = DropOffer{};
    return true;
  }
  if (type == s.Atom("XdndDrop")) {
    if (e->data.data32[0] != s.drop.source) return true;
    if (!Accepting(s)) {
      Finish(s, false);
      return true;
    }
    // Set before the request so that DropData can tell the answer to it from other selection
    // notifies.
    s.drop.converting = true;
    xcb_convert_selection(s.c, s.drop.target, s.Atom("XdndSelection"), s.Atom(kUriList), s.Atom(kDropProperty),
                          e->data.data32[2]);
    return true;
  }
  return false;
}

bool DropData(X11State& s, xcb_selection_notify_event_t* e) {
  if (!s.drop.converting || e->requestor != s.drop.target || e->selection != s.Atom("XdndSelection")) return false;
  std::string data;
  if (e->property != XCB_ATOM_NONE) {
    // Up to 64 MB of names in one go: hundreds of thousands of paths.
    XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        s.c, xcb_get_property(s.c, 1, e->requestor, e->property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 24), nullptr));
    // A type of INCR announces a transfer in pieces, which is not followed: data stays empty, no
    // path comes out, and the source is told that the drop was not accepted.
    if (r && r->type != s.Atom("INCR"))
      data.assign(static_cast<const char*>(xcb_get_property_value(r.get())),
                  static_cast<size_t>(xcb_get_property_value_length(r.get())));
  }
  std::vector<std::string> paths = LocalPathsOfUriList(data);
  const DisplayWindow window = OwnerOfWindow(s, s.drop.target);
  const bool delivered = window && !paths.empty();
  if (delivered) {
    DisplayEvent drop;
    drop.kind = DisplayEvent::FilesDropped;
    drop.window = window;
    drop.point = s.drop.point;
    drop.files = std::move(paths);
    s.Push(std::move(drop));
  }
  Finish(s, delivered);
  return true;
}

}  // namespace zyk::display
