// The wave component: an empty sound that plays nothing and stores nothing, a sound copied between components,
// kept in the form file and refused when a file holds no wave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <zyk/controls/sound/wave_comp.h>
#include <zyk/platform/rtl/streams/form_text.h>

#include "support/wave_image.h"

namespace zyk {
namespace {

using Bytes = std::vector<uint8_t>;

// A mono 8-bit PCM image at 8000 Hz holding `samples`.
Bytes WaveImage(const Bytes& samples) { return test::PcmImage(1, 8000, 8, samples); }

std::string WriteFile(const std::string& name, const Bytes& bytes) {
  // HOME has to be set, since the path is built straight from what getenv returns.
  const std::string path = std::string(std::getenv("HOME")) + "/" + name;
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before its path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return path;
}

// Components made with owner are freed along with it in TearDown; those made with nullptr have no
// owner, so a test frees them itself.
class WaveComp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reading a component back from text finds its class by name, which needs this registration.
    RegisterClass(TZYKWaveComp::StaticClass());
    owner = New<TComponent>(nullptr);
    owner->SetName("Owner");
    first = New<TZYKWaveComp>(owner);
    first->SetName("Sound");
  }
  void TearDown() override { owner->Free(); }
  TComponent* owner = nullptr;
  TZYKWaveComp* first = nullptr;
};

TEST_F(WaveComp, ANewOneIsEmptyPlaysNothingAndStoresNoData) {
  EXPECT_TRUE(first->Wave().Empty());
  EXPECT_FALSE(first->Play());
  for (TZYKSndPlayMode mode : {sdSync, sdAsync, sdLoop}) EXPECT_FALSE(first->PlaySound(mode));
  EXPECT_EQ(ComponentToText(first).find("Data"), std::string::npos);
}

TEST_F(WaveComp, ASoundIsCopiedKeptInTheFormFileAndSavedAsItCame) {
  const Bytes image = WaveImage({1, 2, 3, 4, 5});
  first->LoadFromFile(WriteFile("in.wav", image));
  EXPECT_EQ(first->Wave().Size(), static_cast<int32_t>(image.size()));

  auto* second = New<TZYKWaveComp>(owner);
  second->SetWave(&first->Wave());
  // Clearing the source after the copy shows whether second holds its own data: its size must
  // still be that of the image.
  first->SetWave(nullptr);  // a later change of one does not reach the other
  EXPECT_TRUE(first->Wave().Empty());
  EXPECT_EQ(second->Wave().Size(), static_cast<int32_t>(image.size()));

  auto* stored = New<TZYKWaveComp>(nullptr);
  stored->SetName("Stored");
  stored->SetWave(&second->Wave());
  const std::string text = ComponentToText(stored);
  EXPECT_NE(text.find("Wave.Data"), std::string::npos) << text;
  stored->Free();
  // With no instance passed in, the component is created from the text alone, so its sound can
  // only come from the stored data.
  auto* back = Cast<TZYKWaveComp>(TextToComponent(text, nullptr));
  ASSERT_TRUE(back);
  const std::string saved = std::string(std::getenv("HOME")) + "/out.wav";
  back->SaveToFile(saved);
  std::ifstream in(saved, std::ios::binary);
  // The stream buffer iterators read raw bytes without skipping whitespace, and {} is the end
  // iterator, so the whole file is compared, header and samples.
  EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), image);
  back->Free();
}

TEST_F(WaveComp, AFileWithoutAWaveRaisesAndTheSoundStays) {
  const Bytes image = WaveImage({9, 9});
  first->LoadFromFile(WriteFile("good.wav", image));
  // Ten bytes of plain text, with no RIFF header.
  EXPECT_THROW(first->LoadFromFile(WriteFile("bad.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'})),
               EInvalidWave);
  EXPECT_EQ(first->Wave().Size(), static_cast<int32_t>(image.size()));
}

}  // namespace
}  // namespace zyk
