// The drive box: the mounted file systems of the drive table ("/" first), each as its letter and mount point.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

namespace zyk {

class TDriveComboBox : public TCustomComboBox {
  ZYK_CLASS(TDriveComboBox, TCustomComboBox)

 public:
  /// Lists the drives and selects the one of the current folder.
  void Create(TComponent* owner) override;

  /// The selected drive's letter, lower case.
  char Drive() const { return drive_; }
  /// Selects the drive of that letter (either case); an unknown letter changes nothing. Fires OnChange.
  void SetDrive(char value);
  /// The selected drive's mount point.
  std::string MountPoint() const;
  /// Reads the drive table again.
  void BuildList();

 protected:
  void Change() override;

 private:
  std::vector<std::string> mountPoints_;
  std::vector<char> letters_;
  char drive_ = 'c';
};

}  // namespace zyk
