#include <zyk/forms/form/zyk_form.h>

#include <zyk/forms/detail/dropped_files.h>
#include <zyk/forms/form/detail/form_chain.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/windows/explode.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/dropped_files.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKAutoDockObject)
void TZYKAutoDockObject::Describe(ClassBuilder<TZYKAutoDockObject>& c) {
  c.Published("Enabled", &TZYKAutoDockObject::Enabled).Default(false);
  c.Published("Sides", &TZYKAutoDockObject::Sides).Default(TZYKAutoDockSides{adLeft, adTop, adBottom, adRight});
  c.Published("Left", &TZYKAutoDockObject::Left).Default(40);
  c.Published("Right", &TZYKAutoDockObject::Right).Default(40);
  c.Published("Top", &TZYKAutoDockObject::Top).Default(40);
  c.Published("Bottom", &TZYKAutoDockObject::Bottom).Default(40);
}

TPoint ZYKAutoDockPlace(const TZYKAutoDockObject& dock, const TRect& bounds, TSize screen) {
  TPoint place = bounds.TopLeft();
  if (dock.Sides.Contains(adLeft) && bounds.Left < dock.Left) place.X = 0;
  if (dock.Sides.Contains(adRight) && bounds.Right > screen.cx - dock.Right) place.X = screen.cx - bounds.Width();
  if (dock.Sides.Contains(adTop) && bounds.Top < dock.Top) place.Y = 0;
  if (dock.Sides.Contains(adBottom) && bounds.Bottom > screen.cy - dock.Bottom) place.Y = screen.cy - bounds.Height();
  return place;
}

namespace {

enum Limit {
  kTrackMaxHeight,
  kTrackMaxWidth,
  kTrackMinHeight,
  kTrackMinWidth,
  kMaxHeight,
  kMaxWidth,
  kMaxPosX,
  kMaxPosY
};

bool Horizontal(int index) {
  return index == kTrackMaxWidth || index == kTrackMinWidth || index == kMaxWidth || index == kMaxPosX;
}

/// A screen fraction -1 to -100 in pixels; other values as they are.
int ResolveLimit(int value, bool horizontal) {
  if (value >= 0) return value;
  return (horizontal ? Screen->Width() : Screen->Height()) / -value;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKForm)
void TZYKForm::Describe(ClassBuilder<TZYKForm>& c) {
  c.Property("About", &TZYKForm::about_).NotStored();
  c.Property("AcceptFiles", &TZYKForm::AcceptFiles, &TZYKForm::SetAcceptFiles).Default(false);
  c.Property("CharCase", &TZYKForm::CharCase, &TZYKForm::SetCharCase).Default(ccNormal);
  c.Property("Effect", &TZYKForm::Effect, &TZYKForm::SetEffect).Default(deNone);
  c.Published("AutoDock", &TZYKForm::AutoDock, &TZYKForm::SetAutoDock);
  c.Property("IniLink", &TZYKForm::IniLink, &TZYKForm::SetIniLink);
  c.Property("IniUse", &TZYKForm::IniUse, &TZYKForm::SetIniUse).Default(ioNone);
  c.Property("IniSaveOptions", &TZYKForm::IniSaveOptions, &TZYKForm::SetIniSaveOptions)
      .Default(TZYKFormIniSaveOptions{soPos, soSize, soState});
  c.Property("Section", &TZYKForm::Section, &TZYKForm::SetSection).StoredIf(&TZYKForm::HasSection);
  c.Property("IniKey", &TZYKForm::IniKey, &TZYKForm::SetIniKey).StoredIf(&TZYKForm::HasIniKey);
  c.Property("DesignPPI", &TZYKForm::DesignPPI, &TZYKForm::SetDesignPPI).Default(96);
  c.Property("Options", &TZYKForm::Options, &TZYKForm::SetOptions).Default(TZYKFormOptions{foAutoShow});
  c.Property("Enabled", &TZYKForm::Enabled, &TZYKForm::SetEnabled).Default(true);
  c.Indexed("MaximizedHeight", kMaxHeight, &TZYKForm::GetInteger, &TZYKForm::SetInteger).Default(0);
  c.Indexed("MaximizedWidth", kMaxWidth, &TZYKForm::GetInteger, &TZYKForm::SetInteger).Default(0);
  c.Indexed("MaximizedPosX", kMaxPosX, &TZYKForm::GetInteger, &TZYKForm::SetInteger).Default(0);
  c.Indexed("MaximizedPosY", kMaxPosY, &TZYKForm::GetInteger, &TZYKForm::SetInteger).Default(0);
  c.Indexed("TrackMaxHeight", kTrackMaxHeight, &TZYKForm::GetInteger, &TZYKForm::SetInteger).Default(0);
  c.Indexed("TrackMaxWidth", kTrackMaxWidth, &TZYKForm::GetInteger, &TZYKForm::SetInteger).Default(0);
  c.Indexed("TrackMinHeight", kTrackMinHeight, &TZYKForm::GetInteger, &TZYKForm::SetInteger).Default(0);
  c.Indexed("TrackMinWidth", kTrackMinWidth, &TZYKForm::GetInteger, &TZYKForm::SetInteger).Default(0);
  c.Published("OnAPMCriticalResume", &TZYKForm::OnAPMCriticalResume);
  c.Published("OnAPMResume", &TZYKForm::OnAPMResume);
  c.Published("OnAPMSuspendRequest", &TZYKForm::OnAPMSuspendRequest);
  c.Published("OnCompacting", &TZYKForm::OnCompacting);
  c.Published("OnNoRestoreData", &TZYKForm::OnNoRestoreData);
  c.Published("OnDevModeChange", &TZYKForm::OnDevModeChange);
  c.Published("OnDisplayChange", &TZYKForm::OnDisplayChange);
  c.Published("OnIniChange", &TZYKForm::OnIniChange);
  c.Published("OnFMDragDrop", &TZYKForm::OnFMDragDrop);
  c.Published("OnFontChange", &TZYKForm::OnFontChange);
  c.Published("OnMaximizeInfo", &TZYKForm::OnMaximizeInfo);
  c.Published("OnMove", &TZYKForm::OnMove);
  c.Published("OnMoving", &TZYKForm::OnMoving);
  c.Published("OnPaintIcon", &TZYKForm::OnPaintIcon);
  c.Published("OnSize", &TZYKForm::OnSize);
  c.Published("OnSpoolerStatus", &TZYKForm::OnSpoolerStatus);
  c.Published("OnSysColorChange", &TZYKForm::OnSysColorChange);
  c.Published("OnTrackInfo", &TZYKForm::OnTrackInfo);
  c.Published("OnTimeChange", &TZYKForm::OnTimeChange);
}

void TZYKForm::Create(TComponent* owner) {
  Inherited::Create(owner);
  UseFrameWindow = true;
  autoDock_.Reset(New<TZYKAutoDockObject>());
  if (auto* form = Cast<TCustomForm>(owner)) {
    iniKey_ = std::string(form->ClassName());
    iniKey_ = iniKey_.size() > 1 ? iniKey_.substr(1, 250) : std::string();
  }
  if (ComponentState().Contains(csDesigning) && ZYKCheckForSameClass(owner, StaticClass(), false))
    throw ZYKEOneInstError(ClassName(), 0);
}

void TZYKForm::SetAutoDock(TZYKAutoDockObject* value) {
  if (!value) return;
  autoDock_->Enabled = value->Enabled;
  autoDock_->Sides = value->Sides;
  autoDock_->Left = value->Left;
  autoDock_->Right = value->Right;
  autoDock_->Top = value->Top;
  autoDock_->Bottom = value->Bottom;
}

win::HWND TZYKForm::Window() const { return Hooked() ? HookedWindow() : GetOwnerHandle(); }

void TZYKForm::SetInteger(int index, int value) {
  if (value < -100 || index < 0 || index > 7 || limits_[index] == value) return;
  const int p = ResolveLimit(value, Horizontal(index));
  switch (index) {
    case kTrackMaxHeight:
    case kTrackMaxWidth: {
      const int minimum = resolved_[index == kTrackMaxHeight ? kTrackMinHeight : kTrackMinWidth];
      if (p != 0 && p < minimum) return;
      break;
    }
    case kTrackMinHeight:
    case kTrackMinWidth: {
      const int maximum = resolved_[index == kTrackMinHeight ? kTrackMaxHeight : kTrackMaxWidth];
      if (p != 0 && maximum > 0 && p > maximum) return;
      break;
    }
    default:
      break;
  }
  limits_[index] = value;
  resolved_[index] = p;
}

void TZYKForm::SetMaximizedRect(TRect r) {
  SetInteger(kMaxHeight, r.Bottom);
  SetInteger(kMaxWidth, r.Right);
  SetInteger(kMaxPosX, r.Left);
  SetInteger(kMaxPosY, r.Top);
}

void TZYKForm::SetTrackMaxValues(TPoint p) {
  SetInteger(kTrackMaxHeight, p.Y);
  SetInteger(kTrackMaxWidth, p.X);
}

void TZYKForm::SetTrackMinValues(TPoint p) {
  SetInteger(kTrackMinHeight, p.Y);
  SetInteger(kTrackMinWidth, p.X);
}

void TZYKForm::ResolveLimits() {
  for (int i = 0; i < 8; ++i) resolved_[i] = ResolveLimit(limits_[i], Horizontal(i));
  resolved_[kTrackMaxWidth] = std::min(resolved_[kTrackMaxWidth], Screen->Width());
  resolved_[kTrackMaxHeight] = std::min(resolved_[kTrackMaxHeight], Screen->Height());
  if (resolved_[kTrackMaxWidth] != 0 && resolved_[kTrackMaxWidth] < resolved_[kTrackMinWidth])
    resolved_[kTrackMinWidth] = resolved_[kTrackMaxWidth];
  if (resolved_[kTrackMaxHeight] != 0 && resolved_[kTrackMaxHeight] < resolved_[kTrackMinHeight])
    resolved_[kTrackMinHeight] = resolved_[kTrackMaxHeight];
}

void TZYKForm::SetAcceptFiles(bool value) {
  if (value == acceptFiles_) return;
  acceptFiles_ = value;
  if (!ComponentState().Contains(csDesigning) && Enabled() && Hooked()) win::DragAcceptFiles(HookedWindow(), value);
}

void TZYKForm::Init() {
  Inherited::Init();
  if (!Enabled() || ComponentState().Contains(csDesigning)) return;
  if (Hooked()) win::DragAcceptFiles(HookedWindow(), acceptFiles_);
  ResolveLimits();
}

void TZYKForm::RestoreState() {
  if (!ComponentState().Contains(csDesigning) && Hooked()) win::DragAcceptFiles(HookedWindow(), false);
  Inherited::RestoreState();
}

void TZYKForm::ApplyLimits(win::MINMAXINFO& info) {
  if (OnTrackInfo) {
    OnTrackInfo(this, info.ptMinTrackSize.X, info.ptMinTrackSize.Y, info.ptMaxTrackSize.X, info.ptMaxTrackSize.Y);
  } else {
    if (resolved_[kTrackMaxWidth] > 0) info.ptMaxTrackSize.X = resolved_[kTrackMaxWidth];
    if (resolved_[kTrackMaxHeight] > 0) info.ptMaxTrackSize.Y = resolved_[kTrackMaxHeight];
    if (resolved_[kTrackMinWidth] > 0) info.ptMinTrackSize.X = resolved_[kTrackMinWidth];
    if (resolved_[kTrackMinHeight] > 0) info.ptMinTrackSize.Y = resolved_[kTrackMinHeight];
  }
  if (OnMaximizeInfo) {
    OnMaximizeInfo(this, info.ptMaxPosition.X, info.ptMaxPosition.Y, info.ptMaxSize.X, info.ptMaxSize.Y);
  } else {
    if (resolved_[kMaxPosX] > 0) info.ptMaxPosition.X = resolved_[kMaxPosX];
    if (resolved_[kMaxPosY] > 0) info.ptMaxPosition.Y = resolved_[kMaxPosY];
    if (resolved_[kMaxWidth] > 0) info.ptMaxSize.X = resolved_[kMaxWidth];
    if (resolved_[kMaxHeight] > 0) info.ptMaxSize.Y = resolved_[kMaxHeight];
  }
}

void TZYKForm::SnapToEdges() {
  TCustomForm* form = GetOwnerForm();
  if (!form) return;
  const TRect bounds = Bounds(form->Left(), form->Top(), form->Width(), form->Height());
  const TPoint place = ZYKAutoDockPlace(*autoDock_, bounds, TSize{Screen->Width(), Screen->Height()});
  if (place != bounds.TopLeft()) form->SetBounds(place.X, place.Y, bounds.Width(), bounds.Height());
}

void TZYKForm::WndProc(TMessage& message) {
  if (!Enabled()) {
    Inherited::WndProc(message);
    return;
  }
  // A handler may free the component: then the message goes no further through it.
  Weak<TZYKForm> self(this);
  const auto low = [](auto v) { return static_cast<uint16_t>(static_cast<uintptr_t>(v) & 0xFFFF); };
  const auto high = [](auto v) { return static_cast<uint16_t>((static_cast<uintptr_t>(v) >> 16) & 0xFFFF); };
  const auto text = [&message] {
    return message.LParam ? std::string(reinterpret_cast<const char*>(message.LParam)) : std::string();
  };
  bool denySuspend = false;
  switch (message.Msg) {
    case win::WM_MOVE:
      if (autoDock_->Enabled) SnapToEdges();
      if (self && OnMove) OnMove(this);
      break;
    case win::WM_SIZE:
      if (OnSize) OnSize(this, low(message.LParam), high(message.LParam), low(message.WParam));
      break;
    case win::WM_SYSCOLORCHANGE:
      if (OnSysColorChange) OnSysColorChange(this);
      break;
    case win::WM_SHOWWINDOW:
      if (message.WParam != 0 && message.LParam == 0 && effect_ != deNone) {
        if (effect_ == deExplode)
          ZYKExplodeForm(GetOwnerForm());
        else
          ZYKExplodeForm2(GetOwnerForm());
      }
      break;
    case win::WM_WININICHANGE:
      if (OnIniChange) OnIniChange(this, text());
      break;
    case win::WM_DEVMODECHANGE:
      if (OnDevModeChange) OnDevModeChange(this, text());
      break;
    case win::WM_FONTCHANGE:
      if (OnFontChange) OnFontChange(this);
      break;
    case win::WM_TIMECHANGE:
      if (OnTimeChange) OnTimeChange(this);
      break;
    case win::WM_GETMINMAXINFO:
      if (message.LParam) ApplyLimits(*reinterpret_cast<win::MINMAXINFO*>(message.LParam));
      break;
    case win::WM_PAINTICON:
      if (OnPaintIcon) OnPaintIcon(this);
      break;
    case win::WM_SPOOLERSTATUS:
      if (OnSpoolerStatus) OnSpoolerStatus(this, low(message.LParam));
      break;
    case win::WM_COMPACTING:
      if (OnCompacting) OnCompacting(this, static_cast<int>(message.WParam));
      break;
    case win::WM_WINDOWPOSCHANGING:
      if (OnMoving && message.LParam) {
        auto* pos = reinterpret_cast<win::WINDOWPOS*>(message.LParam);
        bool cancel = false;
        OnMoving(this, pos->x, pos->y, cancel);
        if (cancel) pos->flags |= win::SWP_NOMOVE;
      }
      break;
    case win::WM_POWER:
      if (message.WParam == win::PWR_SUSPENDREQUEST && OnAPMSuspendRequest)
        OnAPMSuspendRequest(this, denySuspend);
      else if (message.WParam == win::PWR_SUSPENDRESUME && OnAPMResume)
        OnAPMResume(this);
      else if (message.WParam == win::PWR_CRITICALRESUME && OnAPMCriticalResume)
        OnAPMCriticalResume(this);
      break;
    case win::WM_DISPLAYCHANGE:
      ResolveLimits();
      if (OnDisplayChange) OnDisplayChange(this, low(message.LParam), high(message.LParam), low(message.WParam));
      break;
    case win::WM_DROPFILES:
      if (OnFMDragDrop) {
        forms::ReportDroppedFiles(message.WParam, charCase_, this, OnFMDragDrop);
        return;  // the drop is released: nobody below may read it
      }
      break;
    default:
      break;
  }
  if (!self) return;
  Inherited::WndProc(message);
  if (denySuspend) message.Result = -1;  // PWR_FAIL: the suspension is refused
}

void TZYKForm::AdaptResolution() {
  auto* form = Cast<TForm>(Owner());
  if (adapted_ || !form || !form->Scaled()) return;
  adapted_ = true;
  form->SetPixelsPerInch(Screen->PixelsPerInch());
  const int n = form->PixelsPerInch();
  if (n == designPPI_) return;
  const auto scale = [this, n](auto& self, TWinControl& parent) -> void {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl* control = parent.Controls(i);
      control->SetBounds(win::MulDiv(control->Left(), designPPI_, n), win::MulDiv(control->Top(), designPPI_, n),
                         win::MulDiv(control->Width(), designPPI_, n), win::MulDiv(control->Height(), designPPI_, n));
      if (auto* windowed = Cast<TWinControl>(control)) self(self, *windowed);
    }
  };
  scale(scale, *form);
}

}  // namespace zyk
