/*
 * Checks the wave reader and the sound calls by building wave images in memory and comparing what
 * comes out byte for byte. MakeWave wraps sample bytes from Pattern in a RIFF image, which goes to
 * ReadWave directly or to PlaySound and sndPlaySound. For playback, CaptureToFile has ALSA write
 * to a raw file that the test reads back. The ALSA configuration and the files lie under HOME,
 * which must be set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <zyk/platform/system/media/sound.h>
#include <zyk/platform/system/media/wave.h>

#include "child_process.h"

namespace zyk {
namespace {

using namespace win;

// The samples start at byte 56: 12 for the RIFF header, 12 for LIST, 24 for the format chunk and 8
// for the data header. The tests below rely on these offsets.
std::vector<uint8_t> MakeWave(uint16_t channels, uint16_t bits, uint32_t rate, const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> w;
  auto put32 = [&](uint32_t v) {
    // Lowest byte first, as RIFF requires: 22050 is 0x5622 and is stored as 22 56 00 00.
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    w.push_back(static_cast<uint8_t>(v));
    w.push_back(static_cast<uint8_t>(v >> 8));
  };
  // Bytes per frame: 2 channels of 16 bits give 4.
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte header, so 400 sample bytes give 448 in a file of 456.
  put32(static_cast<uint32_t>(4 + 8 + 16 + 8 + 4 + 8 + samples.size()));
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'L', 'I', 'S', 'T'});  // a chunk the reader skips
  put32(4);
  w.insert(w.end(), {'I', 'N', 'F', 'O'});
  w.insert(w.end(), {'f', 'm', 't', ' '});
  put32(16);
  put16(1);
  put16(channels);
  put32(rate);
  put32(rate * block);
  put16(block);
  put16(bits);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  put32(static_cast<uint32_t>(samples.size()));
  w.insert(w.end(), samples.begin(), samples.end());
  return w;
}

std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  // Multiplying by 37 alone would repeat after 256 bytes. Adding i / 256 makes each block differ,
  // so a shift by 256 shows: byte 1 is 37, byte 257 is 38.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + i / 256);
  return bytes;
}

// Points ALSA's default device at a file, before ALSA is first used.
std::string CaptureToFile() {
  const std::string home = std::getenv("HOME");
  const std::string out = home + "/played.raw";
  // The raw format has no header, so the file can be compared with the samples directly; the null
  // slave needs no sound hardware.
  testing::WriteText(home + "/.asoundrc", "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" + out +
                                              "\"\n  format \"raw\"\n}\n");
  return out;
}

TEST(Wave, ReadsPcmAndRefusesWhatItCannotPlay) {
  const auto samples = Pattern(400);
  const auto wave = MakeWave(2, 16, 22050, samples);
  const auto sound = ReadWave(wave);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->channels, 2);
  EXPECT_EQ(sound->bitsPerSample, 16);
  EXPECT_EQ(sound->samplesPerSecond, 22050u);
  EXPECT_EQ(std::vector<uint8_t>(sound->samples.begin(), sound->samples.end()), samples);

  auto truncated = wave;
  // 456 - 101 leaves 355 bytes, 299 of them samples; whole 4-byte frames make that 296.
  truncated.resize(wave.size() - 101);  // the data is cut to whole frames of what is there
  ASSERT_TRUE(ReadWave(truncated));
  EXPECT_EQ(ReadWave(truncated)->samples.size(), 296u);
  auto compressed = wave;
  compressed[32] = 2;  // the format: not PCM
  EXPECT_FALSE(ReadWave(compressed));
  EXPECT_FALSE(ReadWave(MakeWave(3, 16, 8000, samples)));
  EXPECT_FALSE(ReadWave(MakeWave(1, 24, 8000, samples)));
  // Twenty bytes end right after the LIST header, before any format or data chunk.
  EXPECT_FALSE(ReadWave(std::span(wave).first(20)));
}

TEST(Sound, TheSamplesThatComeOutAreThoseThatWentIn) {
  const std::string out = CaptureToFile();
  EXPECT_EQ(waveOutGetNumDevs(), 1u);

  const auto stereo = Pattern(44100 / 10 * 4);  // 0.1 s of 16-bit stereo
  const auto memory = MakeWave(2, 16, 44100, stereo);
  // SND_SYNC returns after playing, so the capture can be read straight away.
  ASSERT_TRUE(PlaySound(reinterpret_cast<const char*>(memory.data()), 0, SND_MEMORY | SND_SYNC | SND_NODEFAULT));
  const std::string played = testing::FileText(out);
  EXPECT_EQ(std::vector<uint8_t>(played.begin(), played.end()), stereo);

  const auto mono = Pattern(8000 / 20);  // 8-bit mono from a file, asynchronously
  const std::string file = std::string(std::getenv("HOME")) + "/mono.wav";
  const auto image = MakeWave(1, 8, 8000, mono);
  testing::WriteText(file, std::string(image.begin(), image.end()));
  ASSERT_TRUE(sndPlaySound(file.c_str(), SND_ASYNC | SND_NODEFAULT));
  // The asynchronous call returns early; reading the capture before this wait could find it
  // incomplete.
  WaitForSound();
  const std::string second = testing::FileText(out);
  // The capture holds just this sound, so playing it must have started the file afresh.
  EXPECT_EQ(std::vector<uint8_t>(second.begin(), second.end()), mono);

  // SND_NODEFAULT rules out a substitute, so the missing file is reported even by an asynchronous
  // call.
  EXPECT_FALSE(sndPlaySound((file + ".missing").c_str(), SND_ASYNC | SND_NODEFAULT));
  EXPECT_TRUE(sndPlaySound((file + ".missing").c_str(), SND_SYNC));  // the default sound instead

  ASSERT_TRUE(PlaySound(reinterpret_cast<const char*>(image.data()), 0, SND_MEMORY | SND_ASYNC | SND_LOOP));
  EXPECT_TRUE(PlaySound(nullptr, 0, 0));  // stops the loop
  const std::string looped = testing::FileText(out);
  // One round is 400 bytes, so stopping must not cut a round short.
  EXPECT_EQ(looped.size() % mono.size(), 0u);  // whole rounds: a round is shorter than a chunk
}

TEST(Sound, AMissingDeviceIsTheCallsOwnFailure) {
  testing::WriteText(std::string(std::getenv("HOME")) + "/.asoundrc", "pcm.!default {\n  type hw\n  card 97\n}\n");
  EXPECT_EQ(waveOutGetNumDevs(), 0u);
  const auto image = MakeWave(1, 8, 8000, Pattern(100));
  EXPECT_FALSE(PlaySound(reinterpret_cast<const char*>(image.data()), 0, SND_MEMORY | SND_SYNC));
  // Without SND_NODEFAULT a default sound could stand in for the missing file, but with no device
  // that fails as well.
  EXPECT_FALSE(sndPlaySound("/nowhere.wav", SND_ASYNC));
}

}  // namespace
}  // namespace zyk
