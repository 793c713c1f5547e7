#include <zyk/platform/vcl/forms/form.h>

#include <map>
#include <mutex>

#include <zyk/platform/rtl/form_text.h>
#include <zyk/platform/rtl/text_compare.h>
#include <zyk/platform/user/input.h>
#include <zyk/platform/user/messages.h>
#include <zyk/platform/user/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {
std::mutex layoutLock;
std::map<std::string, std::string>& Layouts() {
  static std::map<std::string, std::string> layouts;
  return layouts;
}
constexpr win::UINT kReleaseMessage = CM_RELEASE;
}  // namespace

void RegisterFormLayout(std::string_view className, std::string layout) {
  std::lock_guard guard(layoutLock);
  Layouts()[AsciiUpper(className)] = std::move(layout);
}

void TScrollingWinControl::Describe(ClassBuilder<TScrollingWinControl>&) {}
void TForm::Describe(ClassBuilder<TForm>& c) {
  c.Publish({"Align", "Caption", "Color", "Font", "ParentFont", "Hint", "ShowHint", "Visible", "Enabled", "Cursor",
             "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnKeyDown", "OnKeyPress",
             "OnKeyUp"});
  c.Redeclare("Visible").Default(false);
  c.Redeclare("Color").Default(clBtnFace).Stored(true);
}

void TCustomForm::Describe(ClassBuilder<TCustomForm>& c) {
  c.Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable);
  c.Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
      .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
  c.Property("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(fsNormal);
  c.Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
  c.Property("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState).Default(wsNormal);
  c.Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
  c.Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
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
  c.Publish({"BorderStyle", "BorderIcons", "FormStyle", "Position", "WindowState", "KeyPreview", "ActiveControl",
             "OnCreate", "OnDestroy", "OnShow", "OnHide", "OnActivate", "OnDeactivate", "OnPaint", "OnClose",
             "OnCloseQuery"});
}

void TCustomForm::CreateNew(TComponent* owner) {
  TScrollingWinControl::Create(owner);
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentColor(false);
  SetParentFont(false);
  SetBounds(0, 0, 320, 240);
  canvas_ = MakeOwned<TControlCanvas>(this);
  if (Screen) Screen->forms_.push_back(this);
}

void TCustomForm::Create(TComponent* owner) {
  CreateNew(owner);
  ReadLayout();
}

void TCustomForm::ReadLayout() {
  // The layout named for the most derived class that has one.
  for (const ClassInfo* cls = ClassType(); cls && cls != TCustomForm::StaticClass(); cls = cls->Parent()) {
    std::string layout;
    {
      std::lock_guard guard(layoutLock);
      auto it = Layouts().find(AsciiUpper(cls->Name()));
      if (it == Layouts().end()) continue;
      layout = it->second;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(layout.data());
    if (IsBinaryForm(std::span<const uint8_t>(bytes, layout.size()))) {
      Owned<TBytesStream> s(New<TBytesStream>(std::span<const uint8_t>(bytes, layout.size())));
      ReadComponentFromStream(*s, this);
    } else {
      TextToComponent(layout, this);
    }
    return;
  }
}

void TCustomForm::AfterConstruction() {
  Inherited::AfterConstruction();
  OnCreate(this);
}

void TCustomForm::Destroy() {
  if (!ComponentState().Contains(csDestroying)) Destroying();
  OnDestroy(this);
  if (Screen) std::erase(Screen->forms_, this);
  if (Application && Application->mainForm_ == this) Application->mainForm_ = nullptr;
  Inherited::Destroy();
  canvas_.Reset();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == activeControl_) activeControl_ = nullptr;
}

void TCustomForm::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (Parent()) {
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
    default:
      params.Style |= win::WS_CAPTION | win::WS_THICKFRAME;
  }
  if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin) params.ExStyle |= win::WS_EX_TOOLWINDOW;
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
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (value == borderIcons_) return;
  borderIcons_ = value;
  RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  if (value == formStyle_) return;
  formStyle_ = value;
  if (HandleAllocated())
    win::SetWindowPos(Handle(), value == fsStayOnTop ? win::HWND_TOPMOST : win::HWND_NOTOPMOST, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

void TCustomForm::SetWindowState(TWindowState value) {
  if (value == windowState_) return;
  windowState_ = value;
  if (HandleAllocated() && Visible()) {
    static constexpr int kShow[] = {win::SW_RESTORE, win::SW_MINIMIZE, win::SW_MAXIMIZE};
    win::ShowWindow(Handle(), kShow[value]);
  }
}

void TCustomForm::SetActiveControl(TWinControl* value) {
  if (value == activeControl_) return;
  activeControl_ = value;
  if (value) value->FreeNotification(this);
  if (value && Visible() && HandleAllocated() && value->CanFocus()) value->SetFocus();
}

void TCustomForm::PlaceOnScreen() {
  if (placed_) return;
  placed_ = true;
  if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter ||
      position_ == poOwnerFormCenter) {
    const int w = Screen ? Screen->Width() : 1024, h = Screen ? Screen->Height() : 768;
    SetBounds((w - Width()) / 2, (h - Height()) / 2, Width(), Height());
  }
}

void TCustomForm::Show() {
  if (Parent()) {
    SetVisible(true);
    return;
  }
  PlaceOnScreen();
  SetVisible(true);
  HandleNeeded();
  win::ShowWindow(Handle(), windowState_ == wsMaximized   ? win::SW_SHOWMAXIMIZED
                            : windowState_ == wsMinimized ? win::SW_SHOWMINIMIZED
                                                          : win::SW_SHOWNORMAL);
  win::SetForegroundWindow(Handle());
  if (activeControl_ && activeControl_->CanFocus()) activeControl_->SetFocus();
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  Weak<TCustomForm> self(this);
  modal_ = true;
  modalResult_ = mrNone;
  if (Application) ++Application->modalLevel_;
  // The keys go back where they went before, once the other windows take input again.
  const win::HWND focusBefore = win::GetFocus();
  // Other top-level windows take no input while this one runs.
  std::vector<win::HWND> disabled;
  if (Screen)
    for (TCustomForm* f : Screen->forms_)
      if (f != this && f->HandleAllocated() && f->Visible() && win::IsWindowEnabled(f->Handle())) {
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
  TModalResult result = mrCancel;
  try {
    Show();
    while (self && Application && !Application->Terminated()) {
      Application->HandleMessage();
      if (!self || modalResult_ == mrNone) continue;
      // A result ends the loop only when the form may close.
      if (CloseQuery()) break;
      modalResult_ = mrNone;
    }
    if (self) {
      result = modalResult_ != mrNone ? modalResult_ : mrCancel;
      TCloseAction action = caHide;
      DoClose(action);
      Hide();
      modal_ = false;
    }
  } catch (...) {
    finish();
    if (self) modal_ = false;
    throw;
  }
  finish();
  return result;
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) { OnClose(this, action); }

void TCustomForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  // The main form's closing ends the application.
  const bool mainForm = Application && Application->MainForm() == this;
  if (mainForm) action = caFree;
  Weak<TCustomForm> self(this);
  DoClose(action);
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
      Release();
      break;
    case caNone:
      break;
  }
}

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
    canvas_->Font().Assign(&Font());
    OnPaint(this);
  });
}

void TCustomForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_CLOSE:
      Close();
      return;
    case kReleaseMessage:
      Free();
      return;
    case win::WM_SHOWWINDOW:
      if (message.WParam) {
        OnShow(this);
      } else {
        OnHide(this);
      }
      break;
    case win::WM_ACTIVATE:
      if (win::LOWORD(message.WParam) != win::WA_INACTIVE) {
        OnActivate(this);
        if (activeControl_ && activeControl_->CanFocus()) activeControl_->SetFocus();
      } else {
        OnDeactivate(this);
      }
      break;
    case win::WM_KEYDOWN:
    case win::WM_CHAR:
    case win::WM_KEYUP:
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

// Data modules.

void TDataModule::Describe(ClassBuilder<TDataModule>& c) {
  c.Published("OnCreate", &TDataModule::OnCreate);
  c.Published("OnDestroy", &TDataModule::OnDestroy);
}

void TDataModule::Create(TComponent* owner) {
  Inherited::Create(owner);
  for (const ClassInfo* cls = ClassType(); cls && cls != TDataModule::StaticClass(); cls = cls->Parent()) {
    std::string layout;
    {
      std::lock_guard guard(layoutLock);
      auto it = Layouts().find(AsciiUpper(cls->Name()));
      if (it == Layouts().end()) continue;
      layout = it->second;
    }
    TextToComponent(layout, this);
    break;
  }
}

void TDataModule::AfterConstruction() {
  Inherited::AfterConstruction();
  OnCreate(this);
}

void TDataModule::Destroy() {
  Destroying();
  OnDestroy(this);
  Inherited::Destroy();
}

void TDataModule::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
}

}  // namespace zyk
