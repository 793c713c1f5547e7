// The folder list: the current folder's ancestors from the root down, shown open, then its sub-folders, shown
// closed. A double click or Enter opens the selected folder.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

namespace zyk {

class TLabel;

class TDirectoryListBox : public TCustomListBox {
  ZYK_CLASS(TDirectoryListBox, TCustomListBox)

 public:
  /// Opens at the process's current folder.
  void Create(TComponent* owner) override;

  /// The current folder, as the file system spells it.
  const std::string& Directory() const { return directory_; }
  /// Raises EInOutError for a path that is no folder; an empty path is the process's current folder.
  void SetDirectory(const std::string& value);
  /// The letter of the drive that holds the current folder (lower case).
  char Drive() const;
  /// Opens the root of that drive; an unknown letter changes nothing.
  void SetDrive(char value);
  /// A label that shows the current folder; not owned, let go when it is freed.
  TLabel* DirLabel() const { return dirLabel_; }
  void SetDirLabel(TLabel* value);
  /// The folder a line stands for; raises EListError outside the list.
  std::string GetItemPath(int index) const;
  /// Opens the selected folder. One that has gone meanwhile is not opened: the list is read again.
  void OpenCurrent();
  /// Reads the folders again; a current folder that has gone gives way to its nearest existing ancestor.
  void Update();

  /// Fired when the current folder changes.
  TNotifyEvent OnChange;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void DblClick() override;
  void KeyPress(char32_t& key) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

 private:
  void Read();

  struct Row {
    std::string path;
    int depth = 0;
    bool open = false;
  };
  std::string directory_;
  std::vector<Row> rows_;
  TLabel* dirLabel_ = nullptr;
};

}  // namespace zyk
