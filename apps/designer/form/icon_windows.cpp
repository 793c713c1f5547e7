// Icon windows of non-visual components: painted with the class's palette picture, moved by the mouse.
#include "form/icon_windows.h"

#include <algorithm>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>

#include "form/form_designer.h"
#include "palette/palette_pictures.h"

namespace zyk::designer {

namespace {

void RegisterIconClass(win::WNDPROC proc) {
  static const bool registered = [proc] {
    win::WNDCLASSEX wc;
    // Without CS_DBLCLKS the window would get a second WM_LBUTTONDOWN instead of WM_LBUTTONDBLCLK,
    // and a double click could not open the editor.
    wc.style = win::CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = kIconWindowClass;
    win::RegisterClassEx(&wc);
    return true;
  }();
  (void)registered;
}

// DesignInfo packs left into the low word and top into the high one, both signed. A stored left of
// 65000 reads as -536, which Add clamps to 0.
int16_t Low(int32_t info) { return static_cast<int16_t>(info & 0xFFFF); }
int16_t High(int32_t info) { return static_cast<int16_t>((static_cast<uint32_t>(info) >> 16) & 0xFFFF); }

}  // namespace

void IconWindows::Add(TComponent* component) {
  TCustomForm* form = designer_.Form();
  // These tests let Rebuild pass every component without sorting them first: one with a parent or
  // with an icon already is skipped. Without a form window nothing can be made.
  if (!component || component->HasParent() || WindowOf(component) || !form->HandleAllocated()) return;
  RegisterIconClass(&IconWindows::WindowProc);
  const int32_t info = component->DesignInfo();
  // The left 65000 of a hidden component is kept as it is; the window goes where it can be seen.
  const int left = std::clamp<int>(Low(info), 0, 32000);
  const int top = std::clamp<int>(High(info), 0, 32000);
  const win::HWND hwnd =
      win::CreateWindowEx(0, kIconWindowClass, component->Name().c_str(), win::WS_CHILD | win::WS_VISIBLE, left, top,
                          kIconSize, kIconSize, form->Handle(), 0, 0, nullptr);
  if (!hwnd) return;
  win::SetWindowLongPtr(hwnd, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
  // Raising the new window puts the latest icon above the older ones.
  win::SetWindowPos(hwnd, win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
  // Until this entry exists, Find knows nothing of the window, so messages sent during its
  // creation get default handling.
  icons_.push_back({component, hwnd});
}

void IconWindows::Remove(TComponent* component) {
  const auto it = std::find_if(icons_.begin(), icons_.end(), [&](const Icon& i) { return i.component == component; });
  if (it == icons_.end()) return;
  const win::HWND hwnd = it->window;
  // The entry goes first, so the messages that DestroyWindow sends no longer find an icon with a
  // component that is about to vanish.
  icons_.erase(it);
  win::DestroyWindow(hwnd);
}

void IconWindows::Renamed(TComponent* component, const std::string& name) {
  if (const win::HWND hwnd = WindowOf(component)) win::SetWindowText(hwnd, name.c_str());
}

void IconWindows::Rebuild() {
  Clear();
  TCustomForm* form = designer_.Form();
  // Icons are added in the form's component order, and since each one goes on top, the overlap
  // comes out the same after every rebuild.
  for (int i = 0; i < form->ComponentCount(); ++i) Add(form->Components(i));
}

void IconWindows::Refresh() {
  // This only asks for a repaint; Paint reads the selection when it runs, so the selection must be
  // set before the call.
  for (const Icon& icon : icons_) win::InvalidateRect(icon.window, nullptr, win::TRUE);
}

void IconWindows::Clear() {
  for (const Icon& icon : icons_) win::DestroyWindow(icon.window);
  icons_.clear();
}

win::HWND IconWindows::WindowOf(const TComponent* component) const {
  for (const Icon& icon : icons_)
    if (icon.component == component) return icon.window;
  return 0;
}

IconWindows::Icon* IconWindows::Find(win::HWND hwnd) {
  for (Icon& icon : icons_)
    if (icon.window == hwnd) return &icon;
  return nullptr;
}

win::LRESULT IconWindows::WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto* self = reinterpret_cast<IconWindows*>(win::GetWindowLongPtr(hwnd, win::GWLP_USERDATA));
  if (Icon* icon = self ? self->Find(hwnd) : nullptr) return self->Message(*icon, msg, wParam, lParam);
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

win::LRESULT IconWindows::Message(Icon& icon, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  win::POINT at{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
  // The window and component are copied out because calls to the designer can change the icon list
  // and leave `icon` dangling. After such a call only the copies are used.
  const win::HWND hwnd = icon.window;
  TComponent* component = icon.component;
  try {
    switch (msg) {
      case win::WM_PAINT:
        Paint(icon);
        return 0;
      case win::WM_LBUTTONDOWN: {
        if (const ClassInfo* cls = designer_.PlacingClass()) {
          // A component chosen on the palette goes onto the form where the icon is.
          win::POINT p = at;
          // The icon's parent is the form's window, so the mapped point is in the form's client
          // coordinates, which is what Place expects when its parent is nullptr.
          win::MapWindowPoints(hwnd, win::GetParent(hwnd), &p, 1);
          // Cleared before placing, so one choice on the palette places one component and the mode
          // ends even when Place throws.
          designer_.SetPlacingClass(nullptr);
          designer_.Place(cls, nullptr, {p.X, p.Y});
          return 0;
        }
        // A Shift press only changes the selection; it takes no capture and starts no move.
        if ((wParam & win::MK_SHIFT) != 0) {
          designer_.Press(component, {}, true);
          return 0;
        }
        designer_.SelectComponent(component);
        // The grip point is kept in the icon's own coordinates, so the icon does not jump to put
        // its corner under the mouse.
        pressAt_ = at;
        moving_ = true;
        win::SetCapture(hwnd);
        return 0;
      }
      case win::WM_MOUSEMOVE:
        if (moving_ && win::GetCapture() == hwnd) {
          win::POINT p = at;
          win::MapWindowPoints(hwnd, win::GetParent(hwnd), &p, 1);
          // With a grip at (5, 6) and the mouse at (105, 86) in the form, the icon goes to (100,
          // 80).
          MoveTo(icon, p.X - pressAt_.X, p.Y - pressAt_.Y);
        }
        return 0;
      case win::WM_LBUTTONUP:
        if (moving_) {
          moving_ = false;
          if (win::GetCapture() == hwnd) win::ReleaseCapture();
        }
        return 0;
      case win::WM_LBUTTONDBLCLK:
        // The move ends before Edit runs, since an editor may open a dialog and mouse moves must
        // not drag the icon meanwhile.
        moving_ = false;
        designer_.EditComponent(component);
        return 0;
      case win::WM_RBUTTONDOWN:
        // The press selects and the release opens the menu, so the verbs appear for a component
        // that is already selected.
        designer_.SelectComponent(component);
        return 0;
      case win::WM_RBUTTONUP: {
        win::POINT p = at;
        win::ClientToScreen(hwnd, &p);
        designer_.PopupVerbs(component, {p.X, p.Y});
        return 0;
      }
      default:
        break;
    }
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    // EAbort ends the action silently, while other errors go to the host if it listens. Either way
    // the message then falls through to the default procedure.
    if (designer_.OnError) designer_.OnError(e.what());
  }
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

void IconWindows::MoveTo(Icon& icon, int left, int top) {
  // The limits keep both values within a positive signed word, so they read back unchanged from
  // DesignInfo.
  left = std::clamp(left, 0, 32000);
  top = std::clamp(top, 0, 32000);
  win::SetWindowPos(icon.window, 0, left, top, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  // Left 100 and top 80 pack to 80 * 65536 + 100 = 5242980.
  const int32_t info = win::MAKELONG(static_cast<win::WORD>(left), static_cast<win::WORD>(top));
  // A press without a real move leaves the value equal, so a mere click does not mark the form as
  // modified.
  if (icon.component->DesignInfo() == info) return;
  icon.component->SetDesignInfo(info);
  designer_.Modified();
}

void IconWindows::Paint(const Icon& icon) {
  user::PaintedDC dc(icon.window);
  win::RECT r{0, 0, kIconSize, kIconSize};
  Owned<TCanvas> canvas(New<TCanvas>());
  canvas->SetHandle(dc);
  canvas->Brush().SetColor(clBtnFace);
  canvas->FillRect({0, 0, kIconSize, kIconSize});
  const auto selection = designer_.Selection();
  // The selection is looked up on each paint, so no icon stores a selected state that could go
  // stale.
  const bool selected = std::find(selection.begin(), selection.end(), icon.component) != selection.end();
  win::DrawEdge(dc, &r, selected ? win::EDGE_SUNKEN : win::EDGE_RAISED, win::BF_RECT);
  Owned<TBitmap> picture = PalettePicture(icon.component->ClassType());
  // Centres the picture, with the same margin on the left and at the top.
  const int offset = (kIconSize - kPalettePictureSize) / 2;
  canvas->Draw(offset, offset, picture.Get());
  // The canvas lets go of the device context, which it only borrowed from `dc`.
  canvas->SetHandle(0);
}

}  // namespace zyk::designer
