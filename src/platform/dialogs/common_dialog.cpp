#include <zyk/platform/dialogs/common_dialog.h>

#include <zyk/platform/dialogs/detail/dialog_layout.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

namespace {

/// The dialogs that run now, by window: a hook reaches its component from the window it is given.
std::map<win::HWND, TCommonDialog*>& Running() {
  static std::map<win::HWND, TCommonDialog*> running;
  return running;
}

/// Messages of the window system and registered ones, not the class library's own.
bool IsWindowMessage(win::UINT msg) { return msg < CM_BASE || msg >= 0xC000; }

}  // namespace

namespace win {
namespace {
thread_local DWORD lastDialogError = 0;
}
DWORD CommDlgExtendedError() { return lastDialogError; }
}  // namespace win

void SetDialogError(win::DWORD error) { win::lastDialogError = error; }

ZYK_CLASS_DEFINITION(TDialogForm)
void TDialogForm::Describe(ClassBuilder<TDialogForm>& c) {
  // A dialog's layout gives the client area its controls are placed in; the frame follows from the border.
  c.Published("ClientWidth", &TDialogForm::ClientWidth, &TDialogForm::SetClientWidth).NoDefault();
  c.Published("ClientHeight", &TDialogForm::ClientHeight, &TDialogForm::SetClientHeight).NoDefault();
}

void TDialogForm::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetAutoScroll(false);
}

void TDialogForm::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGKEY && message.WParam == win::VK_ESCAPE) {
    // Never a No button standing in for a missing Cancel: a caller that reads another answer acts on it.
    message.Result = 1;
    SetModalResult(mrCancel);
    return;
  }
  Inherited::Dispatch(message);
}

ZYK_CLASS_DEFINITION(TCommonDialog)
void TCommonDialog::Describe(ClassBuilder<TCommonDialog>& c) {
  c.Published("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext).Default(0);
  c.Published("OnClose", &TCommonDialog::OnClose);
  c.Published("OnShow", &TCommonDialog::OnShow);
}

void TCommonDialog::Destroy() {
  // Freed while it runs: the dialog's form ends as cancelled and no longer calls back into this object.
  if (form_) {
    Running().erase(Handle());
    hookLive_ = false;
    if (formProc_) form_->WindowProc = formProc_;
    form_->SetModalResult(mrCancel);
    form_ = nullptr;
  }
  Inherited::Destroy();
}

win::HWND TCommonDialog::Handle() const { return form_ && form_->HandleAllocated() ? form_->Handle() : 0; }

TControl* TCommonDialog::DlgItem(int id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second;
}

TCommonDialog* TCommonDialog::FromHandle(win::HWND dialog) {
  auto it = Running().find(dialog);
  return it == Running().end() ? nullptr : it->second;
}

void TCommonDialog::SetItem(int id, TControl* control) { items_[id] = control; }

win::HWND TCommonDialog::OwnerWindow() const {
  if (owner_) return owner_;
  return Application ? Application->Handle() : 0;
}

bool TCommonDialog::Notify(int id, win::WORD code) {
  if (!form_ || !form_->HandleAllocated()) return false;
  win::HWND control = 0;
  if (auto* windowed = Cast<TWinControl>(DlgItem(id)); windowed && windowed->HandleAllocated())
    control = windowed->Handle();
  const auto wParam =
      static_cast<win::WPARAM>((static_cast<uint32_t>(code) << 16) | (static_cast<uint32_t>(id) & 0xFFFF));
  return win::SendMessage(Handle(), win::WM_COMMAND, wParam, static_cast<win::LPARAM>(control)) != 0;
}

win::UINT_PTR TCommonDialog::NotifyHeader(win::UINT code) {
  if (!form_ || !form_->HandleAllocated()) return 0;
  win::NMHDR header{};
  header.hwndFrom = Handle();
  header.idFrom = 0;
  header.code = code;
  return static_cast<win::UINT_PTR>(
      win::SendMessage(HookWindow(), win::WM_NOTIFY, 0, reinterpret_cast<win::LPARAM>(&header)));
}

void TCommonDialog::HelpPressed() {
  if (Notify(win::pshHelp, win::BN_CLICKED) || !form_) return;
  if (const win::HWND owner = OwnerWindow())
    win::SendMessage(owner, win::RegisterWindowMessage(win::HELPMSGSTRING), static_cast<win::WPARAM>(Handle()),
                     InitParam());
}

void TCommonDialog::FormMessage(TMessage& message) {
  // The hook is the dialog's own procedure: it sees the window's messages first, from WM_INITDIALOG on.
  if (hookLive_ && hook_ && HooksDialogWindow() && IsWindowMessage(message.Msg) && HookSees(message.Msg) && form_ &&
      form_->HandleAllocated()) {
    if (const win::UINT_PTR answer = hook_(form_->Handle(), message.Msg, message.WParam, message.LParam)) {
      message.Result = static_cast<win::LRESULT>(answer);
      return;
    }
  }
  // Registered messages and those from WM_USER on are the dialog's own vocabulary (select a colour, read the
  // font or the file's path, ...); the class library's own messages are not among them.
  const bool own = message.Msg >= 0xC000 || (message.Msg >= win::WM_USER && message.Msg < CM_BASE);
  if (own && DialogMessage(message)) return;
  if (message.Msg == win::WM_NCDESTROY) hookLive_ = false;
  formProc_(message);
}

void TCommonDialog::NumberItems() {
  for (const auto& [id, control] : items_)
    if (auto* windowed = Cast<TWinControl>(control))
      win::SetWindowLongPtr(windowed->Handle(), win::GWLP_ID, static_cast<win::LONG_PTR>(id));
}

void TCommonDialog::Confirm() {
  if (!form_ || Notify(win::IDOK, win::BN_CLICKED)) return;
  if (AcceptResult()) form_->SetModalResult(mrOk);
}

void TCommonDialog::ReadLayout(TForm& form, const char* resource, std::initializer_list<TDialogItemName> items) {
  ReadDialogLayout(form, resource);
  for (const TDialogItemName& item : items) SetItem(item.id, LayoutPart<TControl>(form, item.name));
}

void TCommonDialog::TakeButtons(TForm& form, bool help) {
  auto* ok = LayoutPart<TButton>(form, "OkButton");
  ok->OnClick = [this](TObject*) { Confirm(); };
  SetItem(win::IDOK, ok);
  auto* cancel = LayoutPart<TButton>(form, "CancelButton");
  cancel->OnClick = [this](TObject*) {
    if (form_ && !Notify(win::IDCANCEL, win::BN_CLICKED)) form_->SetModalResult(mrCancel);
  };
  SetItem(win::IDCANCEL, cancel);
  auto* helpButton = LayoutPart<TButton>(form, "HelpButton");
  if (!help) {
    helpButton->Free();
    return;
  }
  // There is no help system here: the hook and the dialog's owner hear of the press, nothing else happens.
  helpButton->OnClick = [this](TObject*) { HelpPressed(); };
  SetItem(win::pshHelp, helpButton);
}

bool TCommonDialog::RunDialog(const std::string& caption) {
  if (form_) throw EInvalidOperation("The dialog is already running");
  Owned<TForm> form(New<TDialogForm>(Application));
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetCaption(caption);
  form_ = form.Get();
  // Whatever way the run ends, the dialog forgets its form; a dialog freed during its run is left alone.
  Weak<TCommonDialog> self(this);
  ScopeExit forget([&self] {
    if (!self) return;
    Running().erase(self->Handle());
    self->form_ = nullptr;
    self->items_.clear();
  });
  // With its window made first, the form's client size is what the dialog lays out in.
  form->HandleNeeded();
  BuildDialog(*form);
  NumberItems();
  formProc_ = form->WindowProc;
  form->WindowProc = TWndMethod::Bind(this, &TCommonDialog::FormMessage);
  Running()[Handle()] = this;
  // Placed now, so that a hook that moves the dialog as it starts has the last word.
  if (Screen)
    form->SetBounds((Screen->Width() - form->Width()) / 2, (Screen->Height() - form->Height()) / 2, form->Width(),
                    form->Height());
  form->SetPosition(poDesigned);
  hookLive_ = true;
  win::SendMessage(HookWindow(), win::WM_INITDIALOG, 0, InitParam());
  if (!self) return false;
  DialogShown();
  OnShow(this);
  const TModalResult result = form->ShowModal();
  if (!self) return false;
  // The window goes with its procedures still on it: WM_DESTROY reaches them while the controls exist.
  const win::HWND window = Handle();
  Running().erase(window);
  if (window) win::DestroyWindow(window);
  hookLive_ = false;
  if (!self) return false;
  form->WindowProc = formProc_;
  OnClose(this);
  return result == mrOk;
}

}  // namespace zyk
