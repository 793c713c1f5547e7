/*
 * Plays one WAVE image at a time on the default ALSA output. Requests go through Start to the
 * single Player, which ends the sound before, parses the bytes, opens an output and writes frames
 * on the calling thread or on a worker. Stopping is cooperative: a flag behind the Player's mutex
 * is looked at between chunks. When the wanted sound cannot be played, Start tries a tone built in
 * memory, unless the flags refuse it.
 */
#include <zyk/platform/system/media/sound.h>

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/system/media/wave.h>

namespace zyk {

namespace {

// The part of ALSA that playing needs, loaded when the first sound is asked for.
struct Alsa {
  decltype(&snd_pcm_open) open = nullptr;
  decltype(&snd_pcm_set_params) setParams = nullptr;
  decltype(&snd_pcm_writei) write = nullptr;
  decltype(&snd_pcm_recover) recover = nullptr;
  decltype(&snd_pcm_drain) drain = nullptr;
  decltype(&snd_pcm_drop) drop = nullptr;
  decltype(&snd_pcm_close) close = nullptr;
  decltype(&snd_config_update_free_global) forgetConfiguration = nullptr;
  // True only when every function above was found, so one check of it covers all those pointers.
  bool loaded = false;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

const Alsa& LoadAlsa() {
  // A local static is initialised once even when threads arrive together, so a failed load is
  // remembered and not tried again.
  static const Alsa alsa = [] {
    Alsa a;
    void* library = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return a;
    // Fills pointers of different types: decltype(function) is a reference here, which must be
    // stripped before the cast from void*.
    auto find = [library](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, name));
      return function != nullptr;
    };
    a.loaded = find(a.open, "snd_pcm_open") && find(a.setParams, "snd_pcm_set_params") &&
               find(a.write, "snd_pcm_writei") && find(a.recover, "snd_pcm_recover") &&
               find(a.drain, "snd_pcm_drain") && find(a.drop, "snd_pcm_drop") && find(a.close, "snd_pcm_close") &&
               find(a.forgetConfiguration, "snd_config_update_free_global");
    // A machine without sound is no error of ours to print.
    decltype(&snd_lib_error_set_handler) setHandler = nullptr;
    // Not counted in `loaded`: without this function sound still plays, and ALSA merely keeps its
    // own error output.
    if (find(setHandler, "snd_lib_error_set_handler")) setHandler(&IgnoreAlsaError);
    return a;
  }();
  return alsa;
}

// An open output with its parameters set; nullptr when there is no device.
snd_pcm_t* OpenOutput(const WaveSound& sound) {
  const Alsa& alsa = LoadAlsa();
  if (!alsa.loaded) return nullptr;
  snd_pcm_t* pcm = nullptr;
  // ALSA caches its parsed configuration between opens; freeing it lets the next open see a
  // default device changed meanwhile.
  alsa.forgetConfiguration();  // nothing plays now: read the device settings as they are
  if (alsa.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
  const snd_pcm_format_t format = sound.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
  // The last two arguments allow software resampling when the device lacks the rate, and ask for a
  // latency of 100000 microseconds, 0.1 s.
  if (alsa.setParams(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, sound.channels, sound.samplesPerSecond, 1, 100000) <
      0) {
    alsa.close(pcm);
    return nullptr;
  }
  return pcm;
}

class Player {
 public:
  static Player& Instance() {
    static Player* player = new Player;  // its thread may outlive the statics
    return *player;
  }

  // Stays true until the last frames are drained and the output is closed, not just until they are
  // written.
  bool Busy() {
    std::lock_guard lock(mutex_);
    return playing_;
  }

  // The worker is moved out under the lock but joined outside it, because the worker takes the
  // same mutex to read stop_ and to clear playing_. Joining with the lock held would deadlock.
  void Stop() {
    std::thread finishing;
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      finishing = std::move(worker_);
    }
    if (finishing.joinable()) finishing.join();
  }

  // Leaves stop_ alone, so the worker plays to its end; returns at once when there is no worker.
  void WaitUntilDone() {
    std::thread finishing;
    {
      std::lock_guard lock(mutex_);
      finishing = std::move(worker_);
    }
    if (finishing.joinable()) finishing.join();
  }

  // Stops the old sound before looking at the new bytes, so even an unreadable image silences what
  // plays. True means an asynchronous sound has started, or a synchronous one has run its course.
  bool Play(std::vector<uint8_t> bytes, bool async, bool loop) {
    Stop();
    const auto sound = ReadWave(bytes);
    if (!sound) return false;
    snd_pcm_t* pcm = OpenOutput(*sound);
    if (!pcm) return false;
    {
      std::lock_guard lock(mutex_);
      // Stop left the flag set; unless it is cleared before writing starts, the new sound would
      // end at its first check. Setting playing_ here rather than in the worker makes Busy true as
      // soon as Play returns.
      stop_ = false;
      playing_ = true;
    }
    // The closure owns the bytes, since samples are only a view into them and Play returns before
    // an asynchronous sound ends.
    auto run = [this, pcm, bytes = std::move(bytes), loop]() {
      // Needs no check for an empty result: the same bytes were parsed successfully above.
      const WaveSound wave = *ReadWave(bytes);
      do Write(pcm, wave);
      while (loop && !Stopped());
      const Alsa& alsa = LoadAlsa();
      // A stopped sound throws away what is still buffered; one that ran out waits until the
      // buffer has been heard.
      Stopped() ? alsa.drop(pcm) : alsa.drain(pcm);
      alsa.close(pcm);
      std::lock_guard lock(mutex_);
      playing_ = false;
    };
    if (!async) {
      run();
      return true;
    }
    std::lock_guard lock(mutex_);
    // Assigning over a joinable std::thread terminates the program, which is why Stop has to move
    // the old worker out first.
    worker_ = std::thread(std::move(run));
    return true;
  }

 private:
  bool Stopped() {
    std::lock_guard lock(mutex_);
    return stop_;
  }

  void Write(snd_pcm_t* pcm, const WaveSound& wave) {
    const Alsa& alsa = LoadAlsa();
    // For 16-bit stereo this is 2 * 2 = 4. ReadWave admits only 8 or 16 bits and one or two
    // channels, so the division below is never by zero.
    const size_t frameBytes = size_t{wave.channels} * (wave.bitsPerSample / 8);
    const size_t frames = wave.samples.size() / frameBytes;
    constexpr size_t kChunk = 1024;  // frames between looks at the stop flag
    for (size_t done = 0; done < frames && !Stopped();) {
      const size_t count = std::min(kChunk, frames - done);
      const snd_pcm_sframes_t written = alsa.write(pcm, wave.samples.data() + done * frameBytes, count);
      if (written < 0) {
        // Recovers from an underrun, a suspend or an interrupted call; `done` has not moved, so
        // the same chunk is written again.
        if (alsa.recover(pcm, static_cast<int>(written), 1) < 0) return;
        continue;
      }
      // ALSA may take fewer frames than offered; the next round goes on from there.
      done += static_cast<size_t>(written);
    }
  }

  std::mutex mutex_;
  std::thread worker_;
  bool stop_ = false;
  bool playing_ = false;
};

// 80 ms of a 880 Hz tone, 8-bit mono at 8000 samples a second.
const std::vector<uint8_t>& BeepWave() {
  static const std::vector<uint8_t> wave = [] {
    constexpr uint32_t kRate = 8000, kSamples = 640;
    std::vector<uint8_t> w;
    auto put32 = [&](uint32_t v) {
      for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
      w.push_back(static_cast<uint8_t>(v));
      w.push_back(static_cast<uint8_t>(v >> 8));
    };
    w.insert(w.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 header bytes: 676 for an image of 684.
    put32(36 + kSamples);
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate);
    put16(1);
    put16(8);
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    put32(kSamples);
    // Swings between 68 and 188 around 128, the silent level of unsigned 8-bit samples, so the
    // cast never wraps.
    for (uint32_t i = 0; i < kSamples; ++i)
      w.push_back(static_cast<uint8_t>(128 + 60 * std::sin(2 * 3.14159265358979 * 880 * i / kRate)));
    return w;
  }();
  return wave;
}

// SND_NOSTOP is tested first because Play would already stop the current sound. SND_LOOP counts
// only with SND_ASYNC, as a synchronous loop would hold the caller, and the fallback tone never
// loops.
bool Start(std::vector<uint8_t> bytes, win::DWORD flags) {
  Player& player = Player::Instance();
  if ((flags & win::SND_NOSTOP) && player.Busy()) return false;
  const bool async = flags & win::SND_ASYNC;
  if (player.Play(std::move(bytes), async, async && (flags & win::SND_LOOP))) return true;
  if (flags & win::SND_NODEFAULT) return false;
  return player.Play(BeepWave(), async, false);
}

}  // namespace

bool PlayWaveBytes(std::span<const uint8_t> bytes, win::DWORD flags) {
  return Start(std::vector<uint8_t>(bytes.begin(), bytes.end()), flags);
}

void PlayBeep(unsigned) { Player::Instance().Play(BeepWave(), true, false); }

void WaitForSound() { Player::Instance().WaitUntilDone(); }

}  // namespace zyk

namespace zyk::win {

BOOL PlaySound(const char* sound, HMODULE, DWORD flags) {
  if (!sound || (flags & SND_PURGE)) {
    Player::Instance().Stop();
    return TRUE;
  }
  std::vector<uint8_t> bytes;
  if (flags & SND_MEMORY) {
    const auto* image = reinterpret_cast<const uint8_t*>(sound);
    const uint64_t length = RiffLength(image);
    // Twelve bytes hold "RIFF", the size and "WAVE". Anything shorter leaves `bytes` empty, which
    // ReadWave refuses, so Start goes on to the default sound.
    if (length >= 12) bytes.assign(image, image + length);
  } else {
    try {
      bytes = ReadFileBytes(sound);
    } catch (const Exception&) {
      bytes.clear();  // unreadable: the default sound, unless refused
    }
  }
  return Start(std::move(bytes), flags) ? TRUE : FALSE;
}

BOOL sndPlaySound(const char* sound, UINT flags) { return PlaySound(sound, 0, flags); }

UINT waveOutGetNumDevs() {
  const Alsa& alsa = LoadAlsa();
  if (!alsa.loaded) return 0;
  snd_pcm_t* pcm = nullptr;
  if (!Player::Instance().Busy()) alsa.forgetConfiguration();
  // Probes by really opening the device; non-blocking, so that a device in use answers with an
  // error instead of making the caller wait.
  if (alsa.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return 0;
  alsa.close(pcm);
  return 1;
}

}  // namespace zyk::win
