#include "app/main_window.h"

#include <filesystem>

#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/dialogs/input_dialog.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/menus/menu_item.h>
#include <zyk/platform/vcl/menus/menus.h>
#include <zyk/platform/vcl/menus/short_cut.h>

#include "object_inspector.h"
#include "palette/palette_bar.h"

namespace zyk::designer {

namespace {
constexpr char kFormFilter[] = "Form files (*.dfm;*.txt)|*.dfm;*.txt|All files (*.*)|*.*";

/// Asks this window to close the designed form, after the message that asked for it.
constexpr win::UINT kCloseFormMessage = win::WM_APP + 1;

/// What failed, in a message box: the designer goes on.
void ShowError(const std::exception& e) { MessageDlg(e.what(), mtError, {mbOK}); }
}  // namespace

ZYK_CLASS_DEFINITION(TDesignerWindow)
void TDesignerWindow::Describe(ClassBuilder<TDesignerWindow>& c) {}

void TDesignerWindow::Create(TComponent* owner) {
  Inherited::Create(owner);
  settings_ = Settings::Load();
  // What an editor or a handler raises is shown, and the designer goes on.
  Application->OnException = [](TObject*, const std::exception& e) { ShowError(e); };
  SetName("DesignerWindow");
  SetBounds(settings_.left, settings_.top, settings_.width, settings_.height);
  BuildMenu();
  palette_ = New<TPaletteBar>(this);
  palette_->SetParent(this);
  palette_->SetAlign(alClient);
  palette_->SetPageIndex(settings_.palettePage);
  palette_->OnChoose = [this](const ClassInfo* cls) {
    if (FormDesigner* d = session_.DesignerOrNull()) d->SetPlacingClass(cls);
  };
  // The inspector beside the form, for as long as this window lives.
  inspector_ = New<TObjectInspector>(this);
  inspector_->SetBounds(settings_.inspectorLeft, settings_.inspectorTop, settings_.inspectorWidth,
                        settings_.inspectorHeight);
  inspector_->Show();
  session_.OnChanged = [this] { SessionChanged(); };
  OnCloseQuery = [this](TObject*, bool& canClose) { canClose = ConfirmClose(); };
  if (!settings_.lastFile.empty() && std::filesystem::exists(settings_.lastFile)) {
    try {
      ShowDropped(session_.Open(settings_.lastFile));
    } catch (const std::exception& e) {
      ShowError(e);
    }
  }
  if (!session_.HasForm()) session_.New();
}

void TDesignerWindow::Destroy() {
  StoreSettings();
  session_.OnChanged = {};
  session_.Close();
  if (inspector_) inspector_->SetDesigner(nullptr);
  if (Application) Application->OnException = {};
  Inherited::Destroy();
}

void TDesignerWindow::Dispatch(TMessage& message) {
  if (message.Msg == kCloseFormMessage) {
    CloseForm();
    return;
  }
  Inherited::Dispatch(message);
}

TMenuItem* TDesignerWindow::AddItem(TMenuItem* parent, const std::string& caption, TNotifyEvent onClick) {
  auto* item = New<TMenuItem>(this);
  item->SetCaption(caption);
  item->OnClick = std::move(onClick);
  parent->Add(item);
  return item;
}

void TDesignerWindow::BuildMenu() {
  auto* menu = New<TMainMenu>(this);
  TMenuItem* file = AddItem(menu->Items(), "&File", {});
  const auto ctrl = [](char key) { return ShortCut(static_cast<uint16_t>(key), TShiftState{ssCtrl}); };
  AddItem(file, "&New", [this](TObject*) { NewForm(); })->SetShortCut(ctrl('N'));
  TMenuItem* open = AddItem(file, "&Open...", [this](TObject*) {
    Owned<TOpenDialog> dialog(New<TOpenDialog>(nullptr));
    dialog->SetFilter(kFormFilter);
    if (dialog->Execute()) OpenForm(dialog->FileName());
  });
  open->SetShortCut(ctrl('O'));
  AddItem(file, "&Save", [this](TObject*) { SaveForm(); })->SetShortCut(ctrl('S'));
  AddItem(file, "Save &As...", [this](TObject*) { SaveFormAs({}); });
  AddItem(file, "&Close", [this](TObject*) { CloseForm(); });
  AddItem(file, "-", {});
  TMenuItem* asText = AddItem(file, "Save as &text", {});
  asText->SetAutoCheck(true);
  asText->SetChecked(settings_.saveAsText);
  asText->OnClick = [this, asText](TObject*) {
    settings_.saveAsText = asText->Checked();
    StoreSettings();
  };
  AddItem(file, "-", {});
  AddItem(file, "&Insert component...", [this](TObject*) {
    std::string name;
    if (InputQuery("Insert component", "Class name:", name)) InsertComponent(name);
  });
  AddItem(file, "-", {});
  AddItem(file, "E&xit", [this](TObject*) { Close(); });
  TMenuItem* edit = AddItem(menu->Items(), "&Edit", {});
  AddItem(edit, "&Delete", [this](TObject*) { EditCommand(eaDelete); });
  AddItem(edit, "Select &All", [this](TObject*) { EditCommand(eaSelectAll); })->SetShortCut(ctrl('A'));
  SetMenu(menu);
}

void TDesignerWindow::EditCommand(TEditAction action) {
  // A design window in front does it itself, where it can; else the designer does it on the form.
  if (auto* window = Cast<TDesignWindow>(Screen ? Screen->ActiveForm() : nullptr)) {
    const TEditStateItem needed = action == eaDelete ? esCanDelete : esCanSelectAll;
    if (window->GetEditState().Contains(needed)) {
      window->EditAction(action);
      return;
    }
  }
  FormDesigner* d = session_.DesignerOrNull();
  if (!d) return;
  if (action == eaDelete) {
    d->DeleteSelection();
  } else if (action == eaSelectAll) {
    d->SelectAll();
  }
}

void TDesignerWindow::SessionChanged() {
  SetCaption("ZYK Designer - " + session_.Caption());
  if (inspector_ && inspected_ != session_.DesignerOrNull()) {
    inspected_ = session_.DesignerOrNull();
    inspector_->SetDesigner(inspected_);
    inspector_->ShowDesignerSelection();
  }
  if (FormDesigner* d = session_.DesignerOrNull()) {
    d->OnError = [](const std::string& message) { MessageDlg(message, mtError, {mbOK}); };
    // Deferred: the designer goes with its form, whose message this is.
    d->OnCloseRequest = [this] { win::PostMessage(Handle(), kCloseFormMessage, 0, 0); };
    d->OnShortCut = [this](uint16_t key, TShiftState shift) { return Menu() && Menu()->IsShortCut(key, shift); };
    // A placement ends the palette's choice.
    if (!d->PlacingClass() && palette_ && palette_->Chosen()) palette_->ClearChoice();
  }
}

bool TDesignerWindow::ConfirmClose() {
  FormDesigner* d = session_.DesignerOrNull();
  if (!d || !d->IsModified()) return true;
  switch (MessageDlg("Save changes to " + d->DesignedForm().Name() + "?", mtConfirmation, mbYesNoCancel)) {
    case mrYes:
      return SaveForm();
    case mrNo:
      return true;
    default:
      return false;
  }
}

bool TDesignerWindow::NewForm() {
  if (!ConfirmClose()) return false;
  session_.New();
  return true;
}

bool TDesignerWindow::OpenForm(const std::string& fileName) {
  if (!ConfirmClose()) return false;
  try {
    ShowDropped(session_.Open(fileName));
  } catch (const std::exception& e) {
    ShowError(e);
    if (!session_.HasForm()) session_.New();
    return false;
  }
  settings_.lastFile = fileName;
  StoreSettings();
  return true;
}

void TDesignerWindow::ShowDropped(const std::vector<std::string>& dropped) {
  if (dropped.empty()) return;
  std::string text = "Some of the form could not be read and was left out:";
  for (const std::string& d : dropped) text += "\n" + d;
  MessageDlg(text, mtWarning, {mbOK});
}

bool TDesignerWindow::SaveForm() {
  if (session_.FileName().empty()) return SaveFormAs({});
  try {
    session_.Save({}, settings_.saveAsText);
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
  return true;
}

bool TDesignerWindow::SaveFormAs(const std::string& fileName) {
  std::string target = fileName;
  if (target.empty()) {
    Owned<TSaveDialog> dialog(New<TSaveDialog>(nullptr));
    dialog->SetFilter(kFormFilter);
    dialog->SetFileName(session_.FileName());
    if (!dialog->Execute()) return false;
    target = dialog->FileName();
  }
  try {
    session_.Save(target, settings_.saveAsText);
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
  settings_.lastFile = target;
  StoreSettings();
  return true;
}

bool TDesignerWindow::CloseForm() {
  if (!ConfirmClose()) return false;
  session_.Close();
  settings_.lastFile.clear();
  StoreSettings();
  return true;
}

void TDesignerWindow::InsertComponent(const std::string& className) {
  try {
    const ClassInfo* cls = FindClass(className);
    if (!cls) throw EClassNotFound("Class " + className + " not found");
    session_.Designer().Place(cls, nullptr, {8, 8});
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void TDesignerWindow::StoreSettings() {
  settings_.left = Left();
  settings_.top = Top();
  settings_.width = Width();
  settings_.height = Height();
  if (palette_) settings_.palettePage = std::max(0, palette_->PageIndex());
  if (inspector_) {
    settings_.inspectorLeft = inspector_->Left();
    settings_.inspectorTop = inspector_->Top();
    settings_.inspectorWidth = inspector_->Width();
    settings_.inspectorHeight = inspector_->Height();
  }
  try {
    settings_.Save();
  } catch (const std::exception&) {
    // Settings that cannot be stored are not worth stopping the designer for.
  }
}

}  // namespace zyk::designer
