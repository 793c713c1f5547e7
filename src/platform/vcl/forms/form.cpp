/*
 * Turns a scrolling control into a top-level, embedded or MDI window and carries it from layout to
 * release. Create sets defaults and reads the registered layout, Loaded scales the result, and
 * Show makes sure of a window and displays it. Messages enter through Dispatch, which raises
 * events and keeps windowState_ and the active control in step with the window before the
 * inherited handling runs. Closing goes through CloseQuery and DoClose, either in Close or in the
 * loop of ShowModal. MDI children reach their frame through the application's main form, whose
 * clientHandle_ is the window that holds them.
 */
#include <zyk/platform/vcl/forms/form.h>

#include <map>
#include <mutex>
#include <utility>

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/text_compare.h>
#include <zyk/platform/user/controls/mdi.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/detail/form_layouts.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

namespace {
// Posted by Release and answered in Dispatch with Free.
constexpr win::UINT kReleaseMessage = CM_RELEASE;
/// The window menu's entries for the MDI children have the commands from here on.
constexpr win::UINT kFirstMdiChildCommand = 0xFF00;
}  // namespace

void TForm::Anchor() {}

ZYK_CLASS_DEFINITION(TForm)
void TForm::Describe(ClassBuilder<TForm>& c) {
  c.Publish({"Align",      "AutoScroll", "Caption",    "Color",         "Font",        "HorzScrollBar",
             "ParentFont", "Hint",       "ShowHint",   "VertScrollBar", "Visible",     "Enabled",
             "Cursor",     "OnClick",    "OnDblClick", "OnMouseDown",   "OnMouseMove", "OnMouseUp",
             "OnResize",   "OnKeyDown",  "OnKeyPress", "OnKeyUp"});
  // Matches the SetVisible(false) in CreateNew.
  c.Redeclare("Visible").Default(false);
  c.Redeclare("Color").Default(clBtnFace).Stored(true);
}

ZYK_CLASS_DEFINITION(TCustomForm)
void TCustomForm::Describe(ClassBuilder<TCustomForm>& c) {
  // The defaults here have to agree with the field initialisers of the class: a property that a
  // layout leaves out stays at the initial value.
  c.Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable);
  c.Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
      .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
  c.Property("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(fsNormal);
  c.Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
  c.Property("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState).Default(wsNormal);
  c.Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
  c.Property("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch)
      .Default(kScreenPixelsPerInch);
  c.Property("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled).Default(true);
  c.Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
  c.Property("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
  c.Property("WindowMenu", &TCustomForm::WindowMenu, &TCustomForm::SetWindowMenu);
  c.Property("OnCreate", &TCustomForm::OnCreate);
  c.Property("OnDestroy", &TCustomForm::OnDestroy);
  c.Property("OnShow", &TCustomForm::OnShow);
  c.Property("OnHide", &TCustomForm::OnHide);
  c.Property("OnActivate", &TCustomForm::OnActivate);
  c.Property("OnDeactivate", &TCustomForm::OnDeactivate);
  c.Property("OnPaint", &TCustomForm::OnPaint);
  c.Property("OnClose", &TCustomForm::OnClose);
  c.Property("OnCloseQuery", &TCustomForm::OnCloseQuery);
  // Published on TForm; the layout of any form reads them.
  c.Publish({"BorderStyle",   "BorderIcons", "FormStyle",     "Position", "WindowState", "KeyPreview",
             "PixelsPerInch", "Scaled",      "ActiveControl", "Menu",     "WindowMenu",  "PopupMenu",
             "OnCreate",      "OnDestroy",   "OnShow",        "OnHide",   "OnActivate",  "OnDeactivate",
             "OnPaint",       "OnClose",     "OnCloseQuery"});
}

// Reads no layout; Create adds that step. The values set here are the starting point that a layout
// then overrides, so they have to come before ReadLayout.
void TCustomForm::CreateNew(TComponent* owner) {
  TScrollingWinControl::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentColor(false);
  SetParentFont(false);
  SetBounds(0, 0, 320, 240);
  canvas_ = MakeOwned<TControlCanvas>(this);
  // Screen keeps plain pointers to the forms, which is why Destroy has to take this one out again.
  // ShowModal walks the same list to find the windows to disable.
  if (Screen) Screen->forms_.push_back(this);
}

void TCustomForm::Create(TComponent* owner) {
  CreateNew(owner);
  ReadLayout();
}

void TCustomForm::ReadLayout() { detail::ReadRegisteredLayout(*this, TCustomForm::StaticClass()); }

// The layout has been read by now, so a handler that it names for OnCreate is already linked.
void TCustomForm::AfterConstruction() {
  Inherited::AfterConstruction();
  OnCreate(this);
}

// OnDestroy comes first, while the form is still whole. The designer pointer is cleared before the
// designer is told, so that later removals no longer reach it through Notification. Screen and
// Application drop their pointers before the inherited teardown starts.
void TCustomForm::Destroy() {
  if (!ComponentState().Contains(csDestroying)) Destroying();
  OnDestroy(this);
  if (IDesignerHook* designer = std::exchange(designer_, nullptr)) designer->Notification(this, opRemove);
  if (Screen) std::erase(Screen->forms_, this);
  if (Application && Application->mainForm_ == this) Application->mainForm_ = nullptr;
  Inherited::Destroy();
  // Last, because PaintWindow uses the canvas without a check and the inherited teardown may still
  // run code of this form.
  canvas_.Reset();
}

// Clears the plain pointers to a component that is going away. The setters and NoteActiveControl
// call FreeNotification on what they store, so that the news also comes for components that
// another owner holds.
void TCustomForm::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == menu_) menu_ = nullptr;
  if (operation == opRemove && component == windowMenu_) windowMenu_ = nullptr;
  if (operation == opRemove && component == activeControl_) activeControl_ = nullptr;
  if (designer_) designer_->Notification(component, operation);
}

void TCustomForm::ValidateRename(TComponent* component, const std::string& current, const std::string& next) {
  Inherited::ValidateRename(component, current, next);
  if (designer_) designer_->ValidateRename(component, current, next);
}

// Records just the windows that it disables itself, so nested runs undo in layers: a window that
// an outer run had disabled is not in the inner list and stays disabled when that list is enabled
// again. Hidden windows are skipped and keep their state.
TTaskWindowList DisableTaskWindows(win::HWND active) {
  struct Walk {
    win::HWND active;
    TTaskWindowList list;
  } walk{active, {}};
  win::EnumThreadWindows(
      win::GetCurrentThreadId(),
      [](win::HWND hwnd, win::LPARAM p) -> win::BOOL {
        auto& w = *reinterpret_cast<Walk*>(p);
        if (hwnd != w.active && win::IsWindowVisible(hwnd) && win::IsWindowEnabled(hwnd)) {
          win::EnableWindow(hwnd, win::FALSE);
          w.list.push_back(hwnd);
        }
        // Keeps the enumeration going; a zero would end it at this window.
        return win::TRUE;
      },
      reinterpret_cast<win::LPARAM>(&walk));
  return walk.list;
}

void EnableTaskWindows(const TTaskWindowList& windows) {
  // A window may have been destroyed during the run, so its handle is checked before use.
  for (win::HWND hwnd : windows)
    if (win::IsWindow(hwnd)) win::EnableWindow(hwnd, win::TRUE);
}

// Climbs to the outermost parent, so a control on an embedded form yields the form around that
// one, not the embedded form itself.
TCustomForm* GetParentForm(TControl* control) {
  if (!control) return nullptr;
  while (control->Parent()) control = control->Parent();
  return Cast<TCustomForm>(control);
}

void SelectFirst(TWinControl& control) {
  TCustomForm* form = GetParentForm(&control);
  if (!form) return;
  TWinControl* first = control.FindNextControl(nullptr, true, true);
  if (!first) first = control.FindNextControl(nullptr, true, false);
  if (first) form->SetActiveControl(first);
}

// The kind of window is decided in this order: an MDI child without a parent, an embedded form, a
// top-level form. The first two return early, so the switch and the topmost bit below apply to
// top-level forms alone.
void TCustomForm::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (formStyle_ == fsMDIChild && !Parent()) {
    // A window inside the frame form's client window, with a frame and caption of its own.
    params.WndParent = MdiFrameClient();
    if (!params.WndParent) throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
    params.Style = win::WS_CHILD | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN | win::WS_CAPTION | win::WS_SYSMENU;
    if (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin) params.Style |= win::WS_THICKFRAME;
    if (borderIcons_.Contains(biMinimize)) params.Style |= win::WS_MINIMIZEBOX;
    if (borderIcons_.Contains(biMaximize)) params.Style |= win::WS_MAXIMIZEBOX;
    params.ExStyle |= win::WS_EX_MDICHILD;
    return;
  }
  if (Parent() || ParentWindow()) {
    // An embedded form is a frameless child of its parent.
    params.Style = win::WS_CHILD | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN;
    return;
  }
  params.WndParent = 0;
  params.Style = win::WS_CLIPCHILDREN;
  switch (borderStyle_) {
    case bsNone:
      params.Style |= win::WS_POPUP;
      break;
    case bsSingle:
    case bsToolWindow:
      params.Style |= win::WS_CAPTION | win::WS_BORDER;
      break;
    case bsDialog:
      params.Style |= win::WS_POPUP | win::WS_CAPTION | win::WS_DLGFRAME;
      params.ExStyle |= win::WS_EX_DLGMODALFRAME;
      break;
    // bsSizeable and bsSizeToolWin land here; the second gets its small caption from the extended
    // style below.
    default:
      params.Style |= win::WS_CAPTION | win::WS_THICKFRAME;
  }
  if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin) params.ExStyle |= win::WS_EX_TOOLWINDOW;
  // Windows shows the minimise and maximise boxes only along with a system menu, so they are added
  // inside this branch. A bsSizeable form with biMinimize alone gets no box; with biSystemMenu and
  // biMinimize it gets WS_SYSMENU and WS_MINIMIZEBOX.
  if (borderStyle_ != bsNone && borderIcons_.Contains(biSystemMenu)) {
    params.Style |= win::WS_SYSMENU;
    if (borderStyle_ != bsDialog && borderStyle_ != bsToolWindow && borderStyle_ != bsSizeToolWin) {
      if (borderIcons_.Contains(biMinimize)) params.Style |= win::WS_MINIMIZEBOX;
      if (borderIcons_.Contains(biMaximize)) params.Style |= win::WS_MAXIMIZEBOX;
    }
  }
  if (formStyle_ == fsStayOnTop) params.ExStyle |= win::WS_EX_TOPMOST;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  // CreateParams reads the border style when a window is made, so the change takes effect through
  // a new window.
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (value == borderIcons_) return;
  borderIcons_ = value;
  RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  if (value == formStyle_) return;
  // True when the form enters or leaves an MDI style, since the old and the new value both count.
  // Going from fsMDIForm to fsNormal rebuilds an existing window, whereas fsNormal to fsStayOnTop
  // just changes its place in the Z-order below.
  const bool mdi = value == fsMDIChild || value == fsMDIForm || formStyle_ == fsMDIChild || formStyle_ == fsMDIForm;
  formStyle_ = value;
  if (mdi) {
    // The window is of another kind now.
    if (HandleAllocated()) RecreateWnd();
    // MDI children show from the start.
    if (value == fsMDIChild && !ComponentState().Contains(csLoading) && !ComponentState().Contains(csDesigning)) Show();
    return;
  }
  if (HandleAllocated())
    win::SetWindowPos(Handle(), value == fsStayOnTop ? win::HWND_TOPMOST : win::HWND_NOTOPMOST, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

// Without a visible window the state is only stored, and Show applies it later.
void TCustomForm::SetWindowState(TWindowState value) {
  if (value == windowState_) return;
  windowState_ = value;
  if (formStyle_ == fsMDIChild && HandleAllocated() && Visible()) {
    const win::HWND client = win::GetParent(Handle());
    if (value == wsMinimized) {
      // MDI has messages to maximise and to restore a child but none to minimise it, hence the
      // system command.
      win::SendMessage(Handle(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
    } else {
      win::SendMessage(client, value == wsMaximized ? win::WM_MDIMAXIMIZE : win::WM_MDIRESTORE,
                       static_cast<win::WPARAM>(Handle()), 0);
    }
    return;
  }
  if (HandleAllocated() && Visible()) {
    // Indexed by the state, so the entries must keep the order of TWindowState: wsNormal,
    // wsMinimized, wsMaximized.
    static constexpr int kShow[] = {win::SW_RESTORE, win::SW_MINIMIZE, win::SW_MAXIMIZE};
    win::ShowWindow(Handle(), kShow[value]);
  }
}

// On a hidden form the control is just remembered, and FocusActiveControl gives it the focus once
// the form is shown.
void TCustomForm::SetActiveControl(TWinControl* value) {
  if (value == activeControl_) return;
  NoteActiveControl(value);
  if (value && Visible() && HandleAllocated() && value->CanFocus()) value->SetFocus();
}

void TCustomForm::NoteActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  activeControl_ = control;
  if (control) control->FreeNotification(this);
}

// A remembered control that can take the focus wins over the search. When the search finds
// nothing, activeControl_ keeps its old value and the second check stops it from being focused.
void TCustomForm::FocusActiveControl() {
  if (!activeControl_ || !activeControl_->CanFocus())
    if (TWinControl* first = FindNextControl(nullptr, true, true)) NoteActiveControl(first);
  if (activeControl_ && activeControl_->CanFocus()) activeControl_->SetFocus();
}

// Runs once in the form's life, so a form that is hidden and shown again stays where the user
// moved it. On a screen of 1024 by 768, which is also the fallback without a Screen, a centred
// form of 320 by 240 goes to 352, 264. Positions not listed here leave the bounds alone.
void TCustomForm::PlaceOnScreen() {
  if (placed_) return;
  placed_ = true;
  if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter ||
      position_ == poOwnerFormCenter) {
    const int w = Screen ? Screen->Width() : 1024, h = Screen ? Screen->Height() : 768;
    SetBounds((w - Width()) / 2, (h - Height()) / 2, Width(), Height());
  }
}

// An MDI child is activated or maximised through its client window, an embedded form just becomes
// visible in its parent, and a top-level form is placed, shown and given the focus.
void TCustomForm::Show() {
  if (formStyle_ == fsMDIChild && !Parent()) {
    SetVisible(true);
    HandleNeeded();
    win::ShowWindow(Handle(), windowState_ == wsMinimized ? win::SW_SHOWMINIMIZED : win::SW_SHOW);
    const win::HWND client = win::GetParent(Handle());
    win::SendMessage(client, windowState_ == wsMaximized ? win::WM_MDIMAXIMIZE : win::WM_MDIACTIVATE,
                     static_cast<win::WPARAM>(Handle()), 0);
    return;
  }
  if (Parent() || ParentWindow()) {
    SetVisible(true);
    return;
  }
  // Before the form becomes visible, so that it does not appear at its old place first.
  PlaceOnScreen();
  SetVisible(true);
  HandleNeeded();
  win::ShowWindow(Handle(), windowState_ == wsMaximized   ? win::SW_SHOWMAXIMIZED
                            : windowState_ == wsMinimized ? win::SW_SHOWMINIMIZED
                                                          : win::SW_SHOWNORMAL);
  win::SetForegroundWindow(Handle());
  FocusActiveControl();
}

// Runs a message loop of its own until a result is set and CloseQuery agrees, the application
// terminates, or a handler frees the form. A freed form gives mrCancel with no member touched; a
// termination with no result set gives mrCancel after the form is closed and hidden.
TModalResult TCustomForm::ShowModal() {
  if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  // A window that holds the mouse (a press that opened this form) lets it go, so that this form takes the clicks.
  if (const win::HWND capture = win::GetCapture()) {
    win::SendMessage(capture, win::WM_CANCELMODE, 0, 0);
    if (win::GetCapture() == capture) win::ReleaseCapture();
  }
  Weak<TCustomForm> self(this);
  modal_ = true;
  // Reset before the loop, or the result of an earlier run would end this one at its first
  // message.
  modalResult_ = mrNone;
  if (Application) ++Application->modalLevel_;
  // The keys go back where they went before, once the other windows take input again.
  const win::HWND focusBefore = win::GetFocus();
  // Other top-level windows take no input while this one runs.
  std::vector<win::HWND> disabled;
  // As in DisableTaskWindows, a form already disabled by an outer run is not recorded, so the end
  // of this run does not enable it too early.
  if (Screen)
    for (TCustomForm* f : Screen->forms_)
      // A form that lies inside this one's window (put there as a part of it) stays usable.
      if (f != this && f->HandleAllocated() && f->Visible() && win::IsWindowEnabled(f->Handle()) &&
          !(HandleAllocated() && win::IsChild(Handle(), f->Handle()))) {
        win::EnableWindow(f->Handle(), win::FALSE);
        disabled.push_back(f->Handle());
      }
  auto finish = [&] {
    for (win::HWND h : disabled)
      if (win::IsWindow(h)) win::EnableWindow(h, win::TRUE);
    if (Application) --Application->modalLevel_;
    if (focusBefore && win::IsWindow(focusBefore) && win::IsWindowVisible(focusBefore)) {
      win::SetActiveWindow(win::GetAncestor(focusBefore, win::GA_ROOT));
      win::SetFocus(focusBefore);
    }
  };
  // The form may be freed by a handler in the loop: nothing of it is touched then.
  ScopeExit finished([&] {
    // Runs on every way out, exceptions included, so the other windows do not stay disabled.
    finish();
    if (self) modal_ = false;
  });
  Show();
  while (self && Application && !Application->Terminated()) {
    Application->HandleMessage();
    // A handler run by HandleMessage may have freed the form, so its existence is tested before
    // its result is read.
    if (!self || modalResult_ == mrNone) continue;
    // A result ends the loop only when the form may close.
    if (CloseQuery()) break;
    // Closing was refused, so the result is dropped; left set, it would raise OnCloseQuery again
    // after each further message.
    modalResult_ = mrNone;
  }
  if (!self) return mrCancel;
  // Copied before DoClose and Hide, whose handlers could still change the member.
  const TModalResult result = modalResult_ != mrNone ? modalResult_ : mrCancel;
  TCloseAction action = caHide;
  DoClose(action);
  Hide();
  modal_ = false;
  return result;
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) { OnClose(this, action); }

void TCustomForm::Close() {
  // The loop in ShowModal does the closing: it sees the result, asks CloseQuery and hides the
  // form. Asking here as well would raise OnCloseQuery twice.
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  // An MDI child is only minimised, or stays, unless OnClose frees it.
  TCloseAction action = formStyle_ != fsMDIChild ? caHide : borderIcons_.Contains(biMinimize) ? caMinimize : caNone;
  // The main form's closing ends the application.
  const bool mainForm = Application && Application->MainForm() == this;
  if (mainForm) action = caFree;
  Weak<TCustomForm> self(this);
  DoClose(action);
  // OnClose may have freed the form, and then there is nothing left for the action to work on.
  if (!self) return;
  switch (action) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      SetWindowState(wsMinimized);
      break;
    case caFree:
      if (mainForm) Application->Terminate();
      // Released rather than freed at once, since Close may be running inside this form's own
      // message handling, as it does for WM_CLOSE.
      Release();
      break;
    case caNone:
      break;
  }
}

namespace {

/// Places, sizes and font heights times m / d, the children's first.
void ScaleChildren(TWinControl& parent, int m, int d) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl& c = *parent.Controls(i);
    if (auto* w = Cast<TWinControl>(&c)) ScaleChildren(*w, m, d);
    // Places are relative to the parent, so each level is scaled once by the same factor. MulDiv
    // rounds to the nearest whole number: with m 96 and d 120, a left of 33 gives 26.4 and becomes
    // 26.
    c.SetBounds(win::MulDiv(c.Left(), m, d), win::MulDiv(c.Top(), m, d), win::MulDiv(c.Width(), m, d),
                win::MulDiv(c.Height(), m, d));
    // A control with ParentFont takes its font from the parent, which is scaled on its own;
    // scaling it here too would apply the factor twice.
    if (!c.ParentFont()) c.Font().SetHeight(win::MulDiv(c.Font().Height(), m, d));
  }
}

}  // namespace

void TCustomForm::Loaded() {
  Inherited::Loaded();
  if (scaled_ && pixelsPerInch_ != kScreenPixelsPerInch && !ComponentState().Contains(csDesigning)) {
    const int m = kScreenPixelsPerInch, d = pixelsPerInch_;
    // Taken before anything is changed. The client size is the target because the caption and
    // borders do not scale with the layout. With a layout made at 120 and a screen of 96, a client
    // area of 600 by 400 becomes 480 by 320.
    const int width = win::MulDiv(ClientWidth(), m, d), height = win::MulDiv(ClientHeight(), m, d);
    // Alignment waits while the bounds are rewritten one by one; otherwise aligned controls could
    // be laid out against a parent not yet scaled, and then be scaled again from there.
    DisableAlign();
    ScaleChildren(*this, m, d);
    Font().SetHeight(win::MulDiv(Font().Height(), m, d));
    SetClientSize(width, height);
    EnableAlign();
    // Marks the form as scaled, so that a further pass through Loaded would not scale it again.
    pixelsPerInch_ = kScreenPixelsPerInch;
  }
  // SetFormStyle leaves the showing to this point while a layout is loading. It comes after the
  // scaling, so that the child first appears at its final size.
  if (formStyle_ == fsMDIChild && !ComponentState().Contains(csDesigning)) Show();
}

win::HWND TCustomForm::MdiFrameClient() {
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  if (!main || main->formStyle_ != fsMDIForm) return 0;
  // The frame may have no window yet; making it runs CreateWnd, which sets clientHandle_.
  main->HandleNeeded();
  return main->clientHandle_;
}

void TCustomForm::CreateWnd() {
  // The application's window is there before the first form's: it hears of activation from the start.
  if (Application && !Parent()) Application->Handle();
  Inherited::CreateWnd();
  // Before the client window, which fills what the bar leaves. An MDI child's menu shows in its frame's bar.
  if (menu_ && formStyle_ != fsMDIChild) menu_->SetWindow(Handle());
  if (formStyle_ == fsMDIForm && !Parent()) {
    win::CLIENTCREATESTRUCT ccs;
    // With 0 the client lists its children in no menu until SetWindowMenu gives it one.
    ccs.hWindowMenu = windowMenu_ ? windowMenu_->Handle() : 0;
    ccs.idFirstChild = kFirstMdiChildCommand;
    const TRect r = ClientRect();
    clientHandle_ = win::CreateWindowEx(win::WS_EX_CLIENTEDGE, win::kMdiClientClass, nullptr,
                                        win::WS_CHILD | win::WS_CLIPCHILDREN | win::WS_VISIBLE, r.Left, r.Top,
                                        r.Width(), r.Height(), Handle(), 0, 0, &ccs);
  }
}

// Clearing the handle before the inherited call makes AlignControls, DefaultHandler and the MDI
// methods treat the frame as having no client while its window is destroyed.
void TCustomForm::DestroyHandle() {
  // The client window goes with the frame, and the children with it.
  clientHandle_ = 0;
  Inherited::DestroyHandle();
}

void TCustomForm::AlignControls(TControl* control, TRect& rect) {
  Inherited::AlignControls(control, rect);
  // The client window takes what the aligned controls leave.
  if (clientHandle_ && win::IsWindow(clientHandle_))
    win::SetWindowPos(clientHandle_, win::HWND_BOTTOM, rect.Left, rect.Top, rect.Width(), rect.Height(),
                      win::SWP_NOACTIVATE);
}

// MDI windows need their own default procedures in place of the usual one, as these carry out
// activation, maximising and the menu handling between frame and child. Until CreateWnd has made
// the client window, a frame's messages go the inherited way.
void TCustomForm::DefaultHandler(TMessage& message) {
  if (HandleAllocated() && formStyle_ == fsMDIChild && !Parent()) {
    message.Result = win::DefMDIChildProc(Handle(), message.Msg, message.WParam, message.LParam);
    return;
  }
  if (HandleAllocated() && clientHandle_) {
    message.Result = win::DefFrameProc(Handle(), clientHandle_, message.Msg, message.WParam, message.LParam);
    return;
  }
  Inherited::DefaultHandler(message);
}

std::vector<TCustomForm*> TCustomForm::MdiChildren() const {
  std::vector<TCustomForm*> out;
  if (!clientHandle_) return out;
  // GetWindow goes through the siblings from the top of the Z-order, so the child in front comes
  // first. Windows that belong to no MDI child form are left out.
  for (win::HWND h = win::GetWindow(clientHandle_, win::GW_CHILD); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
    if (auto* form = Cast<TCustomForm>(TWinControl::FromHandle(h)); form && form->formStyle_ == fsMDIChild)
      out.push_back(form);
  return out;
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
  if (!clientHandle_) return nullptr;
  const auto active = static_cast<win::HWND>(win::SendMessage(clientHandle_, win::WM_MDIGETACTIVE, 0, 0));
  return Cast<TCustomForm>(TWinControl::FromHandle(active));
}

void TCustomForm::Cascade() {
  if (clientHandle_) win::SendMessage(clientHandle_, win::WM_MDICASCADE, 0, 0);
}

void TCustomForm::Tile() {
  // Indexed by tileMode_, so the order follows TTileMode: tbHorizontal, then tbVertical.
  static constexpr win::UINT kHow[] = {win::MDITILE_HORIZONTAL, win::MDITILE_VERTICAL};
  if (clientHandle_) win::SendMessage(clientHandle_, win::WM_MDITILE, kHow[tileMode_], 0);
}

void TCustomForm::ArrangeIcons() {
  if (clientHandle_) win::SendMessage(clientHandle_, win::WM_MDIICONARRANGE, 0, 0);
}

// The 0 for the window means the child now active; the last argument gives the direction, 0 here
// and 1 in Previous.
void TCustomForm::Next() {
  if (clientHandle_) win::SendMessage(clientHandle_, win::WM_MDINEXT, 0, 0);
}

void TCustomForm::Previous() {
  if (clientHandle_) win::SendMessage(clientHandle_, win::WM_MDINEXT, 0, 1);
}

// Posting lets the handler that called this finish before the form goes. A form without a window
// has nothing to post to and is freed on the spot, so a caller must not touch the form afterwards.
void TCustomForm::Release() {
  if (HandleAllocated()) {
    win::PostMessage(Handle(), kReleaseMessage, 0, 0);
  } else {
    Free();
  }
}

void TCustomForm::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // The components without a parent first, then the controls.
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
  Inherited::GetChildren(proc, root);
}

void TCustomForm::PaintWindow(win::HDC dc) {
  canvas_->PaintOn(dc, [this] {
    // Assigned at each painting, so that a font change OnPaint made on the canvas does not carry
    // over to the next one.
    canvas_->Font().Assign(&Font());
    // A designed form shows the designer's grid in place of what the application paints.
    if (designer_ && ComponentState().Contains(csDesigning)) {
      designer_->PaintGrid();
    } else {
      OnPaint(this);
    }
  });
}

void TCustomForm::SetMenu(TMainMenu* value) {
  if (menu_ == value) return;
  if (formStyle_ == fsMDIChild) {
    // Shown by the frame while this child is active.
    const bool active =
        HandleAllocated() && win::GetParent(Handle()) &&
        win::SendMessage(win::GetParent(Handle()), win::WM_MDIGETACTIVE, 0, 0) == static_cast<win::LRESULT>(Handle());
    // The old menu is taken out while menu_ still points to it, because MergeIntoFrame works on
    // menu_; the new one goes in after the assignment for the same reason.
    if (active) MergeIntoFrame(false);
    menu_ = value;
    if (value) value->FreeNotification(this);
    if (active) MergeIntoFrame(true);
    return;
  }
  if (menu_) menu_->SetWindow(0);
  menu_ = value;
  if (value) {
    value->FreeNotification(this);
    if (HandleAllocated()) value->SetWindow(Handle());
  } else if (HandleAllocated()) {
    win::SetMenu(Handle(), 0);
  }
}

void TCustomForm::SetWindowMenu(TMenuItem* value) {
  if (windowMenu_ == value) return;
  if (windowMenu_) windowMenu_->keepsSubmenu_ = false;
  windowMenu_ = value;
  if (!value) return;
  value->FreeNotification(this);
  value->keepsSubmenu_ = true;
  if (clientHandle_) {
    // The item opens a submenu now, where the client lists the children.
    if (menu_) menu_->Items()->RebuildHandle();
    // The first 0 leaves the frame's menu bar as it is and replaces just the menu that lists the
    // children. The message does not redraw the bar, so DrawMenuBar follows.
    win::SendMessage(clientHandle_, win::WM_MDISETMENU, 0, static_cast<win::LPARAM>(value->Handle()));
    if (HandleAllocated()) win::DrawMenuBar(Handle());
  }
}

// Does nothing unless the application's main form is another form, is an MDI frame and has a menu
// of its own.
void TCustomForm::MergeIntoFrame(bool active) {
  TCustomForm* frame = Application ? Application->MainForm() : nullptr;
  if (!frame || frame == this || frame->formStyle_ != fsMDIForm || !frame->menu_) return;
  if (active)
    frame->menu_->Merge(menu_);
  else if (menu_)
    frame->menu_->Unmerge(menu_);
}

// The form's own menu is asked first, so it wins over the frame's on the same key. The call on the
// frame goes no further, since the frame is an fsMDIForm.
bool TCustomForm::IsShortCut(uint16_t key, TShiftState shift) {
  if (menu_ && menu_->IsShortCut(key, shift)) return true;
  // The keys of an MDI child's frame work while the focus is in the child.
  if (formStyle_ == fsMDIChild && !Parent())
    if (TCustomForm* frame = Application ? Application->MainForm() : nullptr;
        frame && frame != this && frame->formStyle_ == fsMDIForm)
      return frame->IsShortCut(key, shift);
  return false;
}

bool TCustomForm::MdiChildKey(TMessage& message) {
  // Ctrl+F6 or Ctrl+Tab go to the next MDI child (with Shift, the previous one); Ctrl+F4 closes this one.
  if (formStyle_ != fsMDIChild || Parent() || !HandleAllocated() || !KeyboardShiftState().Contains(ssCtrl))
    return false;
  const auto key = static_cast<uint16_t>(message.WParam);
  if (key == win::VK_F6 || key == win::VK_TAB) {
    win::SendMessage(win::GetParent(Handle()), win::WM_MDINEXT, static_cast<win::WPARAM>(Handle()),
                     KeyboardShiftState().Contains(ssShift) ? 1 : 0);
    message.Result = 1;
    return true;
  }
  if (key == win::VK_F4) {
    message.Result = 1;
    // OnClose may free the form, so nothing of it is read after this; the true result makes
    // Dispatch return at once.
    Close();
    return true;
  }
  return false;
}

// The message goes both to the child that loses the front, named in WParam, and to the one that
// gains it, named in LParam; comparing them with the own handle tells which side this form is on.
// When one child replaces another, the first raises OnDeactivate and leaves the menu alone, and
// the second merges its own before OnActivate.
void TCustomForm::MdiActivated(const TMessage& message) {
  // An MDI child comes to the front or goes behind another.
  if (static_cast<win::HWND>(message.LParam) == Handle()) {
    MergeIntoFrame(true);
    OnActivate(this);
    FocusActiveControl();
  } else if (static_cast<win::HWND>(message.WParam) == Handle()) {
    // The next child's menu takes the place of this one's; with none, the frame's own comes back.
    if (!message.LParam) MergeIntoFrame(false);
    if (!ComponentState().Contains(csDestroying)) OnDeactivate(this);
  }
}

// The control is noted without being focused, as it has the focus already. For a control on an
// embedded form, GetParentForm names the outer form, so that is the one to record it.
void TCustomForm::FocusChanged(const TMessage& message) {
  // A control of this form took the focus: it is the one to give it back to.
  if (auto* control = Cast<TWinControl>(reinterpret_cast<TControl*>(message.LParam));
      control && control != this && GetParentForm(control) == this)
    NoteActiveControl(control);
}

bool TCustomForm::ActivateMessage(TMessage& message) {
  if (win::LOWORD(message.WParam) == win::WA_INACTIVE) {
    OnDeactivate(this);
    // False sends the message on to the inherited handling in Dispatch.
    return false;
  }
  // The default handling focuses the window itself; the active control takes the focus from it after.
  Inherited::Dispatch(message);
  OnActivate(this);
  // The high word is nonzero while the window is minimised, and then no control is given the
  // focus.
  if (!win::HIWORD(message.WParam)) FocusActiveControl();
  // The inherited handling has already run above; a second pass from Dispatch would focus the
  // window itself again.
  return true;
}

// Other kinds of size message leave the state as it is.
void TCustomForm::FollowSizeState(win::WPARAM sizeType) {
  if (sizeType == win::SIZE_MAXIMIZED) windowState_ = wsMaximized;
  if (sizeType == win::SIZE_MINIMIZED) windowState_ = wsMinimized;
  if (sizeType == win::SIZE_RESTORED) windowState_ = wsNormal;
}

// A case that returns has dealt with the message whole; one that breaks goes on to the inherited
// handling after its own step.
void TCustomForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_COMMAND:
    case win::WM_INITMENUPOPUP:
    case win::WM_MENUSELECT:
    case win::WM_MEASUREITEM:
    case win::WM_DRAWITEM:
      if (menu_ && menu_->HandleMessage(message)) return;
      break;
    case win::WM_CLOSE:
      // Not passed on, because the default handling of WM_CLOSE would destroy the window even when
      // closing was refused.
      Close();
      return;
    case CM_DIALOGKEY:
      if (MdiChildKey(message)) return;
      break;
    case kReleaseMessage:
      // The object is gone after this, so the message must not reach the inherited call below.
      Free();
      return;
    case CM_FOCUSCHANGED:
      FocusChanged(message);
      break;
    case win::WM_SHOWWINDOW:
      if (message.WParam) {
        OnShow(this);
      } else {
        OnHide(this);
      }
      break;
    case win::WM_ACTIVATE:
      if (ActivateMessage(message)) return;
      break;
    case win::WM_SIZE:
      // The state follows the window, however it was changed; a window not yet shown (its first size) has none
      // to tell, and keeps the state that it is to show in.
      if (!Parent() && win::IsWindowVisible(Handle())) FollowSizeState(message.WParam);
      break;
    case win::WM_MDIACTIVATE:
      if (formStyle_ == fsMDIChild && HandleAllocated()) MdiActivated(message);
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
