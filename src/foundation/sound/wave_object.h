// A sound held as the complete image of a RIFF/WAVE file in memory: checked
// when it comes in, played through the system's sound call, stored in form
// files (the binary property "Data": a 32-bit byte count and the image),
// streams and files.
//
// Data that is not a RIFF/WAVE image, or whose "fmt " chunk does not follow
// "WAVE" directly, is discarded silently and the wave keeps what it had.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/objects/typeinfo.h>
#include <zyk/platform/rtl/streams/stream.h>

namespace zyk {

ZYK_ENUM(TZYKWaveFormat, wfUnknown, wfPCM)
ZYK_ENUM(TZYKChannelMode, cmUnknown, cmMono, cmStereo)
ZYK_ENUM(TZYKSndPlayMode, sdSync, sdAsync, sdLoop)

/// Raised by the wave check when the data ends before the fields it reads.
ZYK_EXCEPTION(EErrorCheckingWave, Exception);
ZYK_EXCEPTION(EInvalidWave, Exception);

struct TZYKWaveInfo {
  int32_t RiffSize = 0;
  int32_t SampleRate = 0;
  TZYKChannelMode ChannelMode = cmUnknown;
  TZYKWaveFormat Format = wfUnknown;
  uint16_t Bits = 0;
};

/// The RIFF/WAVE check, from position 0 of the stream; sets the position back
/// to 0 after its answer. Fields it does not reach keep their values.
bool ZYKGetWaveStreamInfo(TStream* stream, TZYKWaveInfo& info);
/// False when the file does not exist; otherwise the check on the file.
bool ZYKGetWaveFileInfo(const std::string& fileName, TZYKWaveInfo& info);
/// Whether the system has a sound output device.
bool ZYKMMWavePossible();

class TZYKWave : public TZYKObject {
  ZYK_CLASS(TZYKWave, TZYKObject)

 public:
  /// A new wave loaded from the file; freed again when loading raises.
  static TZYKWave* CreateFromFile(const std::string& fileName);

  /// nullptr empties; a wave's bytes are copied.
  void Assign(TPersistent* source) override;
  /// Stops playback and drops the data; signals a change.
  void FreeWave();

  virtual void LoadFromFile(const std::string& fileName);
  /// Loads the bytes from the stream's position to its end.
  virtual void LoadFromStream(TStream& stream);
  /// A 32-bit byte count, then the image.
  void LoadFromStreamEx(TStream& stream);
  void LoadCompressedFromStream(TStream& stream);
  /// Writes through a temporary file: a failed save leaves the old file.
  virtual void SaveToFile(const std::string& fileName);
  virtual void SaveToStream(TStream& stream);
  void SaveToStreamEx(TStream& stream);
  void SaveCompressedToStream(TStream& stream);

  /// Plays asynchronously; false when empty, without a device, or refused.
  bool Play();
  bool PlaySound(TZYKSndPlayMode mode);
  /// Stops any sound this process plays, this wave's or not.
  void Stop();

  bool Empty() const;
  int32_t Size() const;
  int32_t SampleRate() const;
  TZYKChannelMode ChannelMode() const;
  TZYKWaveFormat Format() const;
  uint16_t Bits() const;
  void GetInfo(TZYKWaveInfo& info) const;
  /// Whether the wave has a data stream (then its "Data" block is stored, also when empty).
  bool HasData() const { return data_.Get() != nullptr; }

  virtual void ReadData(TStream& stream);
  virtual void WriteData(TStream& stream);

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;

 private:
  /// The common step of every load: `count` bytes from the source's position.
  void LoadBytes(TStream& source, int64_t count);
  TMemoryStream& EnsureData();
  TZYKWaveInfo Info() const;

  Owned<TMemoryStream> data_;
};

/// The wave records of the typed stream routines: compressed block stream, or count and image.
void stWriteWave(TStream& stream, TZYKWave& wave, bool compressed);
void stReadWave(TStream& stream, TZYKWave& wave, bool compressed);

}  // namespace zyk
