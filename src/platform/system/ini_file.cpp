/*
 * Reads and writes INI settings, with typed values layered over plain strings. ini_store moves
 * whole documents between file and memory: Load reads without a lock, and Update reads, edits and
 * writes under a FileLock. TCustomIniFile turns numbers, dates and binary data into text and back,
 * using the ReadString and WriteString of the derived class. TIniFile goes to the file at every
 * call, whereas TMemIniFile works on a document in memory and records its edits until UpdateFile
 * replays them on the file.
 */
#include <zyk/platform/system/ini_file.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <zyk/platform/rtl/text_compare.h>
#include <zyk/platform/system/file_lock.h>
#include <zyk/platform/system/folders.h>

namespace zyk {

void TCustomIniFile::Describe(ClassBuilder<TCustomIniFile>&) {}
void TIniFile::Describe(ClassBuilder<TIniFile>&) {}
void TMemIniFile::Describe(ClassBuilder<TMemIniFile>&) {}

// The store.

namespace ini_store {

namespace {

std::string ReadText(int fd) {
  std::string text;
  char chunk[65536];
  // pread takes its own offset, so reading starts at the beginning wherever the descriptor stands
  // and leaves its position alone. The offset advances by what arrived, which makes short reads
  // harmless.
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EIniFileException(std::string("Unable to read the file. ") + std::strerror(errno));
    if (n == 0) return text;
    text.append(chunk, static_cast<size_t>(n));
    at += n;
  }
}

}  // namespace

IniDocument Load(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file, or a path that runs through something other than a folder, reads as an empty
    // document, so callers get their fallbacks. Other failures raise.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    throw EIniFileException("Unable to read \"" + fileName + "\". " + std::strerror(errno));
  }
  try {
    IniDocument document(ReadText(fd));
    ::close(fd);
    return document;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

// The file is read only once the lock is held, so `edit` sees what earlier writers left and their
// changes are not lost. `edit` must not call Update on the same file: flock treats the second open
// as another holder, and the call would wait for itself.
IniDocument Update(const std::string& fileName, const std::function<void(IniDocument&)>& edit) {
  try {
    const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    // Only the configuration folder itself is created when missing. An error here is ignored,
    // because opening the file for the lock then fails and reports it.
    if (!folder.empty() && folder == std::filesystem::path(ConfigFolder())) {
      std::error_code ignored;
      std::filesystem::create_directories(folder, ignored);
    }
    FileLock lock(fileName);
    const std::string before = ReadText(lock.Handle());
    IniDocument document(before);
    edit(document);
    const std::string after = document.Text();
    // An edit that leaves the text as it was does not rewrite the file.
    if (after != before)
      WriteFileAtomically(fileName, std::span(reinterpret_cast<const uint8_t*>(after.data()), after.size()));
    return document;
  } catch (const EStreamError& error) {
    throw EIniFileException("Unable to write to \"" + fileName + "\". " + error.Message());
  }
}

}  // namespace ini_store

// Typed values on top of the strings.

void TCustomIniFile::Create(const std::string& fileName) { fileName_ = fileName; }

// In this version a section without keys counts as missing. TIniFile and TMemIniFile override it
// and ask the document.
bool TCustomIniFile::SectionExists(const std::string& section) {
  std::vector<std::string> keys;
  ReadSection(section, keys);
  return !keys.empty();
}

bool TCustomIniFile::ValueExists(const std::string& section, const std::string& ident) {
  std::vector<std::string> keys;
  ReadSection(section, keys);
  for (const std::string& key : keys)
    if (SameIdent(key, ident)) return true;
  return false;
}

// A missing value reaches the parser as empty text, and whatever the parser refuses gives
// `fallback`. The float and date readers work the same way.
int32_t TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident, int32_t fallback) {
  return setting_text::ParseInteger(ReadString(section, ident, "")).value_or(fallback);
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  WriteString(section, ident, std::to_string(value));
}

// Any number other than 0 is true, so "7" reads as true. The fallback travels through ReadInteger
// as 1 or 0.
bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident, bool fallback) {
  return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(const std::string& section, const std::string& ident, double fallback) {
  return setting_text::ParseFloat(ReadString(section, ident, "")).value_or(fallback);
}

// The text must stay readable to ParseFloat; the date and time writers depend on their parsers in
// the same way.
void TCustomIniFile::WriteFloat(const std::string& section, const std::string& ident, double value) {
  WriteString(section, ident, setting_text::FormatFloat(value));
}

TDateTime TCustomIniFile::ReadDate(const std::string& section, const std::string& ident, TDateTime fallback) {
  return setting_text::ParseDate(ReadString(section, ident, "")).value_or(fallback);
}

void TCustomIniFile::WriteDate(const std::string& section, const std::string& ident, TDateTime value) {
  WriteString(section, ident, setting_text::FormatDate(value));
}

TDateTime TCustomIniFile::ReadTime(const std::string& section, const std::string& ident, TDateTime fallback) {
  return setting_text::ParseTime(ReadString(section, ident, "")).value_or(fallback);
}

void TCustomIniFile::WriteTime(const std::string& section, const std::string& ident, TDateTime value) {
  WriteString(section, ident, setting_text::FormatTime(value));
}

TDateTime TCustomIniFile::ReadDateTime(const std::string& section, const std::string& ident, TDateTime fallback) {
  return setting_text::ParseDateTime(ReadString(section, ident, "")).value_or(fallback);
}

void TCustomIniFile::WriteDateTime(const std::string& section, const std::string& ident, TDateTime value) {
  WriteString(section, ident, setting_text::FormatDateTime(value));
}

// Returns the number of bytes put into the stream. For a missing, malformed or empty value it is 0
// and the stream is left untouched.
int64_t TCustomIniFile::ReadBinaryStream(const std::string& section, const std::string& ident, TStream& value) {
  const auto bytes = setting_text::ParseBinary(ReadString(section, ident, ""));
  if (!bytes || bytes->empty()) return 0;
  value.WriteBuffer(bytes->data(), static_cast<int64_t>(bytes->size()));
  return static_cast<int64_t>(bytes->size());
}

void TCustomIniFile::WriteBinaryStream(const std::string& section, const std::string& ident, TStream& value) {
  // Takes what remains from the stream's current position, not the whole stream. A negative
  // remainder is held at 0, since as a size it would become enormous.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max<int64_t>(0, value.Remaining())));
  value.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  WriteString(section, ident, setting_text::FormatBinary(bytes));
}

namespace {

void AsLines(const std::vector<std::pair<std::string, std::string>>& values, std::vector<std::string>& strings) {
  strings.clear();
  // A value may itself contain '=': name "a" with value "b=c" gives "a=b=c", so the name ends at
  // the first '='.
  for (const auto& [name, value] : values) strings.push_back(name + "=" + value);
}

}  // namespace

// The file at every call.

void TIniFile::Create(const std::string& fileName) { Inherited::Create(InConfigFolder(fileName)); }

// The file is loaded and parsed anew for each read, so changes by other programs show at once, at
// the cost of a full read per value.
std::string TIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& fallback) {
  return ini_store::Load(fileName_).Value(section, ident).value_or(fallback);
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  // Capturing by reference is enough here, because Update runs the edit before it returns.
  ini_store::Update(fileName_, [&](IniDocument& d) { d.SetValue(section, ident, value); });
}

void TIniFile::ReadSection(const std::string& section, std::vector<std::string>& strings) {
  strings = ini_store::Load(fileName_).KeyNames(section);
}

void TIniFile::ReadSections(std::vector<std::string>& strings) { strings = ini_store::Load(fileName_).SectionNames(); }

void TIniFile::ReadSectionValues(const std::string& section, std::vector<std::string>& strings) {
  AsLines(ini_store::Load(fileName_).SectionValues(section), strings);
}

void TIniFile::EraseSection(const std::string& section) {
  ini_store::Update(fileName_, [&](IniDocument& d) { d.EraseSection(section); });
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  ini_store::Update(fileName_, [&](IniDocument& d) { d.DeleteKey(section, ident); });
}

bool TIniFile::SectionExists(const std::string& section) { return ini_store::Load(fileName_).SectionExists(section); }

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) {
  return ini_store::Load(fileName_).Value(section, ident).has_value();
}

// In memory until UpdateFile.

void TMemIniFile::Create(const std::string& fileName) {
  Inherited::Create(InConfigFolder(fileName));
  // Must follow the inherited Create, which stores the resolved name in fileName_.
  document_ = ini_store::Load(fileName_);
}

// Applies an edit to the document at once, so reads see it, and keeps it for UpdateFile. It must
// run before the move, which leaves `edit` unusable, and one that throws is not recorded.
void TMemIniFile::Change(std::function<void(IniDocument&)> edit) {
  edit(document_);
  changes_.push_back(std::move(edit));
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& fallback) {
  return document_.Value(section, ident).value_or(fallback);
}

void TMemIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  // Captured by copy, unlike in TIniFile, because the edit is kept and runs again after the
  // caller's strings are gone.
  Change([=](IniDocument& d) { d.SetValue(section, ident, value); });
}

void TMemIniFile::ReadSection(const std::string& section, std::vector<std::string>& strings) {
  strings = document_.KeyNames(section);
}

void TMemIniFile::ReadSections(std::vector<std::string>& strings) { strings = document_.SectionNames(); }

void TMemIniFile::ReadSectionValues(const std::string& section, std::vector<std::string>& strings) {
  AsLines(document_.SectionValues(section), strings);
}

void TMemIniFile::EraseSection(const std::string& section) {
  Change([=](IniDocument& d) { d.EraseSection(section); });
}

void TMemIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  Change([=](IniDocument& d) { d.DeleteKey(section, ident); });
}

// Replays the recorded edits, in order, on the file's present content instead of writing the
// document in memory. If this object set A and another program meanwhile set B, both survive; for
// the same key the value set here wins. The document then becomes the merged one.
void TMemIniFile::UpdateFile() {
  document_ = ini_store::Update(fileName_, [&](IniDocument& d) {
    for (const auto& change : changes_) change(d);
  });
  // Reached only when Update succeeds; if it raises, the edits are kept and a later call can try
  // again.
  changes_.clear();
}

bool TMemIniFile::SectionExists(const std::string& section) { return document_.SectionExists(section); }

bool TMemIniFile::ValueExists(const std::string& section, const std::string& ident) {
  return document_.Value(section, ident).has_value();
}

}  // namespace zyk
