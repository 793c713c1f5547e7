// Streams of bytes: memory, files and compiled-in resources.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/object.h>

namespace zyk {

enum class SeekOrigin : uint8_t { Beginning, Current, End };
constexpr SeekOrigin soFromBeginning = SeekOrigin::Beginning;
constexpr SeekOrigin soFromCurrent = SeekOrigin::Current;
constexpr SeekOrigin soFromEnd = SeekOrigin::End;

class TStream : public TObject {
  ZYK_CLASS(TStream, TObject)

 public:
  /// Reads up to `count` bytes; answers how many came. Silent when short.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  /// Writes up to `count` bytes; answers how many went. Silent when short.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;

  int64_t Position() { return Seek(0, SeekOrigin::Current); }
  void SetPosition(int64_t position) { Seek(position, SeekOrigin::Beginning); }
  virtual int64_t Size();
  virtual void SetSize(int64_t size);
  /// The bytes from the position to the end.
  int64_t Remaining() { return Size() - Position(); }

  /// Raises EReadError unless all `count` bytes come.
  void ReadBuffer(void* buffer, int64_t count);
  /// Raises EWriteError unless all `count` bytes go.
  void WriteBuffer(const void* buffer, int64_t count);
  /// Copies `count` bytes from the source's position, or all of the source when 0.
  int64_t CopyFrom(TStream& source, int64_t count);

  template <class T>
  T ReadValue() {
    T value;
    ReadBuffer(&value, sizeof value);
    return value;
  }
  template <class T>
  void WriteValue(const T& value) {
    WriteBuffer(&value, sizeof value);
  }
};

/// A stream in memory that grows as it is written; a seek past the end followed
/// by a write fills the gap with zeros.
class TMemoryStream : public TStream {
  ZYK_CLASS(TMemoryStream, TStream)

 public:
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(data_.size()); }
  void SetSize(int64_t size) override;
  void Clear();

  uint8_t* Memory() { return data_.data(); }
  std::span<const uint8_t> Bytes() const { return data_; }
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream);
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName);

 private:
  std::vector<uint8_t> data_;
  int64_t position_ = 0;
};

/// A read-only view of bytes that outlive the stream (compiled-in resources).
class TBytesStream : public TStream {
  ZYK_CLASS(TBytesStream, TStream)

 public:
  void Create(std::span<const uint8_t> bytes);
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override { return 0; }
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(bytes_.size()); }

 private:
  std::span<const uint8_t> bytes_;
  int64_t position_ = 0;
};

// File modes, as the class library numbers them.
constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;
constexpr uint16_t fmShareCompat = 0x0000;
constexpr uint16_t fmShareExclusive = 0x0010;
constexpr uint16_t fmShareDenyWrite = 0x0020;
constexpr uint16_t fmShareDenyRead = 0x0030;
constexpr uint16_t fmShareDenyNone = 0x0040;
constexpr uint16_t fmCreate = 0xFFFF;

/// A stream on a file. fmCreate creates or truncates; the open modes raise EFOpenError
/// when the file cannot be opened, and creating raises EFCreateError.
class TFileStream : public TStream {
  ZYK_CLASS(TFileStream, TStream)

 public:
  void Create(const std::string& fileName, uint16_t mode);
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  void SetSize(int64_t size) override;
  const std::string& FileName() const { return fileName_; }
  int Handle() const { return fd_; }

 protected:
  void Destroy() override;

 private:
  std::string fileName_;
  int fd_ = -1;
};

/// Writes a file through a temporary file in the same folder, renamed over the
/// target by Commit, so that a failed write leaves the old file as it was. The
/// file named through a symbolic link is the one written; a file replaced keeps
/// its owner and mode, and a read-only one (no write bit, or none for this user)
/// raises EFCreateError and stays.
class TSafeFileStream : public TStream {
  ZYK_CLASS(TSafeFileStream, TStream)

 public:
  void Create(const std::string& fileName);
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  /// Flushes to disk and renames over the target; raises EWriteError on failure.
  void Commit();

 protected:
  void Destroy() override;

 private:
  std::string fileName_;
  std::string tempName_;
  int fd_ = -1;
  bool failed_ = false;
};

/// The file that saving `fileName` writes: symbolic links followed to the last
/// one's target, which need not exist yet.
std::string SaveTarget(const std::string& fileName);
/// Reads the whole file; raises EFOpenError.
std::vector<uint8_t> ReadFileBytes(const std::string& fileName);
/// Replaces the file through a temporary file and a rename; raises EWriteError.
void WriteFileAtomically(const std::string& fileName, std::span<const uint8_t> bytes);

}  // namespace zyk
