/*
 * Keeps a sound as a whole WAVE image in memory and moves it between files, streams and the
 * system's player. Loads funnel into LoadBytes, which fills a fresh buffer, runs the header check
 * and swaps the buffer in if it passes, so a refused or failed load leaves the old sound in place.
 * Playback is stopped before data_ is replaced or dropped, because asynchronous play reads that
 * same memory. Between calls data_ rests at position 0, which the header check relies on.
 */
#include <zyk/foundation/sound/wave_object.h>

#include <cstring>
#include <filesystem>

#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/system/media/sound.h>

namespace zyk {

namespace {

constexpr uint16_t kFormatPCM = 1;

/// Reads `size` bytes of the check; a short stream raises the check's error.
void CheckRead(TStream& stream, void* into, int64_t size) {
  if (stream.Read(into, size) != size) throw EErrorCheckingWave("GetWaveData: " + std::string(SFOpenError));
}

bool CheckTag(TStream& stream, const char (&tag)[5]) {
  char read[4];
  CheckRead(stream, read, 4);
  return std::memcmp(read, tag, 4) == 0;
}

// Bytes not read stay zero, so a two-byte 02 00 gives 2 and a four-byte 44 AC 00 00 gives 0xAC44,
// which is 44100. The size may be at most 4, the length of the buffer.
uint32_t CheckLittle(TStream& stream, int size) {
  uint8_t bytes[4] = {};
  CheckRead(stream, bytes, size);
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKWave)
void TZYKWave::Describe(ClassBuilder<TZYKWave>&) {}

// Reads 36 bytes in file order from the current position, so callers pass the stream at 0. A
// mismatched tag ends the check early, when RiffSize may already be set. If the data runs out
// while the tags still match, CheckRead raises and the position is not reset.
bool ZYKGetWaveStreamInfo(TStream* stream, TZYKWaveInfo& info) {
  if (!stream || stream->Size() == 0) return false;
  const auto answer = [&](bool result) {
    stream->SetPosition(0);
    return result;
  };
  if (!CheckTag(*stream, "RIFF")) return answer(false);
  info.RiffSize = static_cast<int32_t>(CheckLittle(*stream, 4));
  if (!CheckTag(*stream, "WAVE")) return answer(false);
  if (!CheckTag(*stream, "fmt ")) return answer(false);
  // The value is unused, yet it has to be read to bring the stream to the format code.
  CheckLittle(*stream, 4);  // the format chunk's size
  info.Format = CheckLittle(*stream, 2) == kFormatPCM ? wfPCM : wfUnknown;
  const uint32_t channels = CheckLittle(*stream, 2);
  info.ChannelMode = channels == 1 ? cmMono : channels == 2 ? cmStereo : cmUnknown;
  info.SampleRate = static_cast<int32_t>(CheckLittle(*stream, 4));
  CheckLittle(*stream, 4);  // average bytes a second
  CheckLittle(*stream, 2);  // block alignment
  info.Bits = static_cast<uint16_t>(CheckLittle(*stream, 2));
  return answer(true);
}

bool ZYKGetWaveFileInfo(const std::string& fileName, TZYKWaveInfo& info) {
  std::error_code error;
  if (!std::filesystem::exists(fileName, error)) return false;
  Owned<TFileStream> file(New<TFileStream>(fileName, fmOpenRead));
  return ZYKGetWaveStreamInfo(file.Get(), info);
}

bool ZYKMMWavePossible() { return win::waveOutGetNumDevs() != 0; }

TZYKWave* TZYKWave::CreateFromFile(const std::string& fileName) {
  Owned<TZYKWave> wave(New<TZYKWave>());
  wave->LoadFromFile(fileName);
  // Ownership passes to the caller.
  return wave.Release();
}

void TZYKWave::Destroy() {
  if (data_) Stop();
  data_.Reset();
  TZYKObject::Destroy();
}

void TZYKWave::Assign(TPersistent* source) {
  if (!source) {
    FreeWave();
    return;
  }
  auto* other = dynamic_cast<TZYKWave*>(source);
  if (!other) {
    TZYKObject::Assign(source);
    return;
  }
  if (other == this) return;
  // The copy is complete before the old sound is stopped, so a failure while copying leaves this
  // wave unchanged. A source without data yields an empty stream, after which HasData and Empty
  // are both true.
  Owned<TMemoryStream> copy(New<TMemoryStream>());
  if (other->data_) {
    const auto bytes = other->data_->Bytes();
    copy->WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    copy->SetPosition(0);
    other->data_->SetPosition(0);
  }
  if (data_) Stop();
  data_ = std::move(copy);
  Change();
}

void TZYKWave::FreeWave() {
  if (data_) Stop();
  data_.Reset();
  Change();
}

// A source of size 0 clears the wave. A count of 0 in a source that holds bytes is different: the
// fresh buffer is empty, the check refuses it and the old sound stays.
void TZYKWave::LoadBytes(TStream& source, int64_t count) {
  if (source.Size() == 0) {
    FreeWave();
    return;
  }
  // The count alone never decides an allocation: the bytes must be there.
  if (count < 0 || count > source.Remaining()) throw EReadError("Stream read error");
  Owned<TMemoryStream> fresh(New<TMemoryStream>());
  fresh->SetSize(count);
  source.ReadBuffer(fresh->Memory(), count);
  fresh->SetPosition(0);
  TZYKWaveInfo info;
  // A refusal returns ahead of Stop and Change, so a sound in play goes on and listeners are told
  // nothing.
  if (!ZYKGetWaveStreamInfo(fresh.Get(), info)) return;
  if (data_) Stop();
  data_ = std::move(fresh);
  Change();
}

void TZYKWave::LoadFromFile(const std::string& fileName) {
  Owned<TFileStream> file(New<TFileStream>(fileName, fmOpenRead));
  LoadBytes(*file, file->Size());
}

void TZYKWave::LoadFromStream(TStream& stream) { LoadBytes(stream, stream.Remaining()); }

void TZYKWave::LoadFromStreamEx(TStream& stream) {
  // Taken as unsigned, a stored FFFFFFFF becomes 4294967295 instead of -1, and the Remaining test
  // in LoadBytes weighs it as a length.
  const uint32_t count = static_cast<uint32_t>(stReadInteger(stream));
  LoadBytes(stream, count);
}

void TZYKWave::LoadCompressedFromStream(TStream& stream) {
  Owned<TMemoryStream> content(New<TMemoryStream>());
  LoadCompressedStream(stream, *content);
  // Unpacking leaves the position at the end; without the rewind LoadFromStream would find zero
  // bytes remaining.
  content->SetPosition(0);
  LoadFromStream(*content);
}

// Saving a wave without data creates the empty stream, so HasData is true from then on.
TMemoryStream& TZYKWave::EnsureData() {
  if (!data_) data_ = Owned<TMemoryStream>(New<TMemoryStream>());
  return *data_;
}

void TZYKWave::SaveToFile(const std::string& fileName) {
  Owned<TSafeFileStream> file(New<TSafeFileStream>(fileName));
  SaveToStream(*file);
  file->Commit();
}

void TZYKWave::SaveToStream(TStream& stream) {
  const auto bytes = EnsureData().Bytes();
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TZYKWave::SaveToStreamEx(TStream& stream) {
  const auto bytes = EnsureData().Bytes();
  stWriteInteger(stream, static_cast<int32_t>(bytes.size()));
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TZYKWave::SaveCompressedToStream(TStream& stream) {
  Owned<TMemoryStream> content(New<TMemoryStream>());
  SaveToStream(*content);
  content->SetPosition(0);
  SaveCompressedStream(*content, stream, static_cast<int32_t>(content->Size()));
}

bool TZYKWave::Play() { return PlaySound(sdAsync); }

bool TZYKWave::PlaySound(TZYKSndPlayMode mode) {
  if (Empty() || !ZYKMMWavePossible()) return false;
  win::DWORD flags = win::SND_NODEFAULT | win::SND_MEMORY;
  if (mode != sdSync) flags |= win::SND_ASYNC;
  // SND_LOOP needs SND_ASYNC beside it, which sdLoop has just received above.
  if (mode == sdLoop) flags |= win::SND_LOOP;
  return PlayWaveBytes(data_->Bytes(), flags);
}

void TZYKWave::Stop() { win::sndPlaySound(nullptr, win::SND_MEMORY); }

bool TZYKWave::Empty() const { return !data_ || data_->Size() == 0; }

int32_t TZYKWave::Size() const { return Empty() ? 0 : static_cast<int32_t>(data_->Size()); }

TZYKWaveInfo TZYKWave::Info() const {
  TZYKWaveInfo info;
  GetInfo(info);
  return info;
}

void TZYKWave::GetInfo(TZYKWaveInfo& info) const {
  if (Empty()) return;
  // Filled apart and then assigned whole, so a check that raises leaves the caller's info alone.
  TZYKWaveInfo read;
  ZYKGetWaveStreamInfo(data_.Get(), read);
  info = read;
}

int32_t TZYKWave::SampleRate() const { return Empty() ? 0 : Info().SampleRate; }
TZYKChannelMode TZYKWave::ChannelMode() const { return Empty() ? cmUnknown : Info().ChannelMode; }
TZYKWaveFormat TZYKWave::Format() const { return Empty() ? wfUnknown : Info().Format; }
uint16_t TZYKWave::Bits() const { return Empty() ? 0 : Info().Bits; }

void TZYKWave::ReadData(TStream& stream) { LoadFromStreamEx(stream); }
void TZYKWave::WriteData(TStream& stream) { SaveToStreamEx(stream); }

void TZYKWave::DefineProperties(TFiler& filer) {
  TZYKObject::DefineProperties(filer);
  // An empty stream still stores a block: a count of 0 with no bytes after it.
  filer.DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, HasData());
}

// The record does not say which form it has, so stReadWave must be given the same flag.
void stWriteWave(TStream& stream, TZYKWave& wave, bool compressed) {
  if (compressed) {
    wave.SaveCompressedToStream(stream);
  } else {
    wave.SaveToStreamEx(stream);
  }
}

void stReadWave(TStream& stream, TZYKWave& wave, bool compressed) {
  if (compressed) {
    wave.LoadCompressedFromStream(stream);
  } else {
    wave.LoadFromStreamEx(stream);
  }
}

}  // namespace zyk
