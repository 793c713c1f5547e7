/*
 * Puts two popup windows along the right and bottom edges of the owner form and keeps them in step
 * with it through the form's own messages. Init creates them hidden; after that WndProc picks,
 * message by message, whether to hide, move or show them by way of ShowStrips, Reposition and
 * HideTest. The strips know nothing of the component: WriteLooks and CaptureBeneath leave style,
 * colour and bitmap handle in their window bytes, and StripProc paints from those alone. moving_
 * holds the strips hidden through a move or size, and pressed_ marks a press on the frame whose
 * style Resume has to give back.
 */
#include <zyk/forms/shadow/form_shadow.h>

#include <tuple>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/system/process/show_codes.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

constexpr const char* kShadowClass = "ShadowClass";
// Byte offsets into the extra bytes of a strip window: style in 0 to 3, colour in 4 to 7, and from
// 8 a handle as wide as a pointer, which ends at 16 where pointers take 8 bytes. The cbWndExtra of
// the class must cover them.
constexpr int kStyleLong = 0, kColorLong = 4, kBeneathLong = 8;

// All painting happens in WM_ERASEBKGND, so a change of looks shows only after an invalidation
// that asks for erasing. Returning 1 tells Windows the background is done; a style other than
// solid or tracing falls through to DefWindowProc.
win::LRESULT StripProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  switch (msg) {
    case win::WM_SETFOCUS:
      return 0;
    case win::WM_ERASEBKGND: {
      const auto style = static_cast<TZYKShadowStyle>(win::GetWindowLong(hwnd, kStyleLong) & 0xFF);
      const auto color = static_cast<win::COLORREF>(win::GetWindowLong(hwnd, kColorLong));
      const auto dc = static_cast<win::HDC>(wParam);
      win::RECT r;
      win::GetClientRect(hwnd, &r);
      if (style == hssSolid) {
        gdi::OwnedObject brush(win::CreateSolidBrush(color));
        win::FillRect(dc, &r, brush.Get());
        return 1;
      }
      if (style == hssTracing && ZYKApplication) {
        // What the screen showed there before the strip came, checkered with the colour.
        if (const auto beneath = static_cast<win::HBITMAP>(win::GetWindowLongPtr(hwnd, kBeneathLong))) {
          // The bitmap still belongs to the component and is only borrowed here. `held` is
          // declared after `memory`, so the bitmap is deselected before its DC goes.
          gdi::MemoryDC memory(dc);
          gdi::SelectedObject held(memory, beneath);
          win::BitBlt(dc, 0, 0, r.Width(), r.Height(), memory, 0, 0, win::SRCCOPY);
        }
        ZYKFillPattern(dc, r, ZYKApplication->GetBrushBitmap(MakeColor(color)));
        return 1;
      }
      break;
    }
    default:
      break;
  }
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

void RegisterStripClass() {
  win::WNDCLASS wc;
  wc.style = win::CS_PARENTDC;
  wc.lpfnWndProc = &StripProc;
  wc.cbWndExtra = 20;
  wc.hCursor = win::LoadCursor(0, win::IDC_ARROW);
  wc.lpszClassName = kShadowClass;
  win::RegisterClass(&wc);  // already there for another form's shadow: fine
}

}  // namespace

// The two never overlap, and the corner belongs to the bottom strip. A window from (100, 100) to
// (500, 400) with depth 8 gives a right strip of x 500 to 508, y 108 to 400, and a bottom strip of
// x 108 to 508, y 400 to 408.
void ZYKShadowStrips(const TRect& w, int d, TRect& right, TRect& bottom) {
  right = Bounds(w.Right, w.Top + d, d, w.Height() - d);
  bottom = Bounds(w.Left + d, w.Bottom, w.Width(), d);
}

ZYK_CLASS_DEFINITION(TZYKFormShadow)
void TZYKFormShadow::Describe(ClassBuilder<TZYKFormShadow>& c) {
  c.Property("About", &TZYKFormShadow::about_).NotStored();
  c.Published("Shadow", &TZYKFormShadow::Shadow, &TZYKFormShadow::SetShadow);
  c.Property("ShowInActive", &TZYKFormShadow::ShowInActive, &TZYKFormShadow::SetShowInActive).Default(true);
}

// The owner is checked before anything is made, so a refusal leaves shadow_ empty; Destroy tests
// for that.
void TZYKFormShadow::Create(TComponent* owner) {
  Inherited::Create(owner);
  auto* form = Cast<TCustomForm>(owner);
  const bool child = form && (win::GetWindowLong(form->Handle(), win::GWL_STYLE) & win::WS_CHILD) != 0;
  if (!form || child || form->FormStyle() == fsMDIChild || ZYKCheckForSameClass(owner, StaticClass(), false))
    throw ZYKEOneInstError(ClassName(), 0);
  beneathRight_.Reset(New<TBitmap>());
  beneathBottom_.Reset(New<TBitmap>());
  shadow_.Reset(New<TZYKShadow>());
  shadow_->OnChange = TNotifyEvent::Bind(this, &TZYKFormShadow::GetChange);
  showInActive_ = true;
  UseFrameWindow = true;
}

void TZYKFormShadow::Destroy() {
  // The form may live on, or be going: either way the strips go with the component.
  DestroyStrips();
  if (shadow_) shadow_->OnChange = nullptr;
  Inherited::Destroy();
}

// Copies the settings; the component keeps its own object, to which its change handler is bound.
void TZYKFormShadow::SetShadow(TZYKShadow* value) { shadow_->Assign(value); }

void TZYKFormShadow::Init() {
  Inherited::Init();
  // A pair that already exists is kept, so a repeated Init makes no second one.
  if (!Enabled() || ComponentState().Contains(csDesigning) || right_) return;
  const win::HWND form = GetOwnerHandle();
  if (!form) return;
  RegisterStripClass();
  win::RECT w;
  win::GetWindowRect(form, &w);
  TRect r, b;
  ZYKShadowStrips(w, shadow_->Depth(), r, b);
  // For a popup the form's handle means owner, not parent: the strips stay above the form and are
  // destroyed along with it. They lack WS_VISIBLE, so nothing is painted before WriteLooks has
  // filled their bytes.
  right_ =
      win::CreateWindow(kShadowClass, "", win::WS_POPUP, r.Left, r.Top, r.Width(), r.Height(), form, 0, 0, nullptr);
  bottom_ =
      win::CreateWindow(kShadowClass, "", win::WS_POPUP, b.Left, b.Top, b.Width(), b.Height(), form, 0, 0, nullptr);
  WriteLooks();
}

void TZYKFormShadow::RestoreState() {
  Inherited::RestoreState();
  if (ComponentState().Contains(csDesigning)) return;
  // Windows refuses to unregister a class that still has windows, so the strips go first.
  DestroyStrips();
  win::UnregisterClass(kShadowClass, 0);  // refused while other forms' strips live: fine
}

// Each field is cleared before its window is destroyed, so a message arriving meanwhile finds no
// stale handle. IsWindow is asked because the form's end may already have taken its owned strips
// along.
void TZYKFormShadow::DestroyStrips() {
  for (win::HWND* strip : {&right_, &bottom_})
    if (const win::HWND h = std::exchange(*strip, 0); h && win::IsWindow(h)) win::DestroyWindow(h);
}

void TZYKFormShadow::WriteLooks() {
  for (win::HWND strip : {right_, bottom_}) {
    if (!strip) continue;
    win::SetWindowLong(strip, kStyleLong, static_cast<win::LONG>(shadow_->Style()));
    // The colour may be a system colour constant, while StripProc needs a plain COLORREF.
    win::SetWindowLong(strip, kColorLong, static_cast<win::LONG>(ColorToRGB(shadow_->Color())));
  }
}

void TZYKFormShadow::GetChange(TObject* sender) {
  if (sender != shadow_.Get()) {
    Inherited::GetChange(sender);
    return;
  }
  if (ComponentState().Contains(csDesigning)) return;
  // Looks are written first, since Reposition may show the strips. The redraw after it serves
  // changes that leave the strips where they are, such as a new colour.
  WriteLooks();
  Reposition();
  for (win::HWND strip : {right_, bottom_})
    if (strip) win::RedrawWindow(strip, nullptr, 0, win::RDW_INVALIDATE | win::RDW_ERASE);
}

// True when the strips must not be seen. An MDI main form need not be the active form; other forms
// must be.
bool TZYKFormShadow::HideTest() const {
  const win::HWND form = GetOwnerHandle();
  auto* owner = GetOwnerForm();
  if (!form || !owner) return true;
  if (win::IsIconic(form) || win::IsZoomed(form) || !owner->Visible()) return true;
  return OwnerKind() != TZYKOwnerKind::okMDIForm && Screen->ActiveForm() != owner;
}

// While moving_ is set a request to show turns into hiding, so callers need not check it.
// SW_SHOWNA shows a strip without activating it, which leaves the focus with the form.
void TZYKFormShadow::ShowStrips(bool show) {
  if (moving_) show = false;
  for (win::HWND strip : {right_, bottom_})
    if (strip) win::ShowWindow(strip, show ? win::SW_SHOWNA : win::SW_HIDE);
}

// Takes the picture at the place the strips are about to have, and leaves them hidden; Reposition
// shows them again.
void TZYKFormShadow::CaptureBeneath() {
  win::RECT w;
  win::GetWindowRect(GetOwnerHandle(), &w);
  TRect r, b;
  ZYKShadowStrips(w, shadow_->Depth(), r, b);
  ShowStrips(false);  // the screen without them
  for (auto [strip, at, beneath] :
       {std::tuple{right_, r, beneathRight_.Get()}, std::tuple{bottom_, b, beneathBottom_.Get()}}) {
    if (!strip) continue;
    ZYKBmpFromDesktop(beneath, at);
    // The handle is read after the copy, as filling the bitmap may have given it a new one.
    win::SetWindowLongPtr(strip, kBeneathLong, static_cast<win::LONG_PTR>(beneath->Handle()));
  }
}

void TZYKFormShadow::Reposition() {
  if ((!right_ && !bottom_) || moving_) return;  // placed once the move or size is over
  if (shadow_->Style() == hssTracing) CaptureBeneath();
  win::RECT w;
  win::GetWindowRect(GetOwnerHandle(), &w);
  TRect r, b;
  ZYKShadowStrips(w, shadow_->Depth(), r, b);
  for (auto [strip, at] : {std::pair{right_, r}, std::pair{bottom_, b}}) {
    if (!strip) continue;
    // Moving a window normally carries its old pixels along; invalidating with erase makes the
    // strip paint afresh for its new place.
    win::InvalidateRect(strip, nullptr, true);
    win::MoveWindow(strip, at.Left, at.Top, at.Width(), at.Height(), true);
  }
  if (!HideTest()) ShowStrips(true);
}

// Ends what WM_NCLBUTTONDOWN began. The handler is taken off so that giving the style back does
// not set off GetChange, with its repositioning; the press left the strips' own bytes alone.
// Without a press pending it does nothing, so mouse messages can call it freely.
void TZYKFormShadow::Resume() {
  if (!pressed_) return;
  pressed_ = false;
  const TNotifyEvent handler = shadow_->OnChange;
  shadow_->OnChange = nullptr;
  shadow_->SetStyle(pressedStyle_);
  shadow_->OnChange = handler;
  if (!HideTest()) ShowStrips(true);
}

void TZYKFormShadow::WndProc(TMessage& message) {
  // Handlers run by the inherited call may free this component, so `self` is tested before any
  // member is used again.
  Weak<TZYKFormShadow> self(this);
  switch (message.Msg) {
    case win::WM_NCLBUTTONDOWN: {
      ShowStrips(false);
      pressedStyle_ = shadow_->Style();
      const TNotifyEvent handler = shadow_->OnChange;
      shadow_->OnChange = nullptr;
      // With the style at hssNone, a Reposition during the gesture does not capture the screen.
      shadow_->SetStyle(hssNone);
      shadow_->OnChange = handler;
      pressed_ = true;
      // A press on the close button (HTCLOSE, 20) lies outside the frame codes HTLEFT to
      // HTBOTTOMRIGHT (10 to 17) and resumes below; one on the caption waits for WM_EXITSIZEMOVE
      // or a mouse message.
      const auto hit = static_cast<win::LRESULT>(message.WParam);
      Inherited::WndProc(message);  // the move or size loop, or the window menu, runs in here
      // A press on the caption or the frame may have handed the gesture to the window manager, which tells of it
      // by WM_ENTERSIZEMOVE; anywhere else (the icon's window menu, a caption button) all is over now.
      if (self && hit != win::HTCAPTION && hit != win::HTGROWBOX && (hit < win::HTLEFT || hit > win::HTBOTTOMRIGHT))
        Resume();
      return;
    }
    case win::WM_ENTERSIZEMOVE:
      moving_ = true;
      ShowStrips(false);
      break;
    case win::WM_NCHITTEST:
    case win::WM_NCMOUSEMOVE:
    case win::WM_NCLBUTTONUP:
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONUP:
      // One of these after a press also ends it, which covers a click on the caption that never
      // became a move.
      Inherited::WndProc(message);
      if (self) Resume();
      return;
    default:
      break;
  }
  // The form handles the message first, so the cases below see its new state.
  Inherited::WndProc(message);
  if (!self) return;
  switch (message.Msg) {
    case win::WM_DESTROY:
      DestroyStrips();
      break;
    case win::WM_EXITSIZEMOVE:
      // The order matters: with moving_ set the next two calls would show and place nothing, and
      // Resume must give the style back before Reposition looks for hssTracing.
      moving_ = false;
      Resume();
      Reposition();
      break;
    case win::WM_MOVE:
      ShowStrips(false);
      Reposition();
      break;
    case win::WM_SIZE:
      if (message.WParam == win::SIZE_RESTORED) {
        Reposition();
        ShowStrips(true);
      } else if (message.WParam == win::SIZE_MINIMIZED || message.WParam == win::SIZE_MAXIMIZED ||
                 message.WParam == win::SIZE_MAXSHOW || message.WParam == win::SIZE_MAXHIDE) {
        ShowStrips(false);
      } else {
        ShowStrips(false);
        Reposition();
      }
      break;
    case win::WM_ACTIVATE:
      // The high word is nonzero for a minimized window, the low word tells how it is activated.
      // An inactive form's strips are left to showInActive_, because HideTest would be true for
      // most forms then.
      if ((message.WParam >> 16) & 0xFFFF)
        ShowStrips(false);
      else if ((message.WParam & 0xFFFF) == win::WA_INACTIVE)
        ShowStrips(showInActive_);
      else
        ShowStrips(!HideTest());
      break;
    case win::WM_CLOSE:
      ShowStrips(false);
      break;
    case win::WM_SHOWWINDOW:
      ShowStrips(message.WParam != 0 && !HideTest());
      break;
    case win::WM_WINDOWPOSCHANGED:
      // The inherited call may already have led to WM_MOVE and WM_SIZE, whose cases can show the
      // strips; this hides them again where the form must have none.
      if (HideTest()) ShowStrips(false);
      break;
    default:
      break;
  }
}

}  // namespace zyk
