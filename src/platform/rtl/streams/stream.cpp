/*
 * Implements byte streams over memory, over a borrowed span and over POSIX file descriptors, plus
 * file saving that replaces the target in one step. The base class builds exact reads, exact
 * writes and copying on the virtual Read, Write and Seek, so a descendant supplies only those and
 * gets exceptions for short transfers. A safe file stream writes to a temporary file from Create
 * on; only Commit renames it over the target, and Destroy removes it if that never happened.
 * Errors from system calls are worded from errno, so the text must be fetched before another call
 * changes it.
 */
#include <zyk/platform/rtl/streams/stream.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TStream)
void TStream::Describe(ClassBuilder<TStream>&) {}
ZYK_CLASS_DEFINITION(TMemoryStream)
void TMemoryStream::Describe(ClassBuilder<TMemoryStream>&) {}
ZYK_CLASS_DEFINITION(TBytesStream)
void TBytesStream::Describe(ClassBuilder<TBytesStream>&) {}
ZYK_CLASS_DEFINITION(TFileStream)
void TFileStream::Describe(ClassBuilder<TFileStream>&) {}
ZYK_CLASS_DEFINITION(TSafeFileStream)
void TSafeFileStream::Describe(ClassBuilder<TSafeFileStream>&) {}

// Measures by seeking to the end and back, so the position is moved for a moment and then
// restored. TFileStream and TSafeFileStream rely on this version; the memory streams override it.
int64_t TStream::Size() {
  const int64_t here = Seek(0, SeekOrigin::Current);
  const int64_t size = Seek(0, SeekOrigin::End);
  Seek(here, SeekOrigin::Beginning);
  return size;
}

void TStream::SetSize(int64_t) { throw EStreamError("Stream size cannot be changed"); }

// A short read throws only after the bytes that did come were consumed, so the position has moved
// by then.
void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count < 0 || Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count < 0 || Write(buffer, count) != count) throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  // Zero means the whole source from its start, whatever its position was; an empty source then
  // copies nothing and returns 0.
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  // Copies in pieces of at most 65536 bytes: 150000 bytes go as 65536, 65536 and 18928. A short
  // read or write throws midway and leaves the earlier pieces written.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(count, 1 << 16)));
  int64_t left = count;
  while (left > 0) {
    const int64_t n = std::min<int64_t>(left, static_cast<int64_t>(buffer.size()));
    source.ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    left -= n;
  }
  return count;
}

// Memory stream.

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  // The position may lie beyond the end after a seek, which must read as nothing instead of giving
  // a negative length.
  if (count <= 0 || position_ >= Size()) return 0;
  const int64_t n = std::min(count, Size() - position_);
  std::memcpy(buffer, data_.data() + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  const int64_t end = position_ + count;
  // Grows only when the write passes the end; otherwise bytes are overwritten in place. With size
  // 4 and position 10, writing 2 bytes resizes to 12, and resize zeroes bytes 4 to 9.
  if (end > Size()) data_.resize(static_cast<size_t>(end));
  std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
  position_ = end;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, SeekOrigin origin) {
  int64_t base = origin == SeekOrigin::Beginning ? 0 : origin == SeekOrigin::Current ? position_ : Size();
  // Clamped at 0 but not at the end, since Write depends on being able to start past it.
  position_ = std::max<int64_t>(0, base + offset);
  return position_;
}

void TMemoryStream::SetSize(int64_t size) {
  data_.resize(static_cast<size_t>(std::max<int64_t>(0, size)));
  // Shrinking pulls the position back to the new end, so a following write appends instead of
  // leaving a gap.
  position_ = std::min(position_, Size());
}

void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  stream.SetPosition(0);
  const int64_t size = stream.Size();
  // Read into a separate buffer first, so that a read error leaves the present contents and
  // position untouched.
  std::vector<uint8_t> fresh(static_cast<size_t>(size));
  stream.ReadBuffer(fresh.data(), size);
  data_ = std::move(fresh);
  position_ = 0;
}

void TMemoryStream::SaveToStream(TStream& stream) { stream.WriteBuffer(data_.data(), Size()); }

void TMemoryStream::LoadFromFile(const std::string& fileName) {
  data_ = ReadFileBytes(fileName);
  position_ = 0;
}

void TMemoryStream::SaveToFile(const std::string& fileName) { WriteFileAtomically(fileName, data_); }

// Byte view.

void TBytesStream::Create(std::span<const uint8_t> bytes) { bytes_ = bytes; }

int64_t TBytesStream::Read(void* buffer, int64_t count) {
  if (count <= 0 || position_ >= Size()) return 0;
  const int64_t n = std::min(count, Size() - position_);
  std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

int64_t TBytesStream::Seek(int64_t offset, SeekOrigin origin) {
  int64_t base = origin == SeekOrigin::Beginning ? 0 : origin == SeekOrigin::Current ? position_ : Size();
  position_ = std::max<int64_t>(0, base + offset);
  return position_;
}

// File stream.

namespace {

// Loops because read may deliver less than asked, and repeats a call that a signal interrupted.
// End of file and an error both stop the loop, so the result is the count that arrived, never -1.
int64_t ReadAll(int fd, void* buffer, int64_t count) {
  int64_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, static_cast<char*>(buffer) + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

// The same loop for writing; a full disk shows as a count below the one asked for, with errno
// still set by the failing call.
int64_t WriteAll(int fd, const void* buffer, int64_t count) {
  int64_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd, static_cast<const char*>(buffer) + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::string ErrorText() { return std::strerror(errno); }

}  // namespace

void TFileStream::Create(const std::string& fileName, uint16_t mode) {
  fileName_ = fileName;
  // Compared as a whole value before any masking: the bits of 0xFFFF would otherwise be taken for
  // an access and a share mode. A created file takes no lock.
  if (mode == fmCreate) {
    fd_ = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw EFCreateError("Cannot create file \"" + fileName + "\". " + ErrorText());
    return;
  }
  const int access = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  fd_ = ::open(fileName.c_str(), access | O_CLOEXEC);
  if (fd_ < 0) throw EFOpenError("Cannot open file \"" + fileName + "\". " + ErrorText());
  // A folder opens for reading here, but is no file: its size reads as the largest offset.
  struct stat st {};
  if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    // Set by hand because nothing failed here, yet ErrorText reads errno; it comes after close,
    // which may change it.
    errno = EISDIR;
    throw EFOpenError("Cannot open file \"" + fileName + "\". " + ErrorText());
  }
  // Only three share modes lock. Opening with fmOpenRead | fmShareDenyWrite takes a shared lock,
  // so several such readers coexist; the other combinations take an exclusive one. LOCK_NB makes a
  // conflict fail at once instead of waiting.
  const uint16_t share = mode & 0xF0;
  if (share == fmShareExclusive || share == fmShareDenyRead || share == fmShareDenyWrite) {
    // Deny modes become an advisory lock that our own programs honour.
    const int lock = share == fmShareDenyWrite && access == O_RDONLY ? LOCK_SH : LOCK_EX;
    if (::flock(fd_, lock | LOCK_NB) != 0) {
      ::close(fd_);
      fd_ = -1;
      throw EFOpenError("Cannot open file \"" + fileName + "\". The file is in use.");
    }
  }
}

void TFileStream::Destroy() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  Inherited::Destroy();
}

int64_t TFileStream::Read(void* buffer, int64_t count) { return count <= 0 ? 0 : ReadAll(fd_, buffer, count); }
int64_t TFileStream::Write(const void* buffer, int64_t count) { return count <= 0 ? 0 : WriteAll(fd_, buffer, count); }

int64_t TFileStream::Seek(int64_t offset, SeekOrigin origin) {
  const int whence = origin == SeekOrigin::Beginning ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
  const off_t at = ::lseek(fd_, offset, whence);
  return at < 0 ? -1 : at;
}

void TFileStream::SetSize(int64_t size) {
  if (::ftruncate(fd_, size) != 0) throw EStreamError("Cannot size file \"" + fileName_ + "\". " + ErrorText());
  // ftruncate leaves the file offset alone, so after shrinking it is moved back to the new end.
  if (Position() > size) Seek(size, SeekOrigin::Beginning);
}

// Safe file stream.

std::string SaveTarget(const std::string& fileName) {
  std::filesystem::path path(fileName);
  // As many links as the kernel follows in one path.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    // A path that does not exist is not a symbolic link either, so it is returned as it stands and
    // the caller may create it.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path.string();
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return path.string();
    // A relative target counts from the folder of the link, not from the working directory:
    // /a/link pointing to b/c gives /a/b/c.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  throw EFCreateError("Cannot create file \"" + fileName + "\". Too many levels of symbolic links.");
}

namespace {

/// Gives the new file the owner and mode of the one it replaces; a file whose owner cannot be kept is refused, so
/// that a save never hands another user's file to the one who saved it.
void KeepOwnerAndMode(int fd, const struct stat& old, const std::string& fileName) {
  // The call sets owner and group together, so it also fails when only the group may not be given.
  // The check of the new file's owner tells the two apart: a different owner is refused, a
  // different group is tolerated.
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    struct stat made {};
    if (::fstat(fd, &made) != 0 || made.st_uid != old.st_uid)
      throw EFCreateError("Cannot write file \"" + fileName + "\". It belongs to another user.");
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // the group where this user may give it
  }
  (void)::fchmod(fd, old.st_mode & 07777);  // after the owner, which clears the set-id bits
}

}  // namespace

void TSafeFileStream::Create(const std::string& fileName) {
  // Through a symbolic link the file it names is replaced, beside itself; the link stays.
  fileName_ = SaveTarget(fileName);
  struct stat old {};
  // Uses the resolved path; when stat fails, the file counts as new and has no owner or mode to
  // carry over.
  const bool replacing = ::stat(fileName_.c_str(), &old) == 0;
  // A read-only file stays as it is: its write bits are cleared, or this user may not write it.
  if (replacing && ((old.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, fileName_.c_str(), W_OK, AT_EACCESS) != 0))
    throw EFCreateError("Cannot create file \"" + fileName + "\". The file is read-only.");
  std::random_device random;
  // O_EXCL refuses a name already taken, and each attempt draws another random number. The
  // temporary name extends the target's own path, which keeps both in one folder, as a rename
  // needs to stay within one file system.
  for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
    tempName_ = fileName_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000);
    fd_ = ::open(tempName_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd_ < 0) {
    tempName_.clear();
    throw EFCreateError("Cannot create file \"" + fileName + "\". " + ErrorText());
  }
  // Comes after fd_ and tempName_ are set, because those are what Destroy needs to close and
  // remove the temporary file if this throws.
  if (replacing) KeepOwnerAndMode(fd_, old, fileName);
}

int64_t TSafeFileStream::Read(void* buffer, int64_t count) { return count <= 0 ? 0 : ReadAll(fd_, buffer, count); }

int64_t TSafeFileStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  const int64_t n = WriteAll(fd_, buffer, count);
  // Remembered for the life of the stream, so Commit refuses an incomplete file even if the caller
  // ignored the short count.
  if (n != count) failed_ = true;
  return n;
}

int64_t TSafeFileStream::Seek(int64_t offset, SeekOrigin origin) {
  const int whence = origin == SeekOrigin::Beginning ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
  const off_t at = ::lseek(fd_, offset, whence);
  return at < 0 ? -1 : at;
}

void TSafeFileStream::Commit() {
  if (fd_ < 0) throw EWriteError("Stream write error");
  // The data is forced to disk before the rename, so that a crash cannot leave the target's name
  // on contents that were not stored. The rename is the last operand below and runs only if all
  // the earlier steps succeeded.
  const bool synced = ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (failed_ || !synced || !closed || ::rename(tempName_.c_str(), fileName_.c_str()) != 0) {
    // Taken before unlink, which may set errno itself.
    const std::string why = ErrorText();
    ::unlink(tempName_.c_str());
    tempName_.clear();
    throw EWriteError("Cannot write file \"" + fileName_ + "\". " + why);
  }
  // An empty name marks the file as committed, so Destroy has nothing to remove. With fd_ at -1, a
  // second Commit throws.
  tempName_.clear();
}

void TSafeFileStream::Destroy() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tempName_.empty()) ::unlink(tempName_.c_str());  // never committed: the old file stays
  Inherited::Destroy();
}

std::vector<uint8_t> ReadFileBytes(const std::string& fileName) {
  Owned<TFileStream> file(New<TFileStream>(fileName, fmOpenRead));
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  // Reads until nothing more comes instead of asking for the size, which some files, such as those
  // under /proc, report as 0.
  for (;;) {
    const int64_t n = file->Read(chunk, sizeof chunk);
    if (n <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

void WriteFileAtomically(const std::string& fileName, std::span<const uint8_t> bytes) {
  Owned<TSafeFileStream> file(New<TSafeFileStream>(fileName));
  // Throws on a short write, so Commit is not reached and the target keeps its old contents.
  file->WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  file->Commit();
}

}  // namespace zyk
