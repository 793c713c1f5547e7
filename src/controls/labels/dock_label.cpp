#include <zyk/controls/labels/dock_label.h>

#include <algorithm>
#include <map>
#include <vector>

#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/filer.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages.h>
#include <zyk/platform/user/windows.h>

namespace zyk {

namespace {

/// The docked windows: the procedure each had before the first label hooked it, and the labels docked to it.
/// Several labels on one window share one entry, so that none of them calls into another.
struct DockHook {
  win::WNDPROC original = nullptr;
  std::vector<TZYKCustomDockLabel*> labels;
};

std::map<win::HWND, DockHook>& DockHooks() {
  static std::map<win::HWND, DockHook> hooks;
  return hooks;
}

win::LRESULT DockEntry(win::HWND window, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto it = DockHooks().find(window);
  if (it == DockHooks().end()) return win::DefWindowProc(window, msg, wParam, lParam);
  const std::vector<TZYKCustomDockLabel*> labels = it->second.labels;  // a label may let go while it reacts
  const win::LRESULT result = win::CallWindowProc(it->second.original, window, msg, wParam, lParam);
  for (TZYKCustomDockLabel* label : labels) {
    auto again = DockHooks().find(window);
    if (again == DockHooks().end()) break;
    if (std::ranges::find(again->second.labels, label) != again->second.labels.end())
      label->OwnWndProc(msg, wParam, lParam);
  }
  return result;
}

win::WNDPROC CurrentProc(win::HWND window) {
  return reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtr(window, win::GWLP_WNDPROC));
}

}  // namespace

void TZYKCustomDockLabel::Describe(ClassBuilder<TZYKCustomDockLabel>& c) {
  c.Indexed("AdjustDockedSize", 0, &TZYKCustomDockLabel::GetDockBool, &TZYKCustomDockLabel::SetDockBool, false)
      .Default(false);
  c.Indexed("Docked", 1, &TZYKCustomDockLabel::GetDockBool, &TZYKCustomDockLabel::SetDockBool, false).Default(true);
  c.Indexed("ReflectOwnChanges", 2, &TZYKCustomDockLabel::GetDockBool, &TZYKCustomDockLabel::SetDockBool, false)
      .Default(false);
  c.Property("Margin", &TZYKCustomDockLabel::Margin, &TZYKCustomDockLabel::SetMargin).Default(1);
  c.Property("Position", &TZYKCustomDockLabel::Position, &TZYKCustomDockLabel::SetPosition).Default(dpLeft);
}

void TZYKDockLabel::Describe(ClassBuilder<TZYKDockLabel>& c) {
  c.Publish({"AdjustDockedSize",
             "Docked",
             "ReflectOwnChanges",
             "Margin",
             "Position",
             "FocusControl",
             "Alignment",
             "Caption",
             "Font3D",
             "MultiLine",
             "ShowAccelChar",
             "Transparent",
             "About",
             "Color",
             "DragCursor",
             "DragMode",
             "Enabled",
             "Font",
             "ParentColor",
             "ParentFont",
             "ParentShowHint",
             "PopupMenu",
             "ShowHint",
             "Visible",
             "OnClick",
             "OnDblClick",
             "OnDragDrop",
             "OnDragOver",
             "OnEndDrag",
             "OnMouseDown",
             "OnMouseEnter",
             "OnMouseExit",
             "OnMouseMove",
             "OnMouseUp",
             "OnStartDrag"});
  c.Publish("AutoSize").Default(false);
}

void TZYKCustomDockLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetAutoSize(false);
  adjustDockedSize_ = false;
  docked_ = true;
  margin_ = 1;
  position_ = dpLeft;
  reflectOwnChanges_ = false;
  positioning_ = false;
}

void TZYKCustomDockLabel::Destroy() {
  RestoreControl();
  unhooking_ = true;  // for good
  focusControl_ = nullptr;
  Inherited::Destroy();
}

void TZYKCustomDockLabel::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      "AdjustSize", [this](TReader& reader) { adjustDockedSize_ = reader.ReadBoolean(); }, nullptr, false);
}

void TZYKCustomDockLabel::Loaded() {
  Inherited::Loaded();
  DockControl();
}

void TZYKCustomDockLabel::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && focusControl_ && component == focusControl_) {
    RestoreControl();
    focusControl_ = nullptr;
    return;
  }
  Inherited::Notification(component, operation);
}

void TZYKCustomDockLabel::SetFocusControl(TWinControl* value) {
  if (value == focusControl_) return;
  RestoreControl();
  focusControl_ = value;
  if (!value) return;
  // Every control is asked, with a window or not yet: one freed before it has a window must not be left behind.
  value->FreeNotification(this);
  if (value->HandleAllocated()) DockControl();
}

bool TZYKCustomDockLabel::GetDockBool(int index) const {
  return index == 0 ? adjustDockedSize_ : index == 1 ? docked_ : reflectOwnChanges_;
}

void TZYKCustomDockLabel::SetDockBool(int index, bool value) {
  bool& field = index == 0 ? adjustDockedSize_ : index == 1 ? docked_ : reflectOwnChanges_;
  if (field == value) return;
  field = value;
  if (index == 0) {
    if (IsDocked()) FollowControl();
  } else if (index == 1) {
    if (IsDocked())
      DockControl();
    else if (focusControl_)
      RestoreControl();
  } else if (value && IsDocked()) {
    MoveControl();
  }
}

void TZYKCustomDockLabel::SetMargin(int32_t value) {
  if (value == margin_) return;
  margin_ = value;
  if (IsDocked()) FollowControl();
}

void TZYKCustomDockLabel::SetPosition(TZYKDockPosition value) {
  if (value == position_) return;
  position_ = value;
  if (IsDocked()) FollowControl();
}

void TZYKCustomDockLabel::DockControl() {
  if (!IsDocked() || Loading()) return;
  positioning_ = false;
  HookControl();
  FollowControl();
}

bool TZYKCustomDockLabel::Hooked() const { return hooked_ != 0; }

void TZYKCustomDockLabel::HookControl() {
  if (!IsDocked()) return;
  try {
    const win::HWND window = focusControl_->Handle();
    if (hooked_ == window) return;  // already this label's
    if (hooked_) RestoreControl();
    DockHook& hook = DockHooks()[window];
    if (hook.labels.empty()) {
      hook.original = CurrentProc(window);
      win::SetWindowLongPtr(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&DockEntry));
    }
    hook.labels.push_back(this);
    hooked_ = window;
  } catch (...) {
    RestoreControl();
  }
}

void TZYKCustomDockLabel::RestoreControl() {
  unhooking_ = true;
  if (const win::HWND window = std::exchange(hooked_, 0)) {
    auto it = DockHooks().find(window);
    if (it != DockHooks().end()) {
      std::erase(it->second.labels, this);
      if (it->second.labels.empty()) {
        if (win::IsWindow(window) && CurrentProc(window) == &DockEntry)
          win::SetWindowLongPtr(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(it->second.original));
        DockHooks().erase(it);
      }
    }
  }
  unhooking_ = ComponentState().Contains(csDestroying);
}

void TZYKCustomDockLabel::OwnWndProc(win::UINT msg, win::WPARAM wParam, win::LPARAM) {
  if (unhooking_) return;
  switch (msg) {
    case win::WM_MOVE:
    case win::WM_SIZE:
      FollowControl();
      break;
    case win::WM_ENABLE:
      SetEnabled(wParam != 0);
      break;
    case win::WM_SHOWWINDOW:
      if (ComponentState().Contains(csDesigning)) break;
      if (wParam == 0) {
        SetVisible(false);
      } else if (!Visible()) {
        FollowControl();
        SetVisible(true);
      }
      break;
    case win::WM_DESTROY:
      RestoreControl();
      if (!ComponentState().Contains(csDestroying)) focusControl_ = nullptr;
      break;
    default:
      break;
  }
}

namespace {
struct PositioningGuard {
  bool& flag;
  explicit PositioningGuard(bool& f) : flag(f) { flag = true; }
  ~PositioningGuard() { flag = false; }
};
}  // namespace

void TZYKCustomDockLabel::FollowControl() {
  if (positioning_ || !focusControl_ || !focusControl_->HandleAllocated() || focusControl_->Align() != alNone) return;
  PositioningGuard guard(positioning_);
  const TWinControl& c = *focusControl_;
  const bool vertical = position_ == dpTop || position_ == dpBottom;
  const int w = vertical && adjustDockedSize_ ? c.Width() : Width();
  const int h = !vertical && adjustDockedSize_ ? c.Height() : Height();
  switch (position_) {
    case dpLeft:
      SetBounds(c.Left() - w - margin_, c.Top(), w, h);
      break;
    case dpRight:
      SetBounds(c.Left() + c.Width() + margin_, c.Top(), w, h);
      break;
    case dpTop:
      SetBounds(c.Left(), c.Top() - h - margin_, w, h);
      break;
    case dpBottom:
      SetBounds(c.Left(), c.Top() + c.Height() + margin_, w, h);
      break;
  }
}

void TZYKCustomDockLabel::MoveControl() {
  if (positioning_ || !focusControl_ || focusControl_->Align() != alNone) return;
  PositioningGuard guard(positioning_);
  TWinControl& c = *focusControl_;
  const TRect l = BoundsRect();
  const bool vertical = position_ == dpTop || position_ == dpBottom;
  const int w = vertical && adjustDockedSize_ ? Width() : c.Width();
  const int h = !vertical && adjustDockedSize_ ? Height() : c.Height();
  switch (position_) {
    case dpLeft:
      c.SetBounds(l.Right + margin_, l.Top, w, h);
      break;
    case dpRight:
      c.SetBounds(l.Left - w - margin_, l.Top, w, h);
      break;
    case dpTop:
      c.SetBounds(l.Left, l.Bottom + margin_, w, h);
      break;
    case dpBottom:
      c.SetBounds(l.Left, l.Top - h - margin_, w, h);
      break;
  }
}

void TZYKCustomDockLabel::BoundsChange(TZYKBoundsChangeStates) {
  if (reflectOwnChanges_ && IsDocked()) MoveControl();
}

void TZYKCustomDockLabel::CorrectBounds() {
  if (!focusControl_ || !docked_) {
    Inherited::CorrectBounds();
    return;
  }
  if (!AutoSize() || Loading()) return;
  TRect r = ClientRect();
  ZYKDrawTextCalcExt(Canvas(), LabelText(), &Font3D(), r, Font(), MultiLine(), ShowAccelChar(), 0, 0);
  if (adjustDockedSize_) {
    if (position_ == dpTop || position_ == dpBottom)
      r.Right = Width();
    else
      r.Bottom = Height();
  }
  SetBounds(Left(), Top(), r.Right, r.Bottom);
}

void TZYKCustomDockLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKCustomDockLabel> self(this);
  Inherited::MouseDown(button, shift, x, y);
  if (!self || !IsDocked() || !focusControl_->Visible()) return;
  try {
    focusControl_->SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    Abort();  // no error box
  }
}

}  // namespace zyk
