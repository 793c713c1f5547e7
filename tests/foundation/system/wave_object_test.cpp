/*
 * Loads, plays, saves and describes wave images, first as single objects and then as items of a
 * wave list. Images come from the sox program or are built in memory, and what comes back is
 * compared by bytes or by size and format. Foreign, cut and empty input is told apart: it is
 * ignored, raises, or empties the wave. Streams are written and read through one position, so they
 * are rewound before each reading.
 */
#include <zyk/foundation/sound/wave_object.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <zyk/foundation/containers/wave_list.h>
#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/system/media/sound.h>

#include "stream_fixture.h"
#include "support/wave_image.h"

namespace zyk {
namespace {

/// A 44.1 kHz 16-bit stereo sine made by another program.
std::string SoxWave() {
  const std::string name = Home() + "/sine.wav";
  // 0.02 s at 44100 Hz are 882 frames of 4 bytes, so about 3528 bytes of samples follow the
  // header.
  const std::string command = "sox -n -r 44100 -c 2 -b 16 '" + name + "' synth 0.02 sine 440";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return name;
}

using test::PcmImage;

TEST(Wave, ASoxFileLoadsPlaysAndSavesUnchanged) {
  const std::string played = Home() + "/played.raw";
  // Makes ALSA's default device write the raw samples to a file, with the null device behind it,
  // so the test needs no sound card. It has to be in place before the first PlaySound.
  WriteFile(Home() + "/.asoundrc", [&] {
    const std::string rc =
        "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" + played + "\"\n  format \"raw\"\n}\n";
    return Bytes(rc.begin(), rc.end());
  }());
  const std::string name = SoxWave();
  const Bytes original = FileBytes(name);
  // An ASSERT, because the comparison below starts 44 bytes into the file and would run past the
  // end of a shorter one.
  ASSERT_GT(original.size(), 44u);

  Owned<TZYKWave> wave(TZYKWave::CreateFromFile(name));
  EXPECT_EQ(wave->SampleRate(), 44100);
  EXPECT_EQ(wave->ChannelMode(), cmStereo);
  EXPECT_EQ(wave->Format(), wfPCM);
  EXPECT_EQ(wave->Bits(), 16);
  // Size counts the whole image with its header, not just the samples.
  EXPECT_EQ(wave->Size(), static_cast<int32_t>(original.size()));

  // Played synchronously, so the samples are all in the file when the next line reads it.
  ASSERT_TRUE(wave->PlaySound(sdSync));
  EXPECT_EQ(FileBytes(played), Bytes(original.begin() + 44, original.end()));  // sox writes a 44-byte header
  ASSERT_TRUE(wave->PlaySound(sdLoop));
  wave->Stop();  // a loop ends only when stopped
  WaitForSound();

  TZYKWaveInfo info;
  EXPECT_TRUE(ZYKGetWaveFileInfo(name, info));
  EXPECT_EQ(info.SampleRate, 44100);
  // The RIFF size leaves out the four letters "RIFF" and the size field itself, 8 bytes together.
  EXPECT_EQ(info.RiffSize, static_cast<int32_t>(original.size()) - 8);
  // A missing file is answered with false, not with an exception.
  EXPECT_FALSE(ZYKGetWaveFileInfo(Home() + "/missing.wav", info));

  const std::string copy = Home() + "/copy.wav";
  wave->SaveToFile(copy);
  EXPECT_EQ(FileBytes(copy), original);
}

TEST(Wave, TheCheckAndWhatLoadingKeeps) {
  Owned<TZYKWave> wave(New<TZYKWave>());
  const Bytes mono = PcmImage(1, 8000, 8, Bytes(40, 0x80));
  wave->LoadFromStream(*StreamOf(mono));
  EXPECT_EQ(wave->ChannelMode(), cmMono);
  EXPECT_EQ(wave->SampleRate(), 8000);

  int changes = 0;
  wave->OnChange = [&](TObject*) { ++changes; };
  // Not a wave image, or a chunk before "fmt ": discarded silently.
  Bytes listFirst = mono;
  // Offset 12 follows "RIFF", the size and "WAVE", four bytes each, so this overwrites the id of
  // the first chunk.
  std::copy_n("LIST", 4, listFirst.begin() + 12);
  for (const Bytes& foreign : {Bytes(100, 'a'), listFirst}) {
    wave->LoadFromStream(*StreamOf(foreign));
    EXPECT_EQ(wave->Size(), static_cast<int32_t>(mono.size()));
  }
  EXPECT_EQ(changes, 0);
  // Too short for the fields the check reads.
  const Bytes riffOnly{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
  // The second image ends right after "WAVE", before any format chunk. Unlike the foreign images
  // above, which are long enough to be judged, these raise.
  for (const Bytes& cut : {Bytes{'R', 'I', 'F'}, riffOnly}) {
    EXPECT_THROW(wave->LoadFromStream(*StreamOf(cut)), EErrorCheckingWave);
  }
  TZYKWaveInfo info;
  info.SampleRate = 77;
  EXPECT_THROW(ZYKGetWaveStreamInfo(StreamOf(riffOnly).Get(), info), EErrorCheckingWave);
  // The info is filled while reading: the RIFF size was stored before the exception, while the
  // sample rate keeps its old value. After a throw the record is a mixture of both.
  EXPECT_EQ(info.RiffSize, 4);
  EXPECT_EQ(info.SampleRate, 77);
  // A count beyond the stream raises before anything is allocated.
  EXPECT_THROW(wave->LoadFromStreamEx(*StreamOf({0xFF, 0xFF, 0xFF, 0x7F, 'R'})), EReadError);
  // The failed read leaves the earlier wave in place.
  EXPECT_EQ(wave->Size(), static_cast<int32_t>(mono.size()));
  // An empty source empties the wave.
  wave->LoadFromStream(*StreamOf({}));
  EXPECT_TRUE(wave->Empty());
  // Emptying is the single change reported so far; neither the ignored nor the raising loads
  // called OnChange.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(wave->Play());
}

TEST(Wave, RecordsAndTheDataBlock) {
  Owned<TZYKWave> wave(New<TZYKWave>());
  EXPECT_FALSE(wave->HasData());
  Owned<TMemoryStream> s(New<TMemoryStream>());
  wave->SaveToStreamEx(*s);
  EXPECT_EQ(BytesOf(*s), (Bytes{0, 0, 0, 0}));
  // Saving an empty wave creates its data block, so HasData tells of the block while Empty tells
  // of the bytes in it.
  EXPECT_TRUE(wave->HasData());
  s->SetPosition(0);
  wave->LoadFromStreamEx(*s);  // four zero bytes: read without error, still empty
  EXPECT_TRUE(wave->Empty());

  const Bytes image = PcmImage(2, 22050, 16, Bytes(64, 7));
  wave->LoadFromStream(*StreamOf(image));
  for (bool compressed : {false, true}) {
    // Cleared for the second pass, so that the size holds one record and not both.
    s->Clear();
    stWriteWave(*s, *wave, compressed);
    // Joins just the low two bytes of the count, which is enough for a record this small.
    const uint32_t first = s->Bytes()[0] | s->Bytes()[1] << 8;
    // The leading field counts what follows it, hence the size less its own 4 bytes.
    EXPECT_EQ(first, s->Size() - 4);  // the count, or Total
    s->SetPosition(0);
    Owned<TZYKWave> back(New<TZYKWave>());
    stReadWave(*s, *back, compressed);
    EXPECT_EQ(back->Size(), static_cast<int32_t>(image.size()));
    EXPECT_EQ(back->SampleRate(), 22050);
  }
  // Assign copies bytes; itself changes nothing; nullptr empties.
  Owned<TZYKWave> copy(New<TZYKWave>());
  copy->Assign(wave.Get());
  copy->Assign(copy.Get());
  EXPECT_EQ(copy->Size(), static_cast<int32_t>(image.size()));
  copy->Assign(nullptr);
  // Assigning nullptr drops the block too, unlike the saved empty wave above.
  EXPECT_FALSE(copy->HasData());
}

TEST(WaveList, ItemsListFilesAndFormFiles) {
  const Bytes image = PcmImage(1, 11025, 8, Bytes(30, 0x40));
  Owned<TZYKWaveList> list(New<TZYKWaveList>(nullptr));
  // Item 0 is stored plain, item 1 stays empty and item 2 is compressed, so each kind passes
  // through both the list file and the form.
  for (int i = 0; i < 3; ++i) {
    TZYKWaveListItem* item = list->Items(list->Add(nullptr));
    item->SetCompressed(i == 2);
    if (i != 1) item->Wave()->LoadFromStream(*StreamOf(image));
  }
  list->Items(1)->SetCompressed(true);
  Owned<TMemoryStream> s(New<TMemoryStream>());
  list->Items(1)->WriteData(*s);
  EXPECT_EQ(BytesOf(*s), Bytes{0x01});  // an empty wave: only the header

  const std::string name = Home() + "/three.wvl";
  list->SaveToFile(name);
  Owned<TZYKWaveList> back(New<TZYKWaveList>(nullptr));
  back->LoadFromFile(name);
  ASSERT_EQ(back->Count(), 3);
  EXPECT_EQ(back->Items(0)->Wave()->Size(), static_cast<int32_t>(image.size()));
  EXPECT_TRUE(back->Items(1)->Wave()->Empty());
  EXPECT_EQ(back->Items(2)->Wave()->SampleRate(), 11025);
  Owned<TZYKWave> single(New<TZYKWave>());
  // Fetches one item by file name and index, without a list object.
  EXPECT_TRUE(ZYKWVLGetItem(name, 2, single.Get()));
  EXPECT_EQ(single->Size(), static_cast<int32_t>(image.size()));

  Owned<TMemoryStream> form(New<TMemoryStream>());
  WriteComponentToStream(*form, list.Get());
  // Writing left the position at the end.
  form->SetPosition(0);
  Owned<TZYKWaveList> read(New<TZYKWaveList>(nullptr));
  ReadComponentFromStream(*form, read.Get());
  ASSERT_EQ(read->Count(), 3);
  EXPECT_TRUE(read->Items(2)->Compressed());
  EXPECT_EQ(read->Items(2)->Wave()->Size(), static_cast<int32_t>(image.size()));

  // An item does not accept a bare wave through Assign; SetWave is the way to put one in.
  EXPECT_THROW(read->Items(0)->Assign(single.Get()), EConvertError);
  read->Items(0)->SetWave(single.Get());
  // Assigning an item to itself must not clear the wave before copying it.
  read->Items(0)->Assign(read->Items(0));
  EXPECT_FALSE(read->Items(0)->Wave()->Empty());
}

}  // namespace
}  // namespace zyk
