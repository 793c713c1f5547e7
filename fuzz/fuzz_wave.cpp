// Forged wave data must load, be discarded or raise, and never read outside
// its buffers or allocate on the word of a count.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <zyk/foundation/sound/wave_object.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/stream.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  if (size < 1) return 0;
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  stream->Write(data + 1, static_cast<int64_t>(size - 1));
  stream->SetPosition(0);
  Owned<TZYKWave> wave(New<TZYKWave>());
  try {
    switch (data[0] % 3) {
      case 0:
        wave->LoadFromStream(*stream);
        break;
      case 1:
        wave->LoadFromStreamEx(*stream);
        break;
      default:
        wave->LoadCompressedFromStream(*stream);
        break;
    }
  } catch (const Exception&) {
    return 0;
  }
  // What loaded passed the check: its facts read again without error, and it saves and loads back whole.
  if (!wave->Empty()) {
    TZYKWaveInfo info;
    wave->GetInfo(info);
    if (wave->Bits() != info.Bits || wave->SampleRate() != info.SampleRate) std::abort();
    Owned<TMemoryStream> saved(New<TMemoryStream>());
    wave->SaveToStreamEx(*saved);
    saved->SetPosition(0);
    Owned<TZYKWave> back(New<TZYKWave>());
    back->LoadFromStreamEx(*saved);
    if (back->Size() != wave->Size()) std::abort();
  }
  return 0;
}
