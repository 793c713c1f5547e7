/*
 * Answers version queries by turning a version record into one flat block of bytes and searching
 * that block later. RecordFor picks the source, either the registered program record or the
 * version resource parsed from another file, and VersionBlock serialises it. A caller asks for the
 * size, passes a buffer of at least that size to be filled, then queries it with VerQueryValue,
 * which needs nothing but the block. The program's record is shared state behind a mutex, and it
 * has to be registered before a query can find it.
 */
#include <zyk/platform/system/shell/version_info.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/process/last_error.h>

namespace zyk {

namespace {

// The block: "ZYKV", its size, a flag and the fixed part, the translations,
// then the string tables (eight-character key, count, and name/value pairs
// with their zeros, each pair padded to four bytes).
constexpr char kMagic[4] = {'Z', 'Y', 'K', 'V'};
// The fixed part is 52 bytes, so the translation count sits at offset 64 and the translations
// themselves start at 68.
constexpr size_t kFixedAt = 12, kTranslationsAt = kFixedAt + sizeof(win::VS_FIXEDFILEINFO);

std::mutex programMutex;
// A function-local static is built on first use, so a record can be registered even during static
// initialisation. Callers hold programMutex while they use the reference.
std::optional<VersionRecord>& ProgramRecord() {
  static std::optional<VersionRecord> record;
  return record;
}

// Low byte first, the order in which Get32 reads it back on a little-endian machine.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t Get32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Lengths are compared first, so a prefix doesn't match. The casts to unsigned char are needed
// because std::tolower is undefined for negative values.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::optional<VersionRecord> RecordFor(const char* fileName) {
  if (!fileName) return std::nullopt;
  {
    // The running program's version is the record compiled into it, or none: its own file is never read.
    std::lock_guard lock(programMutex);
    char self[4096];
    const win::DWORD length = win::GetModuleFileName(0, self, sizeof self);
    std::error_code error;
    // A length equal to the buffer size would mean a truncated path, so it isn't compared. With
    // the error argument, a file that doesn't exist compares as different instead of throwing. The
    // record is copied out while the lock is still held.
    if (length > 0 && length < sizeof self && std::filesystem::equivalent(fileName, self, error))
      return ProgramRecord();
  }
  try {
    const std::vector<uint8_t> bytes = ReadFileBytes(fileName);
    return ReadPeVersion(bytes);
  } catch (const Exception&) {
    // An unreadable file ends up like one without a version record, so callers see a single kind
    // of failure.
    return std::nullopt;
  }
}

}  // namespace

void RegisterProgramVersion(VersionRecord record) {
  std::lock_guard lock(programMutex);
  ProgramRecord() = std::move(record);
}

std::vector<uint8_t> VersionBlock(const VersionRecord& record) {
  std::vector<uint8_t> out(kMagic, kMagic + 4);
  Put32(out, 0);  // the size, set at the end
  Put32(out, record.fixed ? 1 : 0);
  // Without a fixed part a default one is still written, which keeps the later offsets constant;
  // the flag before it tells VerQueryValue not to hand it out.
  const win::VS_FIXEDFILEINFO fixed = record.fixed.value_or(win::VS_FIXEDFILEINFO{});
  const auto* raw = reinterpret_cast<const uint8_t*>(&fixed);
  out.insert(out.end(), raw, raw + sizeof fixed);
  Put32(out, static_cast<uint32_t>(record.translations.size()));
  for (uint32_t t : record.translations) Put32(out, t);
  Put32(out, static_cast<uint32_t>(record.tables.size()));
  for (const VersionStringTable& table : record.tables) {
    // The key always takes eight bytes: a longer one is cut, a shorter one filled with zeros.
    std::string key = table.key.substr(0, 8);
    key.resize(8, '\0');
    out.insert(out.end(), key.begin(), key.end());
    Put32(out, static_cast<uint32_t>(table.values.size()));
    for (const auto& [name, value] : table.values) {
      // Both sizes count the final zero. Name "A" and value "xyz" store 2 and 4; the entry takes 8
      // + 6 = 14 bytes and is padded to 16.
      Put32(out, static_cast<uint32_t>(name.size() + 1));
      Put32(out, static_cast<uint32_t>(value.size() + 1));
      out.insert(out.end(), name.begin(), name.end());
      out.push_back(0);
      out.insert(out.end(), value.begin(), value.end());
      out.push_back(0);
      while (out.size() % 4) out.push_back(0);
    }
  }
  const auto size = static_cast<uint32_t>(out.size());
  std::memcpy(out.data() + 4, &size, 4);
  return out;
}

}  // namespace zyk

namespace zyk::win {

DWORD GetFileVersionInfoSize(const char* fileName, DWORD* handle) {
  if (handle) *handle = 0;
  const auto record = RecordFor(fileName);
  if (!record) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return 0;
  }
  // Builds the whole block just to measure it; GetFileVersionInfo builds it again, so the two
  // agree as long as the record stays the same.
  return static_cast<DWORD>(VersionBlock(*record).size());
}

BOOL GetFileVersionInfo(const char* fileName, DWORD, DWORD size, void* data) {
  const auto record = RecordFor(fileName);
  if (!record || !data) {
    // A missing record is reported ahead of a null buffer.
    SetLastError(record ? ERROR_INVALID_PARAMETER : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return FALSE;
  }
  const auto block = VersionBlock(*record);
  if (size < block.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(data, block.data(), block.size());
  return TRUE;
}

// On success the result points into the caller's block, so it lives only as long as that block. On
// failure neither output is written.
BOOL VerQueryValue(const void* block, const char* subBlock, void** buffer, UINT* length) {
  if (!block || !subBlock || !buffer || !length) return FALSE;
  const auto* bytes = static_cast<const uint8_t*>(block);
  if (std::memcmp(bytes, kMagic, 4) != 0) return FALSE;
  const uint32_t size = Get32(bytes + 4);
  // 72 bytes is the smallest block: the header, the fixed part and two zero counts.
  if (size < kTranslationsAt + 8) return FALSE;

  std::vector<std::string_view> parts;
  for (std::string_view path = subBlock; !path.empty();) {
    const size_t end = path.find('\\');
    // Empty parts are dropped, which makes doubled separators equal to single ones and leaves no
    // parts at all for "\".
    if (end != 0) parts.push_back(path.substr(0, end));
    if (end == std::string_view::npos) break;
    path.remove_prefix(end + 1);
  }
  if (parts.empty()) {
    if (Get32(bytes + 8) == 0) return FALSE;
    *buffer = const_cast<uint8_t*>(bytes + kFixedAt);
    *length = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
  }
  const uint32_t translations = Get32(bytes + kTranslationsAt);
  // Computed in 64 bits so that a huge count can't wrap around and pass the size check. With two
  // translations the table count is at 64 + 4 + 8 = 76.
  const uint64_t tablesAt = kTranslationsAt + 4 + uint64_t{translations} * 4;
  if (tablesAt + 4 > size) return FALSE;
  if (parts.size() == 2 && SameText(parts[0], "VarFileInfo") && SameText(parts[1], "Translation")) {
    if (translations == 0) return FALSE;
    *buffer = const_cast<uint8_t*>(bytes + kTranslationsAt + 4);
    *length = translations * 4;
    return TRUE;
  }
  if (parts.size() != 3 || !SameText(parts[0], "StringFileInfo")) return FALSE;
  uint64_t at = tablesAt + 4;
  for (uint32_t t = 0, tables = Get32(bytes + tablesAt); t < tables && at + 12 <= size; ++t) {
    const std::string_view key(reinterpret_cast<const char*>(bytes + at),
                               strnlen(reinterpret_cast<const char*>(bytes + at), 8));
    const uint32_t entries = Get32(bytes + at + 8);
    at += 12;
    for (uint32_t e = 0; e < entries && at + 8 <= size; ++e) {
      const uint32_t nameSize = Get32(bytes + at), valueSize = Get32(bytes + at + 4);
      const uint64_t name = at + 8, value = name + nameSize;
      // A stored size includes the final zero, so a size of 0 can't come from VersionBlock and
      // ends the search.
      if (nameSize == 0 || valueSize == 0 || value + valueSize > size) return FALSE;
      if (SameText(key, parts[1]) &&
          SameText(std::string_view(reinterpret_cast<const char*>(bytes + name), nameSize - 1), parts[2])) {
        *buffer = const_cast<uint8_t*>(bytes + value);
        *length = valueSize;
        return TRUE;
      }
      // Rounds up to the next multiple of four, mirroring the padding that VersionBlock adds after
      // each pair.
      at = (value + valueSize + 3) & ~uint64_t{3};
    }
  }
  return FALSE;
}

}  // namespace zyk::win
