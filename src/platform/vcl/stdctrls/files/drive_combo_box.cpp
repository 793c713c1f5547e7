/*
 * Offers the drive table as a drop-down list and remembers the choice as a lower-case letter.
 * BuildList fills letters_, mountPoints_ and the items in the same order, so one index serves all
 * three. SetDrive and Change both store the choice in drive_, from which MountPoint looks up the
 * path.
 */
#include <zyk/platform/vcl/stdctrls/files/drive_combo_box.h>

#include <cctype>
#include <filesystem>
#include <system_error>

#include <zyk/platform/system/files/drives.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TDriveComboBox)
void TDriveComboBox::Describe(ClassBuilder<TDriveComboBox>&) {}

void TDriveComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetStyle(csDropDownList);
  BuildList();
  std::error_code error;
  const std::string mount = DriveMountPoint(std::filesystem::current_path(error).string().c_str());
  for (size_t i = 0; i < mountPoints_.size(); ++i)
    if (mountPoints_[i] == mount) drive_ = letters_[i];
  // drive_ already holds this letter, so the call selects the item without firing OnChange.
  SetDrive(drive_);
}

void TDriveComboBox::BuildList() {
  mountPoints_.clear();
  letters_.clear();
  Items().BeginUpdate();
  Items().Clear();
  for (const DriveEntry& d : DriveTable()) {
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(d.letter)));
    letters_.push_back(letter);
    mountPoints_.push_back(d.mountPoint);
    Items().Add(std::string(1, letter) + ": " + d.mountPoint);
  }
  Items().EndUpdate();
  // Positions may have shifted, so the selection is found again by letter. If that drive has gone,
  // drive_ keeps its letter and MountPoint answers "/".
  for (size_t i = 0; i < letters_.size(); ++i)
    if (letters_[i] == drive_) SetItemIndex(static_cast<int>(i));
}

void TDriveComboBox::SetDrive(char value) {
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(value)));
  for (size_t i = 0; i < letters_.size(); ++i) {
    if (letters_[i] != letter) continue;
    SetItemIndex(static_cast<int>(i));
    if (letter != drive_) {
      drive_ = letter;
      OnChange(this);
    }
    return;
  }
}

std::string TDriveComboBox::MountPoint() const {
  for (size_t i = 0; i < letters_.size(); ++i)
    if (letters_[i] == drive_) return mountPoints_[i];
  return "/";
}

void TDriveComboBox::Change() {
  const int index = ItemIndex();
  // Stored before the inherited call, so that code run from there reads the new drive.
  if (index >= 0 && index < static_cast<int>(letters_.size())) drive_ = letters_[static_cast<size_t>(index)];
  Inherited::Change();
}

}  // namespace zyk
