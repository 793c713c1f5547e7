/*
 * Lets the user pick a directory from a directory list and a drive box that follow each other.
 * ExecuteEnh builds the form, starts the list at path_ and takes the list's directory back into
 * path_ only on OK. The members list_ and drives_ point into the running form, so that the event
 * handlers and NewFolder can reach the controls; they are null between runs. A failure to create a
 * folder goes to RaiseError, and the dialog stays open.
 */
#include <zyk/forms/dialogs/dir_dialog.h>

#include <filesystem>
#include <system_error>

#include <zyk/controls/labels/simple_label.h>
#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/files/path_routines.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/text/string_routines.h>
#include <zyk/platform/dialogs/input_dialog.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/files/directory_list_box.h>
#include <zyk/platform/vcl/stdctrls/files/drive_combo_box.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {

namespace {

// The buttons share one column and size, so callers give only the top and the place in the tab
// order.
TButton* NewButton(TForm& form, int top, int tabOrder) {
  auto* button = New<TButton>(&form);
  button->SetParent(&form);
  button->SetBounds(302, top, 86, 24);
  button->SetTabOrder(tabOrder);
  return button;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKDirDlg)
void TZYKDirDlg::Describe(ClassBuilder<TZYKDirDlg>& c) {
  using T = TZYKDirDlg;
  c.Publish({"About", "CaptionFill", "CaptionTitle", "Colors", "CustomButton", "Effect", "Hints", "ImageList",
             "ImageIndex", "ListIndex", "Position", "RelatePos", "ShowHints", "OnCustomize", "OnCustomClick"});
  c.Published("AllowNewDir", &T::AllowNewDir, &T::SetAllowNewDir).Default(false);
  c.Published("Path", &T::Path, &T::SetPath).NotStored();
  c.Published("ShowLabelDir", &T::ShowLabelDir, &T::SetShowLabelDir).Default(false);
  c.Published("OnFolderError", &T::OnFolderError);
}

void TZYKDirDlg::Create(TComponent* owner) { Inherited::Create(owner); }

bool TZYKDirDlg::Execute() { return ExecuteEnh(nullptr); }

// The caller's path is both the start and the result, and stays as it was on Cancel. The caption
// and start path passed in remain set on the component afterwards.
void TZYKDirDlg::GetDir(const std::string& caption, std::string& path) {
  SetCaptionTitle(caption);
  path_ = path;
  if (ExecuteEnh(nullptr)) path = path_;
}

// A handler replaces the message box; it is not called in addition to it.
void TZYKDirDlg::RaiseError() {
  if (OnFolderError)
    OnFolderError(this);
  else
    MessageDlg("IO-Error!\rCould not create folder.", mtWarning, {mbOK}, 0);
}

void TZYKDirDlg::NewFolder() {
  // Without a running form or a highlighted item there is nothing to do.
  if (!list_ || !drives_ || list_->ItemIndex() < 0) return;
  std::string selected;
  try {
    selected = list_->GetItemPath(list_->ItemIndex());
  } catch (const Exception&) {
    // The path is only shown in the prompt, so a failed lookup leaves it blank and the user can
    // still enter a name.
    selected.clear();
  }
  // The text also serves as a button caption, where '&' marks the access key. A caption "&New"
  // becomes " New" and, once trimmed, "New".
  std::string caption = ZYKTrim(ZYKReplaceChar(std::string(IDS_NEWPATH), '&', ' '));
  std::string name;
  if (!InputQuery(caption, "Name: (" + ZYKShrunkFileName(selected, 36) + ")", name) || ZYKEmpty(name)) return;
  const std::string folder = ZYKSlashAdd(list_->Directory()) + name;
  std::error_code error;
  // Makes the last level only, so a missing parent is an error. A directory that already exists
  // gives false with no error code, which also counts as a failure here.
  if (!std::filesystem::create_directory(folder, error) || error) {
    RaiseError();
    return;
  }
  // Opens the new folder in the list, so that a following OK returns it.
  list_->SetDirectory(folder);
  list_->Update();
}

bool TZYKDirDlg::ExecuteEnh(TControl* target) {
  Frame frame = MakeFrame(nullptr, -12, true);
  TForm& form = *frame.form;
  // Runs before the frame is destroyed, being declared after it, so the members do not outlive the
  // controls they point to.
  ScopeExit forget([this] { list_ = nullptr, drives_ = nullptr; });

  list_ = New<TDirectoryListBox>(&form);
  list_->SetParent(&form);
  list_->SetBounds(6, 20, 290, 229);
  list_->SetItemHeight(17);
  list_->SetTabOrder(0);
  form.SetActiveControl(list_);
  auto* pathLabel = New<TZYKSimpleLabel>(&form);
  pathLabel->SetParent(&form);
  pathLabel->SetBounds(6, 5, 3, 10);
  pathLabel->SetCaption(std::string(IDS_DIRPATH));
  pathLabel->SetFocusControl(list_);
  auto* dirLabel = New<TLabel>(&form);
  dirLabel->SetParent(&form);
  dirLabel->SetAutoSize(false);
  dirLabel->SetBounds(35, 5, 186, 13);
  dirLabel->Font().SetColor(clNavy);
  dirLabel->SetTransparent(true);
  dirLabel->SetVisible(showLabelDir_);
  // The list writes its current directory into this label, which stays hidden unless ShowLabelDir
  // is set.
  list_->SetDirLabel(dirLabel);
  drives_ = New<TDriveComboBox>(&form);
  drives_->SetParent(&form);
  drives_->SetBounds(6, 267, 290, 19);
  drives_->SetTabOrder(1);
  auto* driveLabel = New<TLabel>(&form);
  driveLabel->SetParent(&form);
  driveLabel->SetBounds(8, 253, 3, 10);
  driveLabel->SetTransparent(true);
  driveLabel->SetCaption(std::string(IDS_DIRDRIVE));
  driveLabel->SetFocusControl(drives_);
  TButton* ok = NewButton(form, 20, 2);
  ok->SetCaption("OK");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  TButton* cancel = NewButton(form, 47, 3);
  cancel->SetCaption(std::string(SCancelButton));
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  frame.custom->SetBounds(302, 81, 86, 24);
  frame.custom->SetTabOrder(4);
  TButton* newFolder = NewButton(form, 225, 5);
  // The button is made in every run and merely hidden, so the hint order below always has the same
  // six entries.
  newFolder->SetVisible(allowNewDir_);
  if (allowNewDir_) newFolder->SetCaption(std::string(IDS_NEWPATH));
  // The form is fitted to its controls: 302 + 86 + 7 = 395 wide. The height is read back from the
  // drive box, since a combo box may settle its own height; at 19 it gives 267 + 19 + 6 = 292.
  form.SetClientWidth(ok->Left() + ok->Width() + 7);
  form.SetClientHeight(drives_->Top() + drives_->Height() + 6);

  // A drive chosen in the box moves the list, and a change in the list, such as one made by
  // NewFolder, sets the box.
  drives_->OnChange = [this](TObject*) { list_->SetDrive(drives_->Drive()); };
  list_->OnChange = [this](TObject*) { drives_->SetDrive(list_->Drive()); };
  newFolder->OnClick = [this](TObject*) { NewFolder(); };
  // The hint lines follow this order, not the tab order: the custom button comes second here but
  // after Cancel when tabbing.
  ApplyHints(form, {{ok}, {frame.custom}, {cancel}, {list_}, {drives_}, {newFolder}});
  if (!path_.empty()) list_->SetDirectory(path_);
  // Brings the box in line with the list's starting point, also when path_ is empty and the list
  // was not moved.
  drives_->SetDrive(list_->Drive());

  const int result = BaseExecute(&form, target, frame.custom, frame.styler, frame.back, std::string(IDS_DIRCAPTION));
  if (result != mrOk) return false;
  path_ = list_->Directory();  // as the file system spells it: another case may name another folder or none
  return true;
}

}  // namespace zyk
