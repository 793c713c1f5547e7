#include <zyk/platform/vcl/controls/win_control.h>

#include <algorithm>
#include <mutex>
#include <set>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/application_exception.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/controls/common_controls.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/application_link.h>
#include <zyk/platform/vcl/controls/drag.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TWinControl)
void TWinControl::Describe(ClassBuilder<TWinControl>& c) {
  c.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1).StoredIf(&TWinControl::TabStop);
  c.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
  c.Property("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D).StoredIf(&TWinControl::StoredCtl3D);
  c.Property("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D).Default(true);
  c.Property("OnEnter", &TWinControl::OnEnter);
  c.Property("OnExit", &TWinControl::OnExit);
  c.Property("OnKeyDown", &TWinControl::OnKeyDown);
  c.Property("OnKeyPress", &TWinControl::OnKeyPress);
  c.Property("OnKeyUp", &TWinControl::OnKeyUp);
}

namespace {

// The control whose window is being made: its first messages come before CreateWindowEx returns.
thread_local TWinControl* creating = nullptr;
// Set while the parameters are read only to measure the frame: no window may be made for that.
thread_local bool measuringFrame = false;

void RegisterWindowClass(const TCreateParams& params, win::WNDPROC proc) {
  static std::mutex lock;
  static std::set<std::string> registered;
  std::lock_guard guard(lock);
  if (registered.count(params.WinClassName)) return;
  win::WNDCLASSEX wc;
  wc.style = params.WindowClassStyle;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = params.WinClassName.c_str();
  wc.hCursor = win::LoadCursor(0, 32512);  // IDC_ARROW
  win::RegisterClassEx(&wc);
  registered.insert(params.WinClassName);
}

// A child's identifier is its handle, so that requests naming only the identifier (WM_MEASUREITEM) find the
// control; set at its first message, before the window's own creation messages.
void IdentifyChild(win::HWND hwnd) {
  if ((win::GetWindowLongPtr(hwnd, win::GWL_STYLE) & win::WS_CHILD) && win::GetWindowLongPtr(hwnd, win::GWLP_ID) == 0)
    win::SetWindowLongPtr(hwnd, win::GWLP_ID, static_cast<win::LONG_PTR>(hwnd));
}

}  // namespace

TWinControl* TWinControl::FromHandle(win::HWND hwnd) {
  if (!hwnd) return nullptr;
  return reinterpret_cast<TWinControl*>(win::GetWindowLongPtr(hwnd, win::GWLP_USERDATA));
}

TControl* TWinControl::CaptureControl() {
  TWinControl* window = FromHandle(win::GetCapture());
  if (!window) return nullptr;
  return window->captureControl_ ? window->captureControl_ : window;
}

void TWinControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  brush_ = MakeOwned<TBrush>();
  brush_->SetColor(Color());
}

void TWinControl::Destroy() {
  Destroying();
  // Children go first: windowed ones take their windows with them.
  while (!controls_.empty()) {
    TControl* c = controls_.back();
    if (c->Owner() == nullptr || c->Owner() == this) {
      c->Free();
    } else {
      RemoveControl(c);
    }
  }
  DestroyHandle();
  brush_.Reset();
  Inherited::Destroy();
}

win::LRESULT TWinControl::StdWndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  TWinControl* control = FromHandle(hwnd);
  if (!control && creating) {
    control = creating;
    control->handle_ = hwnd;
    win::SetWindowLongPtr(hwnd, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(control));
    IdentifyChild(hwnd);
  }
  if (!control) return win::DefWindowProc(hwnd, msg, wParam, lParam);
  TMessage m{msg, wParam, lParam, 0};
  // A handler may free the control: nothing of it is touched after it is gone.
  Weak<TWinControl> guard(control);
  try {
    control->WindowProc(m);
  } catch (...) {
    if (!ApplicationHandleException(guard.Get())) throw;
  }
  if (msg == win::WM_NCDESTROY) {
    if (TWinControl* c = guard.Get(); c && c->handle_ == hwnd) c->handle_ = 0;
    win::SetWindowLongPtr(hwnd, win::GWLP_USERDATA, 0);
  }
  return m.Result;
}

win::HWND TWinControl::Handle() {
  if (!handle_) CreateHandle();
  return handle_;
}

void TWinControl::CreateParams(TCreateParams& params) {
  if (!measuringFrame) params.Caption = Text();  // a long text is not copied only to measure the frame
  params.Style = win::WS_CHILD | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN;
  if (!Enabled()) params.Style |= win::WS_DISABLED;
  if (TabStop()) params.Style |= win::WS_TABSTOP;
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  const bool parentWindow = Parent() && (!measuringFrame || Parent()->HandleAllocated());
  params.WndParent = parentWindow ? Parent()->Handle() : Parent() ? 0 : parentWindow_;
  params.WinClassName = ClassName();
  params.WindowClassStyle = win::CS_DBLCLKS;
}

void InitCommonControl(win::DWORD classes) {
  win::INITCOMMONCONTROLSEX init;
  init.dwICC = classes;
  win::InitCommonControlsEx(&init);
}

void TWinControl::CreateSubClass(TCreateParams& params, const char* className) {
  win::WNDCLASSEX wc;
  if (!win::GetClassInfoEx(0, className, &wc))
    throw EOutOfResources("Error creating window class '" + std::string(className) + "'");
  defWndProc_ = wc.lpfnWndProc;
  params.WindowClassStyle = wc.style;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & win::WS_CHILD) && !params.WndParent)
    throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  RegisterWindowClass(params, &TWinControl::StdWndProc);
  TWinControl* saved = creating;
  creating = this;
  const win::HWND hwnd = win::CreateWindowEx(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(),
                                             params.Style & ~win::WS_VISIBLE, params.X, params.Y, params.Width,
                                             params.Height, params.WndParent, 0, 0, this);
  creating = saved;
  if (!hwnd) throw EOutOfResources("Error creating window for '" + ClassName() + "'");
  handle_ = hwnd;
  win::SetWindowLongPtr(hwnd, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
  IdentifyChild(hwnd);
}

void TWinControl::CreateHandle() {
  if (handle_) return;
  // The parent's window comes first; making it makes this one too, with the parent's other children.
  if (Parent() && !measuringFrame) {
    Parent()->HandleNeeded();
    if (handle_) return;
  }
  CreateWnd();
  // The client area is known now: lay the children out in it.
  Realign();
  // The children's windows follow, in z-order.
  for (TControl* c : controls_)
    if (auto* w = Cast<TWinControl>(c); w && w->DesignVisible()) w->HandleNeeded();
  UpdateShowing();
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  SetControlState(ControlState() + TControlState{csDestroyingHandle});
  for (TControl* c : controls_)
    if (auto* w = Cast<TWinControl>(c)) w->DestroyHandle();
  const win::HWND hwnd = handle_;
  win::DestroyWindow(hwnd);
  handle_ = 0;
  SetControlState(ControlState() - TControlState{csDestroyingHandle});
}

void TWinControl::RecreateWnd() {
  if (!handle_) return;
  DestroyHandle();
  CreateHandle();
}

void TWinControl::SetParentWindow(win::HWND value) {
  if (Parent() || parentWindow_ == value) return;
  if (handle_ && parentWindow_ && value) {
    parentWindow_ = value;
    win::SetParent(handle_, value);
    return;
  }
  const bool had = handle_ != 0;
  DestroyHandle();
  parentWindow_ = value;
  if (had) CreateHandle();
}

void TWinControl::UpdateShowing() {
  if (!handle_) return;
  // A form decides for itself when its window shows, and a designed one always does; a child shows with its
  // parent.
  const bool show = Parent() ? DesignVisible() && Parent()->HandleAllocated() : DesignVisible();
  win::ShowWindow(handle_, show ? win::SW_SHOWNA : win::SW_HIDE);
}

void TWinControl::Loaded() {
  Inherited::Loaded();
  Realign();
}

void TWinControl::InsertControl(TControl* control) {
  control->parent_ = this;
  // Windowless children stay behind the windowed ones.
  if (control->windowed_) {
    controls_.push_back(control);
    tabList_.push_back(static_cast<TWinControl*>(control));
  } else {
    if (!firstWindowedKnown_) {
      firstWindowed_ = static_cast<size_t>(
          std::find_if(controls_.begin(), controls_.end(), [](const TControl* c) { return c->windowed_; }) -
          controls_.begin());
      firstWindowedKnown_ = true;
    }
    controls_.insert(controls_.begin() + static_cast<ptrdiff_t>(firstWindowed_++), control);
  }
  if (control->Align() != alNone) ++alignedChildren_;
  ChildChanged(control);
  if (control->ParentFont()) control->Perform(CM_PARENTFONTCHANGED);
  if (control->ParentColor()) control->Perform(CM_PARENTCOLORCHANGED);
  if (control->ParentShowHint()) control->Perform(CM_PARENTSHOWHINTCHANGED);
  if (auto* w = Cast<TWinControl>(control); w && handle_ && w->DesignVisible()) w->HandleNeeded();
  control->Invalidate();
  Perform(CM_CONTROLCHANGE, reinterpret_cast<win::WPARAM>(control), 1);
  Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  if (control->parent_ != this) return;
  control->Invalidate();
  Perform(CM_CONTROLCHANGE, reinterpret_cast<win::WPARAM>(control), 0);
  if (auto* w = Cast<TWinControl>(control)) {
    w->DestroyHandle();
    std::erase(tabList_, w);
  }
  if (captureControl_ == control) {
    // A child freed while it held the mouse gives the mouse back.
    captureControl_ = nullptr;
    if (handle_ && win::GetCapture() == handle_) win::ReleaseCapture();
  }
  if (mouseControl_ == control) mouseControl_ = nullptr;
  ChildChanging(control);
  std::erase(controls_, control);
  firstWindowedKnown_ = false;
  if (control->Align() != alNone) --alignedChildren_;
  control->parent_ = nullptr;
  Realign();
}

TControl* TWinControl::ControlAtPos(TPoint point, bool allowDisabled) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->windowed_ || !c->DesignVisible() || (!allowDisabled && !c->Enabled())) continue;
    const TRect bounds = c->BoundsRect();
    if (win::PtInRect(&bounds, point)) {
      const TPoint local{point.X - c->Left(), point.Y - c->Top()};
      if (c->Perform(CM_HITTEST, 0, win::MAKELPARAM(static_cast<win::WORD>(local.X), static_cast<win::WORD>(local.Y))))
        return c;
    }
  }
  return nullptr;
}

void TWinControl::Broadcast(TMessage& message) {
  for (size_t i = 0; i < controls_.size(); ++i) {
    controls_[i]->WindowProc(message);
    if (message.Result) return;
  }
}

void TWinControl::ScrollBy(int deltaX, int deltaY) {
  if (deltaX == 0 && deltaY == 0) return;
  ChildChanging(nullptr);
  // A child without a window of its own has only its fields to move; the window system moves the others.
  for (TControl* c : controls_) {
    auto* w = Cast<TWinControl>(c);
    if (w && handle_ && w->handle_) continue;
    c->left_ += deltaX;
    c->top_ += deltaY;
  }
  if (handle_)
    win::ScrollWindowEx(handle_, deltaX, deltaY, nullptr, nullptr, 0, nullptr,
                        win::SW_INVALIDATE | win::SW_ERASE | win::SW_SCROLLCHILDREN);
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  std::erase(list, this);
  value = std::clamp(value, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + value, this);
}

bool TWinControl::CanFocus() const {
  for (const TWinControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const { return handle_ && win::GetFocus() == handle_; }

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  win::SetFocus(Handle());
}

namespace {

bool TakesPartInTabOrder(win::HWND hwnd) {
  return (win::GetWindowLongPtr(hwnd, win::GWL_EXSTYLE) & win::WS_EX_CONTROLPARENT) != 0;
}

}  // namespace

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
  // All windowed descendants in tab order, depth first; after a control's own, the controls of windows put
  // inside it that take part in its tab order (WS_EX_CONTROLPARENT), such as a form held in a dialog.
  std::vector<TWinControl*> order;
  std::function<void(const TWinControl*)> collect;
  std::function<void(win::HWND)> hosted = [&](win::HWND window) {
    for (win::HWND child = win::GetWindow(window, win::GW_CHILD); child;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
      if (!TakesPartInTabOrder(child)) continue;
      TWinControl* control = FromHandle(child);
      if (!control) {
        hosted(child);  // a window of another kind that holds such controls
      } else if (!control->Parent()) {
        order.push_back(control);
        collect(control);
      }
    }
  };
  collect = [&](const TWinControl* parent) {
    for (TWinControl* w : parent->tabList_) {
      order.push_back(w);
      collect(w);
    }
    if (parent->handle_) hosted(parent->handle_);
  };
  collect(this);
  if (order.empty()) return nullptr;
  auto at = std::find(order.begin(), order.end(), current);
  const auto n = static_cast<ptrdiff_t>(order.size());
  ptrdiff_t i = at == order.end() ? (forward ? -1 : n) : at - order.begin();
  for (ptrdiff_t step = 0; step < n; ++step) {
    i = forward ? (i + 1) % n : (i - 1 + n) % n;
    TWinControl* w = order[static_cast<size_t>(i)];
    if (w != current && w->CanFocus() && (!checkTabStop || w->TabStop())) return w;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) next->SetFocus();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  const bool changed =
      left != Left() || top != Top() || std::max(0, width) != Width() || std::max(0, height) != Height();
  const bool resized = std::max(0, width) != Width() || std::max(0, height) != Height();
  Inherited::SetBounds(left, top, width, height);
  if (changed && handle_)
    win::SetWindowPos(handle_, 0, Left(), Top(), Width(), Height(), win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  // The window's WM_SIZE finds the fields already new: the children are laid out in the new size here.
  if (resized) Realign();
}

void TWinControl::SetCtl3D(bool value) {
  parentCtl3D_ = false;
  ChangeCtl3D(value);
}

void TWinControl::ChangeCtl3D(bool value) {
  if (value == ctl3D_) return;
  ctl3D_ = value;
  Weak<TWinControl> self(this);
  Perform(CM_CTL3DCHANGED);
  if (!self) return;
  TMessage message{CM_PARENTCTL3DCHANGED, 0, 0, 0};
  Broadcast(message);
}

void TWinControl::SetParentCtl3D(bool value) {
  if (value == parentCtl3D_) return;
  parentCtl3D_ = value;
  if (value && Parent()) ChangeCtl3D(Parent()->Ctl3D());
}

TRect TWinControl::ClientRect() const {
  if (handle_) {
    win::RECT r;
    win::GetClientRect(handle_, &r);
    return r;
  }
  // Without a window yet: the bounds less the frame that the window will get.
  TCreateParams params;
  {
    Restore measuring(measuringFrame, true);
    const_cast<TWinControl*>(this)->CreateParams(params);
  }
  win::RECT frame{0, 0, 0, 0};
  win::AdjustWindowRectEx(&frame, params.Style, win::FALSE, params.ExStyle);
  return Rect(0, 0, std::max(0, Width() - frame.Width()), std::max(0, Height() - frame.Height()));
}

void TWinControl::Invalidate() {
  if (handle_) win::InvalidateRect(handle_, nullptr, !ControlStyle().Contains(csOpaque));
}

void TWinControl::Update() {
  if (handle_) win::UpdateWindow(handle_);
}

void TWinControl::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  if (handle_ && !(parent && parent->HandleAllocated())) DestroyHandle();
  Inherited::SetParent(parent);
  if (handle_ && parent) win::SetParent(handle_, parent->Handle());
  if (parent && parentCtl3D_) ChangeCtl3D(parent->Ctl3D());
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TControl* c : controls_)
    if (c->Owner() == root) proc(c);
}

void TWinControl::SetChildOrder(TComponent* child, int order) {
  auto* c = Cast<TControl>(child);
  if (!c || c->Parent() != this) return;
  std::erase(controls_, c);
  order = std::clamp(order, 0, static_cast<int>(controls_.size()));
  controls_.insert(controls_.begin() + order, c);
  firstWindowedKnown_ = false;
}

void TWinControl::EnableAlign() {
  if (alignLevel_ > 0 && --alignLevel_ == 0) Realign();
}

void TWinControl::Realign() {
  if (alignLevel_ > 0 || realigning_ || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying))
    return;
  Restore busy(realigning_, true);
  AlignChildren();
}

void TWinControl::AlignChildren() {
  TRect rect = Inherited::ClientRect();
  if (handle_) rect = ClientRect();
  AlignControls(nullptr, rect);
}

void TWinControl::AlignControls(TControl*, TRect& rect) {
  // Most parents align no child: nothing to do then, not five passes at every child added.
  if (alignedChildren_ == 0) return;
  // Top, bottom, left and right take their strips from the outside in, in child order; client fills the rest.
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : controls_) {
      if (c->Align() != pass || !c->DesignVisible()) continue;
      switch (pass) {
        case alTop:
          c->SetBounds(rect.Left, rect.Top, rect.Width(), c->Height());
          rect.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(rect.Left, rect.Bottom - c->Height(), rect.Width(), c->Height());
          rect.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(rect.Left, rect.Top, c->Width(), rect.Height());
          rect.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(rect.Right - c->Width(), rect.Top, c->Width(), rect.Height());
          rect.Right -= c->Width();
          break;
        default:
          c->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
      }
    }
  }
}

TCaption TWinControl::GetText() const {
  if (!handle_) return Inherited::GetText();
  return TCaption(win::GetWindowText(handle_));
}

void TWinControl::SetText(const TCaption& value) {
  if (GetText() == value) return;
  Inherited::SetText(value);  // the stored text, then the window's
  if (handle_) win::SetWindowText(handle_, value.c_str());
}

TWinControl* TWinControl::TopParent() {
  TWinControl* top = this;
  while (top->Parent()) top = top->Parent();
  return top;
}

TWinControl* TWinControl::DialogParent() {
  TWinControl* top = TopParent();
  // A control held in another's window that takes part in its tab order answers to that one's keys.
  while (!top->Parent() && top->parentWindow_ && top->handle_ && TakesPartInTabOrder(top->handle_)) {
    win::HWND outer = win::GetParent(top->handle_);
    while (outer && !FromHandle(outer)) outer = win::GetParent(outer);
    if (!outer) break;
    top = FromHandle(outer);
    while (top->Parent()) top = top->Parent();
  }
  return top;
}

bool TWinControl::DialogKey(uint16_t key) {
  // Keys that move or act in the form, unless the control asks for them itself.
  const win::LRESULT wants = GetDialogCode();
  switch (key) {
    case win::VK_TAB:
      // Wanting all keys takes Enter and Esc, not Tab: a multi-line edit still lets Tab move on.
      if (wants & win::DLGC_WANTTAB) return false;
      break;
    case win::VK_LEFT:
    case win::VK_RIGHT:
    case win::VK_UP:
    case win::VK_DOWN:
      if (wants & win::DLGC_WANTARROWS) return false;
      break;
    case win::VK_RETURN:
    case win::VK_ESCAPE:
    case win::VK_EXECUTE:
    case win::VK_CANCEL:
      if (wants & win::DLGC_WANTALLKEYS) return false;
      break;
    case win::VK_F4:
    case win::VK_F6:
      // Ctrl with them closes and goes round the windows of a frame form.
      if (!KeyboardShiftState().Contains(ssCtrl)) return false;
      break;
    default:
      return false;
  }
  TWinControl* top = DialogParent();
  if (top->Perform(CM_DIALOGKEY, key, 0)) return true;
  if (key == win::VK_TAB) {
    top->SelectNext(this, !KeyboardShiftState().Contains(ssShift), true);
    return true;
  }
  // The arrows go round the radio buttons of a group, the enabled and visible ones of the same parent, tab stops
  // or not; a radio button is checked as it takes the focus.
  const bool arrow = key == win::VK_LEFT || key == win::VK_RIGHT || key == win::VK_UP || key == win::VK_DOWN;
  if (arrow && (wants & win::DLGC_RADIOBUTTON) && !KeyboardShiftState().Contains(ssAlt)) {
    if (TWinControl* next = NextOfGroup(key == win::VK_RIGHT || key == win::VK_DOWN)) next->SetFocus();
    return true;
  }
  return false;
}

TWinControl* TWinControl::NextOfGroup(bool forward) {
  TWinControl* parent = Parent();
  if (!parent) return nullptr;
  const std::vector<TWinControl*>& order = parent->tabList_;
  const auto at = std::find(order.begin(), order.end(), this);
  if (at == order.end()) return nullptr;
  const auto n = static_cast<ptrdiff_t>(order.size());
  ptrdiff_t i = at - order.begin();
  for (ptrdiff_t step = 1; step < n; ++step) {
    TWinControl* w = order[static_cast<size_t>(forward ? (i + step) % n : (i - step + n) % n)];
    if (w->CanFocus() && (w->GetDialogCode() & win::DLGC_RADIOBUTTON)) return w;
  }
  return nullptr;
}

}  // namespace zyk
