#include "form_common_dialog.h"

#include <cmath>
#include <cstdlib>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/resources/forms_resources.h>

namespace zyk {

namespace {

// Rounds halves to even, as the dialog sizes and scaled bounds are.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

struct KindSize {
  int w, h;
};
constexpr KindSize kSizes[] = {{410, 280}, {395, 319}, {447, 299}, {432, 302}, {432, 289},
                               {360, 390}, {318, 306}, {386, 249}, {440, 244}};

// The window property that names the component on the dialog window while its form is embedded, and the one
// on the hooked window that the component's own procedure finds it by.
constexpr const char* kEmbedProp = "ZYK.FormDialog.Embedded";
constexpr const char* kHookedProp = "ZYK.FormDialog.Hooked";

// The component whose dialog is being created: set while the dialog function runs, until its WM_INITDIALOG.
TZYKFormCommonDialog* creationControl = nullptr;

win::UINT HelpMessage() {
  static const win::UINT msg = win::RegisterWindowMessage("commdlg_help");
  return msg;
}

void RescaleControl(TControl& control, double sx, double sy) {
  control.SetBounds(RoundEven(control.Left() * sx), RoundEven(control.Top() * sy), RoundEven(control.Width() * sx),
                    RoundEven(control.Height() * sy));
  if (auto* windowed = Cast<TWinControl>(&control))
    for (int i = 0; i < windowed->ControlCount(); ++i) RescaleControl(*windowed->Controls(i), sx, sy);
}

TRect WindowRect(win::HWND hwnd) {
  TRect r;
  win::GetWindowRect(hwnd, &r);
  return r;
}

TRect ClientRectOf(win::HWND hwnd) {
  TRect r;
  win::GetClientRect(hwnd, &r);
  return r;
}

}  // namespace

TSize ZYKDefaultDialogSize(TZYKDialogKind kind, win::LONG baseUnits) {
  // The factors are worked out in full precision and kept as 32-bit floats, as the sizes have always been.
  double fx = win::LOWORD(baseUnits) / 8.0;
  if (fx > 1.0)
    fx *= 1.09;
  else if (fx < 1.0)
    fx *= 0.91;
  const float sx = static_cast<float>(fx), sy = static_cast<float>(win::HIWORD(baseUnits) / 16.0);
  const KindSize s = kSizes[static_cast<int>(kind)];
  return TSize{RoundEven(s.w * static_cast<double>(sx)), RoundEven(s.h * static_cast<double>(sy))};
}

TSize ZYKDefaultDialogSize(TZYKDialogKind kind) {
  static const win::LONG units = win::GetDialogBaseUnits();
  return ZYKDefaultDialogSize(kind, units);
}

void ZYKRescaleFactors(win::LONG current, win::LONG designed, bool scaled, double& sx, double& sy) {
  const unsigned cx = win::LOWORD(current), cy = win::HIWORD(current);
  const unsigned dx = win::LOWORD(designed), dy = win::HIWORD(designed);
  const double grow = cx > dx ? 1.1 : 0.9;
  if (scaled) {
    sx = cx == dx ? 1.0 : grow;
    sy = 1.0;
  } else {
    sx = cx == dx || dx == 0 ? 1.0 : static_cast<double>(cx) / dx * grow;
    sy = dy == 0 ? 1.0 : static_cast<double>(cy) / dy;
  }
}

void ZYKWriteChildTemplate(std::uint8_t* block, int cx, int cy, const TRect& item, win::LONG baseUnits) {
  const double bx = win::LOWORD(baseUnits), by = win::HIWORD(baseUnits);
  const auto h = [&](int px) { return RoundEven(px * 4 / bx); };
  const auto v = [&](int py) { return RoundEven(py * 8 / by); };
  std::uint8_t* at = block;
  const auto put16 = [&](int value) {
    const auto u = static_cast<std::uint16_t>(value);
    *at++ = static_cast<std::uint8_t>(u & 0xFF);
    *at++ = static_cast<std::uint8_t>(u >> 8);
  };
  const auto put32 = [&](std::uint32_t value) {
    put16(static_cast<int>(value & 0xFFFF));
    put16(static_cast<int>(value >> 16));
  };
  put32(0x44000000);  // WS_CHILD | WS_CLIPSIBLINGS
  put32(0);
  put16(1);  // one item
  put16(0);
  put16(0);
  put16(h(cx));
  put16(v(cy));
  put16(0);  // no menu, the dialog class, no title
  put16(0);
  put16(0);
  put32(0x40020000);  // WS_CHILD | WS_GROUP
  put32(0);
  put16(h(item.Left));
  put16(v(item.Top));
  put16(h(item.Width()));
  put16(v(item.Height()));
  put16(win::stc32);
  put16(0xFFFF);  // the static class by its atom
  put16(0x0082);
  put16(0);  // no title, no creation data, padding
  put16(0);
  put16(0);
}

win::HANDLE TZYKFormCommonDialog::BuildChildTemplate() {
  if (template_) win::GlobalFree(template_);
  template_ = win::GlobalAlloc(0, kZYKChildTemplateSize);
  if (!template_) return 0;
  const int cx = clientWidth_ + 2 * win::GetSystemMetrics(win::SM_CXEDGE);
  const int cy = clientHeight_ + win::GetSystemMetrics(win::SM_CYCAPTION) + 2 * win::GetSystemMetrics(win::SM_CYEDGE);
  ZYKWriteChildTemplate(static_cast<std::uint8_t*>(win::GlobalLock(template_)), cx, cy,
                        TRect{Left(), Top(), Left() + Width(), Top() + Height()}, win::GetDialogBaseUnits());
  win::GlobalUnlock(template_);
  return template_;
}

void TZYKFormCommonDialog::Describe(ClassBuilder<TZYKFormCommonDialog>& c) {
  c.Published("DlgBaseUnits", &TZYKFormCommonDialog::DlgBaseUnits, &TZYKFormCommonDialog::SetDlgBaseUnits);
  c.Property("About", &TZYKFormCommonDialog::about_).NotStored();
  c.Published("OkButtonCaption", &TZYKFormCommonDialog::OkButtonCaption, &TZYKFormCommonDialog::SetOkButtonCaption);
  c.Published("CancelButtonCaption", &TZYKFormCommonDialog::CancelButtonCaption,
              &TZYKFormCommonDialog::SetCancelButtonCaption);
  c.Published("HelpButtonCaption", &TZYKFormCommonDialog::HelpButtonCaption,
              &TZYKFormCommonDialog::SetHelpButtonCaption);
  c.Published("HelpContext", &TZYKFormCommonDialog::HelpContext, &TZYKFormCommonDialog::SetHelpContext).Default(0);
  c.Published("Ctl3D", &TZYKFormCommonDialog::Ctl3D, &TZYKFormCommonDialog::SetCtl3D).Default(true);
  c.Published("OnClose", &TZYKFormCommonDialog::OnClose);
  c.Published("OnShow", &TZYKFormCommonDialog::OnShow);
  c.Published("Title", &TZYKFormCommonDialog::Title, &TZYKFormCommonDialog::SetTitle);
}

void TZYKFormCommonDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  dlgBaseUnits_ = win::GetDialogBaseUnits();
  ctl3D_ = true;
  SetBounds(0, 0, 100, 100);
  SetVisible(ComponentState().Contains(csDesigning));
  SetOkButtonCaption("&Ok");
  SetHelpButtonCaption("&Help");
  SetCancelButtonCaption("Cancel");
  designText_ = "  At run time, Windows will\r\n place controls in this area.";
}

void TZYKFormCommonDialog::Destroy() {
  // A form freed while embedded leaves with its dialog; a dialog still tied to this component forgets it.
  if (parentWnd_ && oldDlgProc_) {
    win::SetWindowLongPtr(parentWnd_, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(oldDlgProc_));
    win::RemoveProp(parentWnd_, kEmbedProp);
  }
  if (running_ && Application)
    Application->UnhookMainWindow(TWindowHook::Bind(this, &TZYKFormCommonDialog::MessageHook));
  // The embedded form stops calling on this component; a form that stays is given back whole.
  if (form_ && showing_) {
    if (form_->ComponentState().Contains(csDestroying))
      form_->WindowProc = savedFormProc_;
    else
      RestoreForm();
    showing_ = false;
  }
  if (handle_ && defWndProc_) {
    win::SetWindowLongPtr(handle_, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(defWndProc_));
    win::RemoveProp(handle_, kHookedProp);
  }
  if (creationControl == this) creationControl = nullptr;
  // A dialog still open for a component that goes is closed as cancelled.
  if (parentWnd_) win::PostMessage(parentWnd_, win::WM_CLOSE, 0, 0);
  if (template_) win::GlobalFree(template_);
  template_ = 0;
  Inherited::Destroy();
}

bool& TZYKFormCommonDialog::Ctl3DFlag() {
  static bool flag = false;
  return flag;
}

win::LONG TZYKFormCommonDialog::DlgBaseUnits() const { return win::GetDialogBaseUnits(); }

void TZYKFormCommonDialog::RescaleParent() {
  if (ComponentState().Contains(csDesigning) || rescaled_ || !form_) return;
  double sx = 1, sy = 1;
  ZYKRescaleFactors(win::GetDialogBaseUnits(), dlgBaseUnits_, form_->Scaled(), sx, sy);
  if (sx != 1 || sy != 1) RescaleControl(*form_, sx, sy);
  rescaled_ = true;
}

// ---- Running ----

win::BOOL TZYKFormCommonDialog::RunTaskModal(FunctionRef<win::BOOL()> call) {
  const win::HWND active = win::GetActiveWindow();
  const TTaskWindowList disabled = DisableTaskWindows(0);
  const TWindowHook hook = TWindowHook::Bind(this, &TZYKFormCommonDialog::MessageHook);
  Application->HookMainWindow(hook);
  running_ = true;
  creationControl = this;
  Weak<TCustomForm> form(form_);
  borderStripped_ = false;
  struct Finally {
    Weak<TZYKFormCommonDialog> self;
    Weak<TCustomForm>& form;
    const TWindowHook& hook;
    const TTaskWindowList& disabled;
    win::HWND active;
    ~Finally() {
      Application->UnhookMainWindow(hook);
      // A component freed during the run (with the form that owns it) has nothing left to give back.
      if (self) {
        self->running_ = false;
        if (creationControl == self.Get()) creationControl = nullptr;
        // Whether the dialog failed to open, never embedded the form or gave it back, the form ends hidden with
        // its own border.
        if (form) {
          form->Hide();
          if (self->borderStripped_) form->SetBorderStyle(self->savedBorderStyle_);
        }
        self->borderStripped_ = false;
      }
      EnableTaskWindows(disabled);
      if (active && win::IsWindow(active)) win::SetActiveWindow(active);
    }
  } finally{Weak<TZYKFormCommonDialog>(this), form, hook, disabled, active};
  if (form_) {
    form_->Hide();
    form_->SetLeft(-2000);
    form_->SetTop(-2000);
    savedBorderStyle_ = form_->BorderStyle();
    if (savedBorderStyle_ != bsNone) {
      const int cw = form_->ClientWidth(), ch = form_->ClientHeight();
      form_->SetWidth(cw);
      form_->SetHeight(ch);
      form_->SetBorderStyle(bsNone);
      borderStripped_ = true;
    }
    form_->Show();
  }
  return call();
}

bool TZYKFormCommonDialog::MessageHook(TMessage& message) {
  if (message.Msg != HelpMessage() || helpContext_ == 0) return false;
  Application->HelpContext(helpContext_);
  return true;
}

void TZYKFormCommonDialog::CenterDialogWindow(win::HWND hwnd) {
  const TRect r = WindowRect(hwnd);
  const int x = (win::GetSystemMetrics(win::SM_CXSCREEN) - r.Width()) / 2;
  const int y = (win::GetSystemMetrics(win::SM_CYSCREEN) - r.Height()) / 3;
  win::SetWindowPos(hwnd, 0, x, y, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void TZYKFormCommonDialog::TieTo(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  handle_ = hwnd;
  parentWnd_ = win::GetParent(hwnd);
  win::SetProp(hwnd, kHookedProp, reinterpret_cast<win::HANDLE>(this));
  defWndProc_ = reinterpret_cast<win::WNDPROC>(
      win::SetWindowLongPtr(hwnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&HookedProc)));
  HookedProc(hwnd, msg, wParam, lParam);
}

win::UINT_PTR TZYKFormCommonDialog::DialogHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                                   win::LPARAM lParam) {
  if (msg == win::WM_INITDIALOG) {
    CenterDialogWindow(hwnd);
    // A dialog opened from within a hosted one finds no component being created and is left alone.
    if (TZYKFormCommonDialog* self = creationControl) {
      creationControl = nullptr;
      self->TieTo(hwnd, msg, wParam, lParam);
    }
  }
  return 0;
}

win::UINT_PTR TZYKFormCommonDialog::ExplorerHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                                     win::LPARAM lParam) {
  if (msg == win::WM_INITDIALOG) {
    if (TZYKFormCommonDialog* self = creationControl) {
      creationControl = nullptr;
      self->TieTo(hwnd, msg, wParam, lParam);
    }
  } else if (msg == win::WM_NOTIFY && reinterpret_cast<const win::NMHDR*>(lParam)->code == win::CDN_INITDONE) {
    CenterDialogWindow(static_cast<win::HWND>(win::GetWindowLongPtr(hwnd, win::GWLP_HWNDPARENT)));
  }
  return 0;
}

win::LRESULT TZYKFormCommonDialog::HookedProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto* self = reinterpret_cast<TZYKFormCommonDialog*>(win::GetProp(hwnd, kHookedProp));
  if (!self) return 0;
  TMessage message{msg, wParam, lParam, 0};
  self->DialogWndProc(message);
  return message.Result;
}

void TZYKFormCommonDialog::DialogWndProc(TMessage& message) {
  const win::WNDPROC previous = defWndProc_;
  const win::HWND hwnd = handle_;
  switch (message.Msg) {
    case win::WM_NOTIFY:
      if (reinterpret_cast<const win::NMHDR*>(message.LParam)->code == win::CDN_INITDONE) DoShow();
      break;
    case win::WM_COMMAND:
      if (win::LOWORD(message.WParam) == win::pshHelp && win::HIWORD(message.WParam) == win::BN_CLICKED) DoHelp();
      break;
    case win::WM_INITDIALOG:
      message.Result = win::CallWindowProc(previous, hwnd, message.Msg, message.WParam, message.LParam);
      DoShow();
      message.Result = 0;
      return;
    case win::WM_DESTROY:
      DoClose();
      break;
    case win::WM_NCDESTROY:
      message.Result = win::CallWindowProc(previous, hwnd, message.Msg, message.WParam, message.LParam);
      win::RemoveProp(hwnd, kHookedProp);
      handle_ = 0;
      parentWnd_ = 0;
      defWndProc_ = nullptr;
      return;
    case win::WM_GETMINMAXINFO:
      message.Result = 0;
      return;
    default:
      break;
  }
  message.Result = win::CallWindowProc(previous, hwnd, message.Msg, message.WParam, message.LParam);
}

// ---- Embedding and giving back ----

void TZYKFormCommonDialog::DoShow() {
  if (form_ && !showing_) {
    showing_ = true;
    SetDialogClientWidth(form_->ClientWidth());
    SetDialogClientHeight(form_->ClientHeight());
    form_->SetBorderStyle(bsNone);
    savedParent_ = form_->Parent();
    savedParentWindow_ = form_->ParentWindow();
    form_->SetParent(nullptr);
    form_->SetParentWindow(handle_);
    form_->SetLeft(0);
    form_->SetTop(0);
    win::SetWindowPos(form_->Handle(), win::HWND_BOTTOM, 0, 0, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
    const std::string caption = form_->Caption();
    win::SendMessage(parentWnd_, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(caption.c_str()));
    savedFormProc_ = form_->WindowProc;
    form_->WindowProc = TWndMethod::Bind(this, &TZYKFormCommonDialog::FormProc);
    oldDlgProc_ = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtr(parentWnd_, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&DialogSubclassProc)));
    win::SetProp(parentWnd_, kEmbedProp, reinterpret_cast<win::HANDLE>(this));
    for (win::HWND hwnd : {handle_, form_->Handle()})
      win::SetWindowLong(hwnd, win::GWL_EXSTYLE, win::GetWindowLong(hwnd, win::GWL_EXSTYLE) | win::WS_EX_CONTROLPARENT);
    SetOkButtonCaption(okCaption_);
    SetHelpButtonCaption(helpCaption_);
    SetCancelButtonCaption(cancelCaption_);
  }
  if (OnShow) OnShow(this);
}

void TZYKFormCommonDialog::RestoreForm() {
  form_->WindowProc = savedFormProc_;
  form_->SetLeft(-2000);
  form_->SetTop(-2000);
  form_->Hide();
  form_->SetParentWindow(savedParentWindow_);
  form_->SetParent(savedParent_);
  savedParentWindow_ = 0;
  savedParent_ = nullptr;
  savedFormProc_ = nullptr;
  form_->SetBorderStyle(savedBorderStyle_);
  borderStripped_ = false;
  form_->SetClientWidth(clientWidth_);
  form_->SetClientHeight(clientHeight_);
  form_->Realign();
}

void TZYKFormCommonDialog::DoClose() {
  if (parentWnd_ && oldDlgProc_) {
    win::SetWindowLongPtr(parentWnd_, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(oldDlgProc_));
    win::RemoveProp(parentWnd_, kEmbedProp);
    oldDlgProc_ = nullptr;
  }
  if (form_ && showing_) RestoreForm();
  if (OnClose) OnClose(this);
  showing_ = false;
}

void TZYKFormCommonDialog::DoHelp() {
  if (OnHelp) OnHelp(this);
}

void TZYKFormCommonDialog::RecordFormBounds() {
  const int left = DialogLeft(), top = DialogTop();
  form_->UpdateBoundsRect(TRect{left, top, left + DialogWidth(), top + DialogHeight()});
}

win::LRESULT TZYKFormCommonDialog::DialogSubclassProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                                      win::LPARAM lParam) {
  auto* self = reinterpret_cast<TZYKFormCommonDialog*>(win::GetProp(hwnd, kEmbedProp));
  if (!self) return 0;
  const win::WNDPROC previous = self->oldDlgProc_;
  self->ParentWndMessage(TMessage{msg, wParam, lParam, 0});
  if (self->form_) {
    if (msg == win::WM_CLOSE) self->form_->Hide();
    if (msg == win::WM_WINDOWPOSCHANGED) self->RecordFormBounds();
  }
  return win::CallWindowProc(previous, hwnd, msg, wParam, lParam);
}

void TZYKFormCommonDialog::FormProc(TMessage& message) {
  const TWndMethod passOn = savedFormProc_;
  switch (message.Msg) {
    case win::WM_SETTEXT:
      title_ = message.LParam ? reinterpret_cast<const char*>(message.LParam) : "";
      win::SendMessage(parentWnd_, message.Msg, message.WParam, message.LParam);
      break;
    case win::WM_GETTEXT:
      message.Result = win::SendMessage(parentWnd_, message.Msg, message.WParam, message.LParam);
      return;
    case win::WM_CLOSE:
      win::SendMessage(parentWnd_, win::WM_CLOSE, 0, 0);
      break;
    case win::WM_SHOWWINDOW:
      if (message.WParam == 0) win::SendMessage(parentWnd_, win::WM_CLOSE, 0, message.LParam);
      break;
    case win::WM_WINDOWPOSCHANGING: {
      if (inPosChange_) break;
      auto* pos = reinterpret_cast<win::WINDOWPOS*>(message.LParam);
      if (form_->WindowState() != wsNormal) {
        form_->SetWindowState(wsNormal);
        const TRect r = WindowRect(parentWnd_);
        pos->x = r.Left;
        pos->y = r.Top;
        pos->cx = r.Width();
        pos->cy = r.Height();
        message.Result = 1;
        return;
      }
      if (!(pos->flags & win::SWP_NOSIZE)) {
        SetDialogWidth(pos->cx);
        SetDialogHeight(pos->cy);
      }
      if (!(pos->flags & win::SWP_NOMOVE)) {
        SetDialogLeft(pos->x);
        SetDialogTop(pos->y);
      }
      inPosChange_ = true;
      break;
    }
    case win::WM_WINDOWPOSCHANGED:
      if (!inPosChange_) break;
      if (passOn) passOn(message);
      form_->SetBounds(0, 0, DialogClientWidth(), DialogClientHeight());
      RecordFormBounds();
      inPosChange_ = false;
      return;
    case CM_VISIBLECHANGED:
      if (!form_->Visible() && !inVisibleChange_) {
        inVisibleChange_ = true;
        form_->Show();
        inVisibleChange_ = false;
        win::PostMessage(parentWnd_, win::WM_CLOSE, message.WParam, message.LParam);
      }
      break;
    case CM_RECREATEWND:
      message.Result = 0;
      return;
    default:
      if (message.Msg >= win::WM_MOUSEMOVE && message.Msg <= win::WM_MBUTTONDBLCLK)
        win::PostMessage(parentWnd_, message.Msg, message.WParam, message.LParam);
      break;
  }
  if (passOn) passOn(message);
}

// ---- Geometry and captions ----

int TZYKFormCommonDialog::DialogLeft() const { return handle_ ? WindowRect(parentWnd_).Left : 0; }
int TZYKFormCommonDialog::DialogTop() const { return handle_ ? WindowRect(parentWnd_).Top : 0; }
int TZYKFormCommonDialog::DialogWidth() const { return handle_ ? WindowRect(parentWnd_).Width() : width_; }
int TZYKFormCommonDialog::DialogHeight() const { return handle_ ? WindowRect(parentWnd_).Height() : height_; }
int TZYKFormCommonDialog::DialogClientWidth() const {
  return handle_ ? ClientRectOf(parentWnd_).Width() : clientWidth_;
}
int TZYKFormCommonDialog::DialogClientHeight() const {
  return handle_ ? ClientRectOf(parentWnd_).Height() : clientHeight_;
}

void TZYKFormCommonDialog::SizeHooked() {
  if (parentWnd_ == handle_ || !handle_) return;
  const TRect client = ClientRectOf(parentWnd_);
  win::SetWindowPos(handle_, 0, 0, 0, client.Width(), client.Height(), win::SWP_NOMOVE | win::SWP_NOZORDER);
}

void TZYKFormCommonDialog::SetDialogWidth(int value) {
  if (parentWnd_) {
    win::SetWindowPos(parentWnd_, 0, 0, 0, value, WindowRect(parentWnd_).Height(), win::SWP_NOMOVE | win::SWP_NOZORDER);
    SizeHooked();
  }
  width_ = value;
  clientWidth_ = DialogClientWidth();
}

void TZYKFormCommonDialog::SetDialogHeight(int value) {
  if (parentWnd_) {
    win::SetWindowPos(parentWnd_, 0, 0, 0, WindowRect(parentWnd_).Width(), value, win::SWP_NOMOVE | win::SWP_NOZORDER);
    SizeHooked();
  }
  height_ = value;
  clientHeight_ = DialogClientHeight();
}

void TZYKFormCommonDialog::SetDialogClientWidth(int value) {
  if (parentWnd_) {
    const TRect window = WindowRect(parentWnd_);
    const int frame = std::abs(window.Width() - ClientRectOf(parentWnd_).Width());
    win::SetWindowPos(parentWnd_, 0, 0, 0, value + frame, window.Height(), win::SWP_NOMOVE | win::SWP_NOZORDER);
    SizeHooked();
  }
  clientWidth_ = value;
  width_ = DialogWidth();
}

void TZYKFormCommonDialog::SetDialogClientHeight(int value) {
  if (parentWnd_) {
    const TRect window = WindowRect(parentWnd_);
    const int frame = window.Height() - ClientRectOf(parentWnd_).Height();
    win::SetWindowPos(parentWnd_, 0, 0, 0, window.Width(), value + frame, win::SWP_NOMOVE | win::SWP_NOZORDER);
    SizeHooked();
  }
  clientHeight_ = value;
  height_ = DialogHeight();
}

void TZYKFormCommonDialog::SetDialogLeft(int value) {
  if (!handle_) return;
  const TRect r = WindowRect(parentWnd_);
  win::MoveWindow(parentWnd_, value, r.Top, r.Width(), r.Height(), true);
}

void TZYKFormCommonDialog::SetDialogTop(int value) {
  if (!handle_) return;
  const TRect r = WindowRect(parentWnd_);
  win::MoveWindow(parentWnd_, r.Left, value, r.Width(), r.Height(), true);
}

void TZYKFormCommonDialog::SendCaption(int id, const std::string& text) const {
  if (parentWnd_)
    win::SendMessage(win::GetDlgItem(parentWnd_, id), win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(text.c_str()));
}

void TZYKFormCommonDialog::SetOkButtonCaption(const std::string& value) {
  SendCaption(win::IDOK, value);
  okCaption_ = value;
}

void TZYKFormCommonDialog::SetCancelButtonCaption(const std::string& value) {
  SendCaption(win::IDCANCEL, value);
  cancelCaption_ = value;
}

void TZYKFormCommonDialog::SetHelpButtonCaption(const std::string& value) {
  SendCaption(win::pshHelp, value);
  helpCaption_ = value;
}

void TZYKFormCommonDialog::GetStaticRect(TRect& rect) const {
  rect = TRect{0, 0, 0, 0};
  if (!handle_) return;
  const win::HWND item = win::GetDlgItem(handle_, win::stc32);
  if (!item) return;
  rect = WindowRect(item);
  win::MapWindowPoints(0, handle_, reinterpret_cast<win::POINT*>(&rect), 2);
}

void TZYKFormCommonDialog::SetBounds(int left, int top, int width, int height) {
  Inherited::SetBounds(left, top, width, height);
  if (validating_ || !ComponentState().Contains(csDesigning) || ComponentState().Contains(csLoading)) return;
  validating_ = true;
  ScopeExit done([this] { validating_ = false; });
  ValidateBounds();
}

// ---- Design-time picture ----

void TZYKFormCommonDialog::Paint() {
  if (!ComponentState().Contains(csDesigning)) return;
  ValidateBounds();
  const TRect r{0, 0, Width() - 1, Height() - 1};
  TCanvas& canvas = Canvas();
  if (!designBitmapName_.empty()) {
    // The picture of the dialog; without one, the frame and the note below.
    Owned<TBitmap> picture(New<TBitmap>());
    bool loaded = true;
    try {
      resources::Registerforms_resources();
      picture->LoadFromResourceName(0, designBitmapName_);
    } catch (const Exception&) {
      loaded = false;
    }
    if (loaded && !picture->Empty()) {
      canvas.StretchDraw(r, picture.Get());
      return;
    }
  }
  if (!Parent()) return;
  canvas.Brush().SetColor(TColor(0x808080));
  canvas.FillRect(r);
  canvas.Pen().SetColor(clWhite);
  canvas.MoveTo(0, Height() - 1);
  canvas.LineTo(0, 0);
  canvas.LineTo(Width() - 1, 0);
  canvas.Pen().SetColor(clBlack);
  canvas.LineTo(Width() - 1, Height() - 1);
  canvas.LineTo(0, Height() - 1);
  canvas.Font().SetName("MS Sans Serif");
  canvas.Font().SetSize(12);
  canvas.Font().SetColor(TColor(0x00FF00));
  canvas.Brush().SetStyle(bsClear);
  TRect box{0, 0, Width(), Height()};
  win::DrawText(canvas.Handle(), designText_.c_str(), static_cast<int>(designText_.size()), &box,
                win::DT_CENTER | win::DT_CALCRECT | win::DT_NOPREFIX);
  box = TRect{box.Left + 80, box.Top + 100, box.Right + 80, box.Bottom + 100};
  win::DrawText(canvas.Handle(), designText_.c_str(), static_cast<int>(designText_.size()), &box,
                win::DT_CENTER | win::DT_NOPREFIX);
}

ZYK_CLASS_DEFINITION(TZYKFormCommonDialog)

}  // namespace zyk
