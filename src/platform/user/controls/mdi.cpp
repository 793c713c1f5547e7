#include <zyk/platform/user/controls/mdi.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::win {

namespace {

/// What a client keeps of its children; the children themselves are its child windows that have WS_EX_MDICHILD,
/// so that a child destroyed without telling anyone simply drops out.
struct ClientState {
  HWND active = 0;
  bool maximized = false;  // a maximised child passes its state on to the next one activated
  UINT idFirstChild = 0;
  int nextCascade = 0;                   // the slot of the next child made at a default place
  HMENU windowMenu = 0;                  // the frame's submenu that lists the children
  std::vector<HWND> order;               // the children in the order they came: the numbers of the window menu
  std::vector<HWND> listed;              // what the window menu's entries stand for, from idFirstChild on
  std::vector<std::string> listedTexts;  // and what they say ('*' before the checked one)
  HWND shownMaximized = 0;               // the child whose caption the frame shows, and the text it showed
  std::string shownTitle;
  bool arranging = false;  // the scroll bars are being worked out
  HWND going = 0;          // a child being destroyed, that the lists leave out
};

/// The window menu lists this many children, with the numbers 1 to 9.
constexpr size_t kListedChildren = 9;

std::unordered_map<HWND, ClientState>& Clients() {
  static std::unordered_map<HWND, ClientState> clients;
  return clients;
}

ClientState* StateOf(HWND client) {
  auto& all = Clients();
  // Clients gone without their last messages are forgotten here.
  std::erase_if(all, [](const auto& entry) { return !IsWindow(entry.first); });
  auto it = all.find(client);
  return it == all.end() ? nullptr : &it->second;
}

bool IsMdiChild(HWND hwnd) { return (static_cast<DWORD>(GetWindowLong(hwnd, GWL_EXSTYLE)) & WS_EX_MDICHILD) != 0; }

/// The children, topmost first.
std::vector<HWND> Children(HWND client) {
  ClientState* s = StateOf(client);
  const HWND going = s ? s->going : 0;
  std::vector<HWND> out;
  for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
    if (IsMdiChild(h) && h != going) out.push_back(h);
  return out;
}

HWND ActiveChild(HWND client) {
  ClientState* s = StateOf(client);
  if (!s) return 0;
  if (s->active && (!IsWindow(s->active) || GetParent(s->active) != client)) s->active = 0;
  return s->active;
}

TRect ClientArea(HWND client) {
  RECT r;
  GetClientRect(client, &r);
  return r;
}

/// The children in the order they came; children made without WM_MDICREATE join at the end, the oldest first.
const std::vector<HWND>& Ordered(HWND client, ClientState& s) {
  std::vector<HWND> now = Children(client);
  std::erase_if(s.order, [&](HWND h) { return std::find(now.begin(), now.end(), h) == now.end(); });
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (std::find(s.order.begin(), s.order.end(), *it) == s.order.end()) s.order.push_back(*it);
  return s.order;
}

HWND MaximizedChild(HWND client) {
  HWND active = ActiveChild(client);
  // Its own visibility: the frame may not show yet.
  const bool visible = active && (static_cast<DWORD>(GetWindowLong(active, GWL_STYLE)) & WS_VISIBLE);
  return visible && IsZoomed(active) ? active : 0;
}

/// Takes the entries of the children, and the separator before them, out of a window menu.
void RemoveListed(HMENU menu, UINT idFirstChild) {
  for (int i = GetMenuItemCount(menu) - 1; i >= 0; --i) {
    MENUITEMINFO info;
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    if (GetMenuItemInfo(menu, static_cast<UINT>(i), TRUE, &info) && !info.hSubMenu && info.wID >= idFirstChild &&
        info.wID <= idFirstChild + kListedChildren)
      RemoveMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
  }
}

/// The window menu lists the visible children, a check on the active one, after a separator of its own. Unless
/// `force`d (the menu was made again), an unchanged list is left as it is.
void UpdateWindowMenu(HWND client, bool force = false) {
  ClientState* s = StateOf(client);
  if (!s || !s->idFirstChild) return;
  const UINT separator = s->idFirstChild + kListedChildren;
  if (!s->windowMenu || !IsMenu(s->windowMenu)) {
    s->windowMenu = 0;
    s->listed.clear();
    s->listedTexts.clear();
    return;
  }
  std::vector<HWND> listed;
  for (HWND h : Ordered(client, *s))
    if ((static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & WS_VISIBLE) && listed.size() < kListedChildren)
      listed.push_back(h);
  const HWND active = ActiveChild(client);
  std::vector<std::string> texts;
  for (size_t k = 0; k < listed.size(); ++k)
    texts.push_back((listed[k] == active ? "*&" : "&") + std::to_string(k + 1) + " " + GetWindowText(listed[k]));
  if (!force && listed == s->listed && texts == s->listedTexts) return;
  RemoveListed(s->windowMenu, s->idFirstChild);
  s->listed = std::move(listed);
  s->listedTexts = texts;
  if (s->listed.empty()) return;
  if (GetMenuItemCount(s->windowMenu) > 0) AppendMenu(s->windowMenu, MF_SEPARATOR, separator, nullptr);
  for (size_t k = 0; k < s->listed.size(); ++k) {
    const bool checked = s->listed[k] == active;
    AppendMenu(s->windowMenu, MF_STRING | (checked ? MF_CHECKED : 0), s->idFirstChild + static_cast<UINT>(k),
               texts[k].c_str() + (checked ? 1 : 0));
  }
}

/// The frame shows a maximised child's caption in its own and the child's buttons in its menu bar.
void RefreshFrame(HWND client) {
  ClientState* s = StateOf(client);
  if (!s) return;
  const HWND maximized = MaximizedChild(client);
  std::string title = maximized ? GetWindowText(maximized) : std::string();
  if (maximized == s->shownMaximized && title == s->shownTitle) return;
  s->shownMaximized = maximized;
  s->shownTitle = std::move(title);
  user::RefreshFrameTitle(GetParent(client));
}

/// The height of a child's caption bar with its frame: the step of a cascade and the height of an icon.
int CaptionStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }

void Activate(HWND client, HWND child) {
  ClientState* s = StateOf(client);
  if (!s) return;
  HWND old = ActiveChild(client);
  if (child && (!IsWindow(child) || GetParent(child) != client)) return;
  if (old == child) {
    if (child) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RefreshFrame(client);
    return;
  }
  const bool keepMaximized = s->maximized && old && IsZoomed(old);
  s->active = child;
  if (old && IsWindow(old)) {
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    if (keepMaximized && child) ShowWindow(old, SW_RESTORE);
    SendMessage(old, WM_MDIACTIVATE, static_cast<WPARAM>(old), static_cast<LPARAM>(child));
  }
  UpdateWindowMenu(client);
  if (!child) {
    RefreshFrame(client);
    return;
  }
  SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (keepMaximized) ShowWindow(child, SW_MAXIMIZE);
  SendMessage(child, WM_NCACTIVATE, TRUE, 0);
  SendMessage(child, WM_MDIACTIVATE, static_cast<WPARAM>(old), static_cast<LPARAM>(child));
  // The focus moves in only when the frame has it: an inactive frame keeps its place until it is activated.
  HWND focus = GetFocus();
  HWND frame = GetParent(client);
  if (IsWindow(child) && focus && (focus == frame || IsChild(frame, focus)) && !IsChild(child, focus)) SetFocus(child);
  RefreshFrame(client);
}

/// The topmost child that is not `except`, to take over from it.
HWND NextInLine(HWND client, HWND except) {
  for (HWND h : Children(client))
    if (h != except && IsWindowVisible(h)) return h;
  return 0;
}

void RestoreAll(HWND client) {
  if (ClientState* s = StateOf(client)) s->maximized = false;
  for (HWND h : Children(client))
    if (IsZoomed(h)) ShowWindow(h, SW_RESTORE);
}

/// Children that cascading and tiling place: visible, not minimised, and enabled when asked.
std::vector<HWND> Arrangeable(HWND client, bool skipDisabled) {
  std::vector<HWND> out;
  for (HWND h : Children(client))
    if (IsWindowVisible(h) && !IsIconic(h) && (!skipDisabled || IsWindowEnabled(h))) out.push_back(h);
  return out;
}

/// Room left above the row of icons, when there are any.
TRect TilingArea(HWND client) {
  TRect area = ClientArea(client);
  for (HWND h : Children(client))
    if (IsWindowVisible(h) && IsIconic(h)) {
      area.Bottom = std::max(area.Top, area.Bottom - CaptionStep() - GetSystemMetrics(SM_CYFRAME));
      break;
    }
  return area;
}

int Cascade(HWND client, UINT how) {
  RestoreAll(client);
  std::vector<HWND> list = Arrangeable(client, how & MDITILE_SKIPDISABLED);
  if (list.empty()) return 0;
  const TRect area = ClientArea(client);
  const int step = CaptionStep();
  const int n = static_cast<int>(list.size());
  const int width = std::max(area.Width() - step * (n - 1), GetSystemMetrics(SM_CXMINTRACK));
  const int height = std::max(area.Height() - step * (n - 1), GetSystemMetrics(SM_CYMINTRACK));
  // The back one at the top left, the active one in front at the end of the stair.
  for (int i = 0; i < n; ++i) {
    HWND h = list[static_cast<size_t>(n - 1 - i)];
    SetWindowPos(h, HWND_TOP, area.Left + i * step, area.Top + i * step, width, height, SWP_NOACTIVATE);
  }
  return TRUE;
}

int Tile(HWND client, UINT how) {
  RestoreAll(client);
  std::vector<HWND> list = Arrangeable(client, how & MDITILE_SKIPDISABLED);
  if (list.empty()) return 0;
  const TRect area = TilingArea(client);
  const int n = static_cast<int>(list.size());
  // Side by side in columns (vertical) or stacked in rows (horizontal); the last lines take one more each when
  // the count does not divide.
  const bool columns = !(how & MDITILE_HORIZONTAL);
  const int lines = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
  const int across = std::min(lines, n);
  const int base = n / across, extra = n % across;
  const int span = columns ? area.Width() : area.Height();
  const int depth = columns ? area.Height() : area.Width();
  size_t next = 0;
  for (int line = 0; line < across; ++line) {
    const int count = base + (line >= across - extra ? 1 : 0);
    const int from = span * line / across, to = span * (line + 1) / across;
    for (int k = 0; k < count && next < list.size(); ++k, ++next) {
      const int a = depth * k / count, b = depth * (k + 1) / count;
      TRect r = columns ? TRect{area.Left + from, area.Top + a, area.Left + to, area.Top + b}
                        : TRect{area.Left + a, area.Top + from, area.Left + b, area.Top + to};
      SetWindowPos(list[next], 0, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  return TRUE;
}

/// The places of icons: left to right along the bottom of the client area, then the rows above.
struct IconSlots {
  TRect area;
  int width, height, perRow;
  explicit IconSlots(HWND client)
      : area(ClientArea(client)),
        width(GetSystemMetrics(SM_CXMINIMIZED)),
        height(CaptionStep() + GetSystemMetrics(SM_CYFRAME)),
        perRow(std::max(1, area.Width() / std::max(1, width))) {}
  TRect Slot(int k) const {
    return Bounds(area.Left + (k % perRow) * width, area.Bottom - height * (1 + k / perRow), width, height);
  }
};

TRect WindowRectIn(HWND client, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(0, client, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::vector<HWND> Icons(HWND client) {
  std::vector<HWND> icons;
  for (HWND h : Children(client))
    if (IsWindowVisible(h) && IsIconic(h)) icons.push_back(h);
  return icons;
}

void ArrangeIcons(HWND client) {
  const IconSlots slots(client);
  // The icons keep their order: the bottom row first, each row from the left; the gaps close up.
  std::vector<HWND> icons = Icons(client);
  std::vector<std::pair<TRect, HWND>> placed;
  for (HWND h : icons) placed.push_back({WindowRectIn(client, h), h});
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    return a.first.Bottom != b.first.Bottom ? a.first.Bottom > b.first.Bottom : a.first.Left < b.first.Left;
  });
  for (size_t k = 0; k < placed.size(); ++k) {
    const TRect r = slots.Slot(static_cast<int>(k));
    SetWindowPos(placed[k].second, 0, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

/// Makes the child a minimised icon in the first free place along the bottom.
void Minimize(HWND client, HWND child) {
  ClientState* s = StateOf(client);
  const bool maximized = s && s->maximized && IsZoomed(child);
  ShowWindow(child, SW_MINIMIZE);
  if (!IsWindow(child)) return;
  const IconSlots slots(client);
  std::vector<TRect> taken;
  for (HWND h : Icons(client))
    if (h != child) taken.push_back(WindowRectIn(client, h));
  for (int k = 0;; ++k) {
    const TRect r = slots.Slot(k);
    if (std::none_of(taken.begin(), taken.end(), [&](const TRect& t) { return t.TopLeft() == r.TopLeft(); })) {
      SetWindowPos(child, 0, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
  }
  if (ActiveChild(client) == child) {
    HWND next = 0;
    for (HWND h : Children(client))
      if (h != child && IsWindowVisible(h) && !IsIconic(h)) {
        next = h;
        break;
      }
    // The next one in front is maximised when this one was.
    if (next && maximized) ShowWindow(next, SW_MAXIMIZE);
    if (next) Activate(client, next);
  }
}

void Next(HWND client, HWND from, bool previous) {
  std::vector<HWND> list;
  for (HWND h : Children(client))
    if (IsWindowVisible(h)) list.push_back(h);
  if (list.size() < 2) return;
  if (!from) from = ActiveChild(client);
  if (!previous) {
    // The one behind comes to the front; the current goes to the back, so that Next goes round them all.
    auto it = std::find(list.begin(), list.end(), from);
    HWND target = it == list.end() || it + 1 == list.end() ? list.front() : *(it + 1);
    Activate(client, target);
    if (IsWindow(from)) SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else {
    Activate(client, list.back());
  }
}

HWND CreateChild(HWND client, const MDICREATESTRUCT* mc) {
  if (!mc) return 0;
  ClientState* s = StateOf(client);
  if (!s) return 0;
  const TRect area = ClientArea(client);
  int x = mc->x, y = mc->y, cx = mc->cx, cy = mc->cy;
  if (x == CW_USEDEFAULT) {
    // A default place: the next step of a stair from the top left, starting again once it runs out of room.
    const int step = CaptionStep();
    if ((s->nextCascade + 1) * step > area.Height() / 2) s->nextCascade = 0;
    x = y = s->nextCascade++ * step;
  }
  if (cx == CW_USEDEFAULT) cx = std::max(area.Width() * 3 / 4, GetSystemMetrics(SM_CXMINTRACK));
  if (cy == CW_USEDEFAULT) cy = std::max(area.Height() * 3 / 4, GetSystemMetrics(SM_CYMINTRACK));
  const DWORD style = mc->style | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                      WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  HWND child = CreateWindowEx(WS_EX_MDICHILD, mc->szClass, mc->szTitle, style & ~WS_VISIBLE, x, y, cx, cy, client, 0,
                              mc->hOwner, reinterpret_cast<void*>(mc->lParam));
  if (!child) return 0;
  ShowWindow(child, SW_SHOW);
  if (IsWindow(child)) Activate(client, child);
  return child;
}

void Destroy(HWND client, HWND child) {
  if (!IsWindow(child) || GetParent(child) != client) return;
  // The client hears of it as of any child going, and passes the front on.
  DestroyWindow(child);
}

/// A maximised child fills the client area with its frame and caption outside it.
void FitMaximized(HWND client, HWND child) {
  const TRect f = user::FrameInsets(static_cast<DWORD>(GetWindowLong(child, GWL_STYLE)),
                                    static_cast<DWORD>(GetWindowLong(child, GWL_EXSTYLE)));
  const TRect a = ClientArea(client);
  SetWindowPos(child, 0, -f.Left, -f.Top, a.Width() + f.Left + f.Right, a.Height() + f.Top + f.Bottom,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

/// The scroll bars cover the client area and every child that lies partly outside it; the position is always the
/// client area's own (the children move when it scrolls). Icons and a maximised child need no bars.
void UpdateScrollBars(HWND client) {
  ClientState* s = StateOf(client);
  if (!s || s->arranging) return;
  s->arranging = true;
  // Showing one bar makes the area smaller and may call for the other.
  for (int pass = 0; pass < 2 && IsWindow(client); ++pass) {
    const TRect area = ClientArea(client);
    TRect all = area;
    bool maximized = false;
    for (HWND h : Children(client)) {
      if (!IsWindowVisible(h) || IsIconic(h)) continue;
      if (IsZoomed(h)) maximized = true;
      const TRect r = WindowRectIn(client, h);
      all = {std::min(all.Left, r.Left), std::min(all.Top, r.Top), std::max(all.Right, r.Right),
             std::max(all.Bottom, r.Bottom)};
    }
    if (maximized) all = area;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = all.Left;
    si.nMax = all.Right - 1;
    si.nPage = static_cast<UINT>(std::max(0, area.Width()));
    si.nPos = area.Left;
    SetScrollInfo(client, SB_HORZ, &si, TRUE);
    si.nMin = all.Top;
    si.nMax = all.Bottom - 1;
    si.nPage = static_cast<UINT>(std::max(0, area.Height()));
    si.nPos = area.Top;
    SetScrollInfo(client, SB_VERT, &si, TRUE);
  }
  if ((s = StateOf(client))) s->arranging = false;
}

/// WM_HSCROLL and WM_VSCROLL: the children move the other way. The thumb moves them where it is let go.
void ScrollChildren(HWND client, bool vertical, WORD code, int thumb) {
  const int bar = vertical ? SB_VERT : SB_HORZ;
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  if (!GetScrollInfo(client, bar, &si)) return;
  const int line = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
  const int page = static_cast<int>(si.nPage);
  int pos = si.nPos;
  switch (code) {
    case SB_LINEUP:
      pos -= line;
      break;
    case SB_LINEDOWN:
      pos += line;
      break;
    case SB_PAGEUP:
      pos -= page;
      break;
    case SB_PAGEDOWN:
      pos += page;
      break;
    case SB_THUMBPOSITION:
      pos = thumb;
      break;
    case SB_TOP:
      pos = si.nMin;
      break;
    case SB_BOTTOM:
      pos = si.nMax;
      break;
    default:
      return;
  }
  pos = std::clamp(pos, si.nMin, std::max(si.nMin, si.nMax - std::max(page, 1) + 1));
  const int delta = pos - si.nPos;
  if (!delta) return;
  if (ClientState* s = StateOf(client)) s->arranging = true;
  for (HWND h : Children(client)) {
    if (IsIconic(h)) continue;
    const TRect r = WindowRectIn(client, h);
    SetWindowPos(h, 0, r.Left - (vertical ? 0 : delta), r.Top - (vertical ? delta : 0), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (ClientState* s = StateOf(client)) s->arranging = false;
  UpdateScrollBars(client);
}

/// After a child came, went, or changed its place, state or text.
void ChildrenChanged(HWND client) {
  UpdateWindowMenu(client);
  RefreshFrame(client);
  UpdateScrollBars(client);
}

LRESULT ClientCreated(HWND hwnd, LPARAM lParam) {
  ClientState s;
  auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
  if (cs && cs->lpCreateParams) {
    const auto* ccs = static_cast<CLIENTCREATESTRUCT*>(cs->lpCreateParams);
    s.idFirstChild = ccs->idFirstChild;
    s.windowMenu = static_cast<HMENU>(ccs->hWindowMenu);
  }
  Clients()[hwnd] = s;
  return 0;
}

/// A child going, however it went: the one behind it takes over when it was in front, maximised when this one
/// was; with none, this one hears it is no longer active.
void ChildGoing(HWND hwnd, HWND child) {
  ClientState* s = StateOf(hwnd);
  if (!s || !IsMdiChild(child)) return;
  std::erase(s->order, child);
  if (s->active == child) {
    const bool maximized = s->maximized && IsZoomed(child);
    s->active = 0;
    if (HWND next = NextInLine(hwnd, child)) {
      if (maximized) ShowWindow(next, SW_MAXIMIZE);
      Activate(hwnd, next);
    } else {
      SendMessage(child, WM_MDIACTIVATE, static_cast<WPARAM>(child), 0);
    }
  }
  // The child is still there, for its last messages: the lists leave it out.
  if (ClientState* now = StateOf(hwnd)) {
    now->going = child;
    ChildrenChanged(hwnd);
    if ((now = StateOf(hwnd))) now->going = 0;
  }
}

/// wParam: the frame's new menu bar (0 keeps it), lParam: the submenu that lists the children (0 keeps it).
LRESULT SetClientMenu(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  ClientState* s = StateOf(hwnd);
  if (!s) return 0;
  const HWND frame = GetParent(hwnd);
  const HMENU old = GetMenu(frame);
  if (const auto windowMenu = static_cast<HMENU>(lParam); windowMenu && windowMenu != s->windowMenu) {
    if (s->windowMenu && IsMenu(s->windowMenu) && s->idFirstChild) RemoveListed(s->windowMenu, s->idFirstChild);
    s->windowMenu = windowMenu;
  }
  if (const auto frameMenu = static_cast<HMENU>(wParam); frameMenu && frameMenu != old) SetMenu(frame, frameMenu);
  UpdateWindowMenu(hwnd, true);
  return static_cast<LRESULT>(old);
}

void MaximizeChild(HWND hwnd, HWND child) {
  if (!IsWindow(child) || GetParent(child) != hwnd) return;
  if (ClientState* s = StateOf(hwnd)) s->maximized = true;
  Activate(hwnd, child);
  ShowWindow(child, SW_MAXIMIZE);
}

void RestoreChild(HWND hwnd, HWND child) {
  if (!IsWindow(child) || GetParent(child) != hwnd) return;
  if (ClientState* s = StateOf(hwnd); s && IsZoomed(child)) s->maximized = false;
  ShowWindow(child, SW_RESTORE);
  Activate(hwnd, child);
}

LRESULT EraseWorkspace(HWND hwnd, WPARAM wParam) {
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(static_cast<HDC>(wParam), &r, GetSysColorBrush(COLOR_APPWORKSPACE));
  return 1;
}

LRESULT ParentNotified(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A child going, however it went: the one behind it takes over when it was in front.
  if (LOWORD(static_cast<DWORD>(wParam)) == WM_DESTROY)
    ChildGoing(hwnd, static_cast<HWND>(lParam));
  else if (LOWORD(static_cast<DWORD>(wParam)) == WM_CREATE) {
    ChildrenChanged(hwnd);
  }
  return 0;
}

/// A maximised child fills the client area as it changes.
void ClientSized(HWND hwnd) {
  for (HWND h : Children(hwnd))
    if (IsZoomed(h)) FitMaximized(hwnd, h);
  UpdateScrollBars(hwnd);
}

LRESULT GetActive(HWND hwnd, LPARAM lParam) {
  HWND active = ActiveChild(hwnd);
  if (auto* maximized = reinterpret_cast<BOOL*>(lParam)) *maximized = active && IsZoomed(active);
  return static_cast<LRESULT>(active);
}

/// The requests a frame makes of its client about the children and the window menu.
LRESULT ChildRequest(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_MDISETMENU:
      return SetClientMenu(hwnd, wParam, lParam);
    case WM_MDIREFRESHMENU:
      UpdateWindowMenu(hwnd, true);
      return static_cast<LRESULT>(GetMenu(GetParent(hwnd)));
    case WM_MDICREATE:
      return static_cast<LRESULT>(CreateChild(hwnd, reinterpret_cast<const MDICREATESTRUCT*>(lParam)));
    case WM_MDIDESTROY:
      Destroy(hwnd, static_cast<HWND>(wParam));
      return 0;
    case WM_MDIACTIVATE:
      Activate(hwnd, static_cast<HWND>(wParam));
      return 0;
    case WM_MDIGETACTIVE:
      return GetActive(hwnd, lParam);
    case WM_MDINEXT:
      Next(hwnd, static_cast<HWND>(wParam), lParam != 0);
      return 0;
    case WM_MDIMAXIMIZE:
      MaximizeChild(hwnd, static_cast<HWND>(wParam));
      return 0;
    case WM_MDIRESTORE:
      RestoreChild(hwnd, static_cast<HWND>(wParam));
      return 0;
    case WM_MDICASCADE:
      return Cascade(hwnd, static_cast<UINT>(wParam));
    case WM_MDITILE:
      return Tile(hwnd, static_cast<UINT>(wParam));
    case WM_MDIICONARRANGE:
      ArrangeIcons(hwnd);
      return 0;
    default:
      return 0;
  }
}

LRESULT CALLBACK_ClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      return ClientCreated(hwnd, lParam);
    case WM_NCDESTROY:
      Clients().erase(hwnd);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_ERASEBKGND:
      return EraseWorkspace(hwnd, wParam);
    case WM_PARENTNOTIFY:
      return ParentNotified(hwnd, wParam, lParam);
    case WM_MDISETMENU:
    case WM_MDIREFRESHMENU:
    case WM_MDICREATE:
    case WM_MDIDESTROY:
    case WM_MDIACTIVATE:
    case WM_MDIGETACTIVE:
    case WM_MDINEXT:
    case WM_MDIMAXIMIZE:
    case WM_MDIRESTORE:
    case WM_MDICASCADE:
    case WM_MDITILE:
    case WM_MDIICONARRANGE:
      return ChildRequest(hwnd, msg, wParam, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL:
      ScrollChildren(hwnd, msg == WM_VSCROLL, LOWORD(static_cast<DWORD>(wParam)),
                     static_cast<int16_t>(HIWORD(static_cast<DWORD>(wParam))));
      return 0;
    case WM_SIZE:
      ClientSized(hwnd);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_SETFOCUS:
      if (HWND active = ActiveChild(hwnd)) SetFocus(active);
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

HWND ClientOf(HWND child) {
  HWND parent = GetParent(child);
  return parent && StateOf(parent) ? parent : 0;
}

}  // namespace

LRESULT DefFrameProc(HWND frame, HWND client, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_SETFOCUS:
      // The focus goes on into the active child.
      if (client && IsWindow(client)) {
        SetFocus(ActiveChild(client) ? ActiveChild(client) : client);
        return 0;
      }
      break;
    case WM_COMMAND:
      // The window menu's entries name the children from the first child id on.
      if (ClientState* s = client ? StateOf(client) : nullptr; s && s->idFirstChild &&
                                                               LOWORD(wParam) >= s->idFirstChild &&
                                                               LOWORD(wParam) < s->idFirstChild + kListedChildren) {
        const size_t index = LOWORD(wParam) - s->idFirstChild;
        if (index < s->listed.size() && IsWindow(s->listed[index]) && GetParent(s->listed[index]) == client) {
          const HWND child = s->listed[index];
          if (IsIconic(child)) ShowWindow(child, SW_RESTORE);
          Activate(client, child);
        }
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProc(frame, msg, wParam, lParam);
}

LRESULT DefMDIChildProc(HWND child, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND client = ClientOf(child);
  if (!client) return DefWindowProc(child, msg, wParam, lParam);
  switch (msg) {
    case WM_SETTEXT:
    case WM_WINDOWPOSCHANGED: {
      // The window menu, the frame's caption and the scroll bars follow the child (also as it shows or hides).
      const LRESULT result = DefWindowProc(child, msg, wParam, lParam);
      if (IsWindow(client) && IsWindow(child)) ChildrenChanged(client);
      return result;
    }
    case WM_CHILDACTIVATE:
    case WM_SETFOCUS:
      if (ActiveChild(client) != child) Activate(client, child);
      break;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MAXIMIZE:
          SendMessage(client, WM_MDIMAXIMIZE, static_cast<WPARAM>(child), 0);
          return 0;
        case SC_RESTORE:
          SendMessage(client, WM_MDIRESTORE, static_cast<WPARAM>(child), 0);
          return 0;
        case SC_MINIMIZE:
          Minimize(client, child);
          return 0;
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
          SendMessage(client, WM_MDINEXT, static_cast<WPARAM>(child), (wParam & 0xFFF0) == SC_PREVWINDOW);
          return 0;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return DefWindowProc(child, msg, wParam, lParam);
}

}  // namespace zyk::win

namespace zyk::user {

bool RegisterSystemClass(const char* name) {
  if (!name || strcasecmp(name, win::kMdiClientClass) != 0) return false;
  win::WNDCLASSEX wc;
  wc.lpfnWndProc = &win::CALLBACK_ClientProc;
  wc.lpszClassName = win::kMdiClientClass;
  wc.hCursor = win::LoadCursor(0, 32512);  // IDC_ARROW
  win::RegisterClassEx(&wc);
  return true;
}

namespace {
win::HWND ClientIn(win::HWND frame) {
  if (!frame) return 0;
  for (const auto& [client, state] : win::Clients())
    if (win::IsWindow(client) && win::GetParent(client) == frame) return client;
  return 0;
}
}  // namespace

win::HWND ActiveMdiChild(win::HWND frame) {
  const win::HWND client = ClientIn(frame);
  return client ? win::ActiveChild(client) : 0;
}

win::HWND MaximizedMdiChild(win::HWND frame) {
  const win::HWND client = ClientIn(frame);
  return client ? win::MaximizedChild(client) : 0;
}

std::string FrameTitle(win::HWND frame, const std::string& own) {
  const win::HWND child = MaximizedMdiChild(frame);
  if (!child) return own;
  const std::string text = win::GetWindowText(child);
  if (text.empty()) return own;
  return own.empty() ? "[" + text + "]" : own + " - [" + text + "]";
}

void ActivateMdiChildOf(win::HWND target) {
  for (win::HWND h = target; h; h = win::GetParent(h))
    if (win::IsMdiChild(h)) {
      if (win::HWND client = win::ClientOf(h); client && win::ActiveChild(client) != h) win::Activate(client, h);
      return;
    }
}

}  // namespace zyk::user
