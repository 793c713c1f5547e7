/*
 * Reads and writes settings in INI files, either straight on disk or in memory until saved. Load
 * hands out parsed documents from a process-wide cache, and Update locks the file, reads it
 * afresh, applies an edit and writes the result. The typed methods of TCustomIniFile turn values
 * into strings and rely on the ReadString and WriteString of its descendants. TIniFile goes to the
 * store at each call. TMemIniFile works on its own copy, records its edits and replays them in
 * UpdateFile on what the file holds by then.
 */
#include <zyk/platform/system/settings/ini_file.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/system/files/file_lock.h>
#include <zyk/platform/system/files/folders.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TCustomIniFile)
void TCustomIniFile::Describe(ClassBuilder<TCustomIniFile>&) {}
ZYK_CLASS_DEFINITION(TIniFile)
void TIniFile::Describe(ClassBuilder<TIniFile>&) {}
ZYK_CLASS_DEFINITION(TMemIniFile)
void TMemIniFile::Describe(ClassBuilder<TMemIniFile>&) {}

// The store.

namespace ini_store {

namespace {

// Reads from offset 0 with pread, so the position of a descriptor that the caller owns neither
// matters nor moves.
std::string ReadText(int fd) {
  std::string text;
  char chunk[65536];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
    // A signal can interrupt the read before any data arrives; the same offset is then tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EIniFileException(std::string("Unable to read the file. ") + std::strerror(errno));
    if (n == 0) return text;
    text.append(chunk, static_cast<size_t>(n));
    at += n;
  }
}

}  // namespace

// What identifies one version of a file: writers always put a new file in place.
struct FileVersion {
  // A replaced file usually has another inode number. The size and both times also count, since a
  // file system may reuse the number of a deleted file.
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};
  bool operator==(const FileVersion& o) const {
    // timespec has no comparison of its own, so seconds and nanoseconds are compared one by one.
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

FileVersion VersionOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

struct CachedFile {
  FileVersion version;
  // Shared and const: readers can go on using a document after a newer version has replaced it in
  // the cache.
  std::shared_ptr<const IniDocument> document;
};

// Guards the cache map. Load holds it for the lookup and the store, not while it reads or parses.
std::mutex cacheMutex;
std::unordered_map<std::string, CachedFile>& Cache() {
  // Allocated and not destroyed, so that settings can still be read while static objects are torn
  // down at exit.
  static auto* cache = new std::unordered_map<std::string, CachedFile>;
  return *cache;
}

// Returns the parsed file, from the cache if its version is unchanged. The cache goes by the path
// as given, so two spellings of one path have separate entries.
std::shared_ptr<const IniDocument> Load(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A file that does not exist reads as an empty document; other failures to open it throw.
    if (errno == ENOENT || errno == ENOTDIR) return std::make_shared<const IniDocument>();
    throw EIniFileException("Unable to read \"" + fileName + "\". " + std::strerror(errno));
  }
  std::shared_ptr<const IniDocument> document;
  struct stat info {};
  bool known = false;
  {
    // Closes the descriptor on each way out of the block: the early return, an exception from
    // ReadText and the normal end.
    ScopeExit closeFile([fd] { ::close(fd); });
    // The version is taken before the content. If the file changes in between, the entry carries
    // the old version, so the next Load sees a mismatch and reads again.
    known = ::fstat(fd, &info) == 0;
    if (known) {
      std::lock_guard lock(cacheMutex);
      auto it = Cache().find(fileName);
      if (it != Cache().end() && it->second.version == VersionOf(info)) return it->second.document;
    }
    // Done without the mutex, so a large file does not hold up other threads. Two threads may
    // parse the same file; the later one's entry stays.
    document = std::make_shared<const IniDocument>(ReadText(fd));
  }
  // Without a version the document could not be checked later, so it is returned but not cached.
  if (known) {
    std::lock_guard lock(cacheMutex);
    Cache()[fileName] = {VersionOf(info), document};
  }
  return document;
}

namespace {

// A writer killed between creating its temporary file and the rename leaves
// the temporary file behind ("name.tmp-PID-N"); the next writer, holding the
// lock, removes those of processes that are gone.
void RemoveAbandonedTemporaries(const std::string& fileName) {
  const std::filesystem::path path(SaveTarget(fileName));  // they lie beside the file that a link names
  const std::string prefix = path.filename().string() + ".tmp-";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(
           path.has_parent_path() ? path.parent_path() : std::filesystem::path("."), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // strtol stops at the "-" after the process id: "name.tmp-123-4" gives 123. A name without a
    // number gives 0.
    const pid_t writer = static_cast<pid_t>(std::strtol(name.c_str() + prefix.size(), nullptr, 10));
    // Signal 0 tests for the process without disturbing it. Only ESRCH means that it is gone;
    // EPERM means that it runs under another user. Ids of 0 or less would address process groups,
    // hence the first test.
    if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace

// The edit sees the file's current content, not a cached one, and the edited document is returned.
// The cache is left alone: a later Load notices the new version by itself.
IniDocument Update(const std::string& fileName, const std::function<void(IniDocument&)>& edit) {
  try {
    const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    // Creates the folder just for files directly in the configuration folder; a missing folder
    // elsewhere is not made.
    if (!folder.empty() && folder == std::filesystem::path(ConfigFolder())) {
      std::error_code ignored;
      std::filesystem::create_directories(folder, ignored);
    }
    // Taken before the reading and held until the return, so that another writer using Update
    // can't slip in a change between reading and writing that would then be lost.
    FileLock lock(fileName);
    RemoveAbandonedTemporaries(fileName);
    const std::string before = ReadText(lock.Handle());
    IniDocument document(before);
    edit(document);
    const std::string after = document.Text();
    // An edit that changes nothing, such as deleting a missing key, leaves the file untouched.
    if (after != before)
      WriteFileAtomically(fileName, std::span(reinterpret_cast<const uint8_t*>(after.data()), after.size()));
    return document;
  } catch (const EStreamError& error) {
    // Callers get the exception type that reading uses, with the file name added.
    throw EIniFileException("Unable to write to \"" + fileName + "\". " + error.Message());
  }
}

}  // namespace ini_store

// Typed values on top of the strings.

void TCustomIniFile::Create(const std::string& fileName) { fileName_ = fileName; }

// Here a section counts once it has a key. TIniFile and TMemIniFile have versions of their own,
// for which the header alone is enough.
bool TCustomIniFile::SectionExists(const std::string& section) {
  std::vector<std::string> keys;
  ReadSection(section, keys);
  return !keys.empty();
}

bool TCustomIniFile::ValueExists(const std::string& section, const std::string& ident) {
  std::vector<std::string> keys;
  ReadSection(section, keys);
  for (const std::string& key : keys)
    if (IniDocument::SameName(key, ident)) return true;
  return false;
}

int32_t TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident, int32_t fallback) {
  // A missing key reads as "", which ParseInteger refuses, so missing, empty and malformed values
  // all give the fallback. "$FF" gives 255.
  return setting_text::ParseInteger(ReadString(section, ident, "")).value_or(fallback);
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  WriteString(section, ident, std::to_string(value));
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident, bool fallback) {
  // Any number but 0 is true. Words such as "yes" are not numbers and give the fallback.
  return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(const std::string& section, const std::string& ident, double fallback) {
  double value = 0;
  // Value is used when the conversion succeeds; otherwise the caller gets the fallback. The date
  // and time readers below work the same way.
  return TryStrToFloat(ReadString(section, ident, ""), value) ? value : fallback;
}

void TCustomIniFile::WriteFloat(const std::string& section, const std::string& ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

TDateTime TCustomIniFile::ReadDate(const std::string& section, const std::string& ident, TDateTime fallback) {
  TDateTime value = 0;
  return TryStrToDate(ReadString(section, ident, ""), value) ? value : fallback;
}

void TCustomIniFile::WriteDate(const std::string& section, const std::string& ident, TDateTime value) {
  // Uses the counterpart of the function that ReadDate parses with; change the two together. The
  // same goes for the other pairs.
  WriteString(section, ident, DateToStr(value));
}

TDateTime TCustomIniFile::ReadTime(const std::string& section, const std::string& ident, TDateTime fallback) {
  TDateTime value = 0;
  return TryStrToTime(ReadString(section, ident, ""), value) ? value : fallback;
}

void TCustomIniFile::WriteTime(const std::string& section, const std::string& ident, TDateTime value) {
  WriteString(section, ident, TimeToStr(value));
}

TDateTime TCustomIniFile::ReadDateTime(const std::string& section, const std::string& ident, TDateTime fallback) {
  TDateTime value = 0;
  return TryStrToDateTime(ReadString(section, ident, ""), value) ? value : fallback;
}

void TCustomIniFile::WriteDateTime(const std::string& section, const std::string& ident, TDateTime value) {
  WriteString(section, ident, DateTimeToStr(value));
}

int64_t TCustomIniFile::ReadBinaryStream(const std::string& section, const std::string& ident, TStream& value) {
  const auto bytes = setting_text::ParseBinary(ReadString(section, ident, ""));
  // The text is decoded completely before the stream is touched, so malformed digits or an odd
  // number of them write nothing and return 0.
  if (!bytes || bytes->empty()) return 0;
  value.WriteBuffer(bytes->data(), static_cast<int64_t>(bytes->size()));
  return static_cast<int64_t>(bytes->size());
}

void TCustomIniFile::WriteBinaryStream(const std::string& section, const std::string& ident, TStream& value) {
  // The limit of 0 keeps a negative count from becoming a huge size when cast. As many bytes are
  // read as Remaining reports.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max<int64_t>(0, value.Remaining())));
  value.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  WriteString(section, ident, setting_text::FormatBinary(bytes));
}

void TCustomIniFile::ReadSection(const std::string& section, TStrings& strings) {
  std::vector<std::string> names;
  // The overload with a vector does the lookup; this one just copies the names into the caller's
  // list.
  ReadSection(section, names);
  AssignLines(strings, names);
}

void TCustomIniFile::ReadSections(TStrings& strings) {
  std::vector<std::string> names;
  ReadSections(names);
  AssignLines(strings, names);
}

void TCustomIniFile::ReadSectionValues(const std::string& section, TStrings& strings) {
  std::vector<std::string> lines;
  ReadSectionValues(section, lines);
  AssignLines(strings, lines);
}

// Replaces the former lines. Clearing and adding are bracketed as one update of the list.
void AssignLines(TStrings& strings, const std::vector<std::string>& lines) {
  strings.BeginUpdate();
  strings.Clear();
  for (const std::string& line : lines) strings.Add(line);
  strings.EndUpdate();
}

namespace {

void AsLines(const std::vector<std::pair<std::string, std::string>>& values, std::vector<std::string>& strings) {
  strings.clear();
  // Joins the decoded name and value as "Color=red". A name that itself contains "=" can no longer
  // be told from its value here.
  for (const auto& [name, value] : values) strings.push_back(name + "=" + value);
}

}  // namespace

// The file at every call.

void TIniFile::Create(const std::string& fileName) { Inherited::Create(InConfigFolder(fileName)); }

// Goes through Load each time, so changes by other programs are seen at the next call; with an
// unchanged file that costs an open and an fstat. A key with an empty value gives "", not the
// fallback.
std::string TIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& fallback) {
  return ini_store::Load(fileName_)->Value(section, ident).value_or(fallback);
}

// Each write is a full round of locking, reading and writing. For many values at once TMemIniFile
// needs one such round.
void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  // Capturing by reference is enough, since Update runs the edit before it returns.
  ini_store::Update(fileName_, [&](IniDocument& d) { d.SetValue(section, ident, value); });
}

void TIniFile::ReadSection(const std::string& section, std::vector<std::string>& strings) {
  strings = ini_store::Load(fileName_)->KeyNames(section);
}

void TIniFile::ReadSections(std::vector<std::string>& strings) { strings = ini_store::Load(fileName_)->SectionNames(); }

void TIniFile::ReadSectionValues(const std::string& section, std::vector<std::string>& strings) {
  AsLines(ini_store::Load(fileName_)->SectionValues(section), strings);
}

void TIniFile::EraseSection(const std::string& section) {
  ini_store::Update(fileName_, [&](IniDocument& d) { d.EraseSection(section); });
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  ini_store::Update(fileName_, [&](IniDocument& d) { d.DeleteKey(section, ident); });
}

// Asks the document for the header, so a section without keys exists too.
bool TIniFile::SectionExists(const std::string& section) { return ini_store::Load(fileName_)->SectionExists(section); }

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) {
  return ini_store::Load(fileName_)->Value(section, ident).has_value();
}

// In memory until UpdateFile.

void TMemIniFile::Create(const std::string& fileName) {
  Inherited::Create(InConfigFolder(fileName));
  // Copies the document, since the one from Load is shared through the cache and const.
  document_ = *ini_store::Load(fileName_);
}

// Applies the edit at once, so reads see it, and keeps it for UpdateFile. The move has to come
// second, as it empties edit; an edit that throws is not recorded.
void TMemIniFile::Change(std::function<void(IniDocument&)> edit) {
  edit(document_);
  changes_.push_back(std::move(edit));
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& fallback) {
  return document_.Value(section, ident).value_or(fallback);
}

void TMemIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  // Captures copies, because the edit lives on in changes_ after the caller's strings may be gone.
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

// Recorded even if the key is absent from the copy, so a key that another program adds meanwhile
// is deleted by UpdateFile.
void TMemIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  Change([=](IniDocument& d) { d.DeleteKey(section, ident); });
}

void TMemIniFile::UpdateFile() {
  // Replays the edits in order on the file as it is now. If the copy was read with A=1, another
  // program added B=2 and this object set A=3, the file ends with A=3 and B=2. The merged result
  // becomes the new copy.
  document_ = ini_store::Update(fileName_, [&](IniDocument& d) {
    for (const auto& change : changes_) change(d);
  });
  // Reached just when Update succeeds; after an exception the edits are still there for another
  // attempt.
  changes_.clear();
}

bool TMemIniFile::SectionExists(const std::string& section) { return document_.SectionExists(section); }

bool TMemIniFile::ValueExists(const std::string& section, const std::string& ident) {
  return document_.Value(section, ident).has_value();
}

}  // namespace zyk
