// One file named by FileName: its attributes, times, size, type name, associated program and icons, read from the
// file system each time they are asked for, and the shell's copy, move, rename and delete on lists of files with
// the options of Options. Here read-only is the missing write permission and hidden a leading dot; the other
// attributes have nothing to change and read off.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

class TIcon;
class TCustomImageList;

ZYK_ENUM(TZYKFileCtrlAttribute, fcaArchive, fcaDirectory, fcaHidden, fcaNormal, fcaOffline, fcaReadonly, fcaSystem,
         fcaTemporary, fcaCompressed)
using TZYKFileCtrlAttributes = Set<TZYKFileCtrlAttribute>;
ZYK_ENUM(TZYKFileOpFlag, ffFilesOnly, ffNoActionConfirm, ffNoMKDIRConfirm, ffRenameFileOnCollision, ffShowNoErrors,
         ffShowNoProgress, ffSimpleProgress, ffUseRecycleBin)
using TZYKFileOpFlags = Set<TZYKFileOpFlag>;
ZYK_ENUM(TZYKFileOperation, foCopy, foRename, foMove, foDelete)

class TZYKFileCtrl : public TZYKComponent {
  ZYK_CLASS(TZYKFileCtrl, TZYKComponent)

 public:
  const std::string& FileName() const { return fileName_; }
  /// Taken, as a full path, only when it names an existing file (not a folder); otherwise the name stays.
  void SetFileName(const std::string& value);
  /// The file's attributes; empty when it does not exist.
  TZYKFileCtrlAttributes Attributes() const;
  /// Applied when it differs from the file's attributes: only read-only changes anything here.
  void SetAttributes(TZYKFileCtrlAttributes value);
  TZYKFileOpFlags Options() const { return options_; }
  void SetOptions(TZYKFileOpFlags value) { options_ = value; }
  /// In bytes; a file of 2 GB and more reads as the largest Integer, a missing one as 0.
  int32_t FileSize() const;
  void SetFileSize(int32_t) {}
  /// The creation (0), last access (1) or last write (2) time in local time; empty when the file is missing.
  std::string GetFileTimeb(int index) const;
  /// Sets the time of that index from a date-time text taken as local time; an invalid text raises
  /// EConvertError. The creation time cannot be set here and is left.
  void SetFileTimeb(int index, const std::string& value);
  std::string FileCreateStamp() const { return GetFileTimeb(0); }
  void SetFileCreateStamp(const std::string& value) { SetFileTimeb(0, value); }
  std::string FileAccessStamp() const { return GetFileTimeb(1); }
  void SetFileAccessStamp(const std::string& value) { SetFileTimeb(1, value); }
  std::string FileWriteStamp() const { return GetFileTimeb(2); }
  void SetFileWriteStamp(const std::string& value) { SetFileTimeb(2, value); }
  /// The MIME database's name of the file's type, or the upper-cased extension, "-" and "Files"; empty when
  /// the file is missing.
  std::string GetFileType() const;
  std::string FileType() const { return GetFileType(); }
  void SetFileType(const std::string&) {}

  /// The program the desktop opens the file with; empty when there is none.
  std::string GetExecuteable() const;
  /// The file that holds the file's icon (an ICO, EXE or DLL file itself); empty for the generic icons.
  std::string GetFileIconPath() const;
  int GetFileIconIndex() const;
  win::HANDLE GetSmallIconListHandle() const;
  win::HANDLE GetLargeIconListHandle() const;
  int GetLargeIconHeight() const;
  int GetLargeIconWidth() const;
  int GetSmallIconHeight() const;
  int GetSmallIconWidth() const;
  /// The icons in the file itself: one for an ICO file, one for each icon group of a program or library.
  int GetIconNum() const;
  std::string GetFileExtension() const;
  /// "a" or "-", "h" or "-", "r" or "-", "s" or "-".
  std::string GetShortAttrib() const;
  bool GetFileExist() const;
  std::string GetFilePath() const;
  /// The name without its folder, cut before its first dot.
  std::string GetFileNameOnly() const;

  /// Name lists are names separated by zero characters, or one name; each answers whether the shell did the
  /// whole operation (False when it failed or part of it was declined).
  bool CopyFiles(const std::string& from, const std::string& to);
  bool MoveFiles(const std::string& from, const std::string& to);
  bool RenameFiles(const std::string& from, const std::string& to);
  /// To the trash under ffUseRecycleBin; fails rather than deleting when the trash cannot take the files.
  bool DeleteFiles(const std::string& from);

  void GetLargeFileIcon(TIcon* icon) const;
  void GetSmallFileIcon(TIcon* icon) const;
  /// Nothing when the file holds no icon of that index (see GetIconNum).
  void GetLargeIconFromFile(int index, TIcon* icon) const;
  void GetSmallIconFromFile(int index, TIcon* icon) const;
  void ExtractIconsFromFile(TCustomImageList* imageList, bool large) const;

 private:
  bool DoFileOperation(const std::string& from, const std::string& to, TZYKFileOperation operation);
  void FileIcon(TIcon* icon, bool small) const;
  void IconFromFile(int index, TIcon* icon, bool large) const;

  std::string fileName_;
  TZYKFileCtrlAttributes written_;  ///< the set last written through Attributes
  TZYKFileOpFlags options_{ffFilesOnly, ffUseRecycleBin};
};

}  // namespace zyk
