// Settings in sections of named values: the common face of INI files and of
// registry keys seen as INI files, and the two INI file classes.
//
// TIniFile goes to the file on every call: each read sees what other writers
// left, and each write locks the file, reads it, changes one value and replaces
// the file through a temporary file, so that two processes writing at once lose
// neither's values and a write that fails or is killed leaves the old file.
// TMemIniFile reads once and works in memory until UpdateFile, which replays
// its changes onto the file as it then is, under the same lock.
//
// A missing file reads as empty and is created by the first write; a bare file
// name (without '/') lies in the user's configuration folder. A failed write
// raises EIniFileException. See ini_document.h for how the text is kept.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/system/settings/ini_document.h>
#include <zyk/platform/system/settings/setting_text.h>

namespace zyk {

/// Replaces the list's lines by these, in one update.
void AssignLines(TStrings& strings, const std::vector<std::string>& lines);

class TCustomIniFile : public TObject {
  ZYK_CLASS(TCustomIniFile, TObject)

 public:
  void Create(const std::string& fileName);
  const std::string& FileName() const { return fileName_; }

  virtual std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback) = 0;
  virtual void WriteString(const std::string& section, const std::string& ident, const std::string& value) = 0;
  /// The key names of the section, in file order.
  virtual void ReadSection(const std::string& section, std::vector<std::string>& strings) = 0;
  virtual void ReadSections(std::vector<std::string>& strings) = 0;
  /// "name=value" lines of the section.
  virtual void ReadSectionValues(const std::string& section, std::vector<std::string>& strings) = 0;
  virtual void EraseSection(const std::string& section) = 0;
  virtual void DeleteKey(const std::string& section, const std::string& ident) = 0;
  /// Writes what is still held in memory; nothing for the classes that write at once.
  virtual void UpdateFile() = 0;

  /// The same into a string list, which is cleared first.
  void ReadSection(const std::string& section, TStrings& strings);
  void ReadSections(TStrings& strings);
  void ReadSectionValues(const std::string& section, TStrings& strings);

  virtual bool SectionExists(const std::string& section);
  virtual bool ValueExists(const std::string& section, const std::string& ident);

  /// Decimal or hexadecimal ("$1F", "0x1F"); the fallback for a missing or unreadable value.
  virtual int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t fallback);
  virtual void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
  /// Stored as "1" or "0"; any non-zero number reads as true.
  virtual bool ReadBool(const std::string& section, const std::string& ident, bool fallback);
  virtual void WriteBool(const std::string& section, const std::string& ident, bool value);
  /// The fallback for a missing value or one that is not a number.
  virtual double ReadFloat(const std::string& section, const std::string& ident, double fallback);
  virtual void WriteFloat(const std::string& section, const std::string& ident, double value);
  virtual TDateTime ReadDate(const std::string& section, const std::string& ident, TDateTime fallback);
  virtual void WriteDate(const std::string& section, const std::string& ident, TDateTime value);
  virtual TDateTime ReadTime(const std::string& section, const std::string& ident, TDateTime fallback);
  virtual void WriteTime(const std::string& section, const std::string& ident, TDateTime value);
  virtual TDateTime ReadDateTime(const std::string& section, const std::string& ident, TDateTime fallback);
  virtual void WriteDateTime(const std::string& section, const std::string& ident, TDateTime value);
  /// Writes the value's bytes (stored as hexadecimal) to the stream; answers how many.
  virtual int64_t ReadBinaryStream(const std::string& section, const std::string& ident, TStream& value);
  /// Stores the stream's bytes from its position to its end.
  virtual void WriteBinaryStream(const std::string& section, const std::string& ident, TStream& value);

 protected:
  std::string fileName_;
};

class TIniFile : public TCustomIniFile {
  ZYK_CLASS(TIniFile, TCustomIniFile)

 public:
  using TCustomIniFile::ReadSection;
  using TCustomIniFile::ReadSections;
  using TCustomIniFile::ReadSectionValues;

  void Create(const std::string& fileName);

  std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback) override;
  void WriteString(const std::string& section, const std::string& ident, const std::string& value) override;
  void ReadSection(const std::string& section, std::vector<std::string>& strings) override;
  void ReadSections(std::vector<std::string>& strings) override;
  void ReadSectionValues(const std::string& section, std::vector<std::string>& strings) override;
  void EraseSection(const std::string& section) override;
  void DeleteKey(const std::string& section, const std::string& ident) override;
  void UpdateFile() override {}
  bool SectionExists(const std::string& section) override;
  bool ValueExists(const std::string& section, const std::string& ident) override;
};

class TMemIniFile : public TCustomIniFile {
  ZYK_CLASS(TMemIniFile, TCustomIniFile)

 public:
  using TCustomIniFile::ReadSection;
  using TCustomIniFile::ReadSections;
  using TCustomIniFile::ReadSectionValues;

  void Create(const std::string& fileName);

  std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback) override;
  void WriteString(const std::string& section, const std::string& ident, const std::string& value) override;
  void ReadSection(const std::string& section, std::vector<std::string>& strings) override;
  void ReadSections(std::vector<std::string>& strings) override;
  void ReadSectionValues(const std::string& section, std::vector<std::string>& strings) override;
  void EraseSection(const std::string& section) override;
  void DeleteKey(const std::string& section, const std::string& ident) override;
  /// Applies this object's changes to the file as it is now and writes it.
  void UpdateFile() override;
  bool SectionExists(const std::string& section) override;
  bool ValueExists(const std::string& section, const std::string& ident) override;
  /// The text as it would be written.
  std::string Text() const { return document_.Text(); }

 private:
  void Change(std::function<void(IniDocument&)> edit);

  IniDocument document_;
  std::vector<std::function<void(IniDocument&)>> changes_;
};

namespace ini_store {
/// The document in the file; empty when the file is missing. Raises EIniFileException when unreadable.
/// A file that has not changed since it was last read (same identity, size
/// and times; every write replaces the file) is not read again.
std::shared_ptr<const IniDocument> Load(const std::string& fileName);
/// Locks the file, reads it, runs `edit` and writes the result if it changed.
/// Raises EIniFileException when the file cannot be written. Answers the document written.
IniDocument Update(const std::string& fileName, const std::function<void(IniDocument&)>& edit);
}  // namespace ini_store

}  // namespace zyk
