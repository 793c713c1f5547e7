// Packing and unpacking speed of the block compressor on bitmap-like data: a
// 32-bit screen picture with flat areas, gradient bars, text-like strokes and
// a photo-like noisy patch, cut into chunks as the compressed block stream does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <zyk/foundation/compress/lzrw1kh.h>
#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/rtl/streams/stream.h>

namespace {

using namespace zyk;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Paints in layers, later ones covering earlier ones. The fixed seed and the fixed order of
// drawing give the same bytes on each run, so results can be compared.
std::vector<uint8_t> ScreenPicture() {
  std::vector<uint32_t> pixels(size_t{kWidth} * kHeight, 0x00C0C0C0);
  std::mt19937 random(42);
  auto fill = [&](int left, int top, int right, int bottom, auto colourAt) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) pixels[size_t(y) * kWidth + x] = colourAt(x, y);
  };
  for (int window = 0; window < 6; ++window) {
    const int left = 40 + window * 150, top = 30 + window * 100;
    // The clamps keep writes inside the pixel array: the last window starts at 790, 530 and would
    // reach 1210, 830, but is cut to 1024, 768.
    const int right = std::min(kWidth, left + 420), bottom = std::min(kHeight, top + 300);
    fill(left, top, right, bottom, [](int, int) { return 0x00FFFFFFu; });
    // The title bar's low byte climbs from 0x80 at the left edge to 0xFE at offset 419, since 419
    // * 127 / 420 is 126.
    fill(left, top, right, top + 20, [&](int x, int) { return uint32_t(0x80 + (x - left) * 0x7F / 420); });
    for (int line = top + 30; line + 10 < bottom; line += 14)  // text: short dark strokes
      fill(left + 8, line, right - 8, line + 9,
           [&](int x, int y) { return ((x * 7 + y * 3) % 11 < 4 && x % 40 < 33) ? 0u : 0x00FFFFFFu; });
  }
  fill(600, 400, 900, 700, [&](int x, int y) {
    // The base value wraps every 256 diagonals. Only the low byte gets noise of 0 to 15, masked so
    // that a carry cannot spill into the next colour byte.
    const uint32_t base = uint32_t(x + y) & 0xFF;
    return (base << 16 | base << 8 | ((base + (random() & 15)) & 0xFF));
  });
  std::vector<uint8_t> bytes(pixels.size() * 4);
  std::memcpy(bytes.data(), pixels.data(), bytes.size());
  return bytes;
}

const std::vector<uint8_t>& Picture() {
  static const std::vector<uint8_t> picture = ScreenPicture();
  return picture;
}

struct PackedPicture {
  std::vector<std::vector<uint8_t>> chunks;
};

// Packs the picture once, on first use, and keeps the chunks for later calls. Each chunk is
// compressed on its own from at most ZYKLZRWChunkSize bytes, and the buffer has the pack margin on
// top of that.
const PackedPicture& Packed() {
  static const PackedPicture packed = [] {
    PackedPicture result;
    const auto& picture = Picture();
    std::vector<uint8_t> out(ZYKLZRWChunkSize + ZYKLZRWPackMargin);
    for (size_t at = 0; at < picture.size(); at += ZYKLZRWChunkSize) {
      const auto n = static_cast<TBufferSize>(std::min<size_t>(ZYKLZRWChunkSize, picture.size() - at));
      const TBufferSize length = ZYKLZRWCompress(picture.data() + at, out.data(), n);
      // The buffer is reused for the next chunk, so the packed bytes are copied out at their
      // actual length.
      result.chunks.emplace_back(out.begin(), out.begin() + length);
    }
    return result;
  }();
  return packed;
}

void BM_Pack(benchmark::State& state) {
  const auto& picture = Picture();
  std::vector<uint8_t> out(ZYKLZRWChunkSize + ZYKLZRWPackMargin);
  for (auto _ : state) {
    for (size_t at = 0; at < picture.size(); at += ZYKLZRWChunkSize) {
      const auto n = static_cast<TBufferSize>(std::min<size_t>(ZYKLZRWChunkSize, picture.size() - at));
      benchmark::DoNotOptimize(ZYKLZRWCompress(picture.data() + at, out.data(), n));
    }
    benchmark::ClobberMemory();
  }
  // Throughput counts picture bytes, not packed ones, here and in the unpacking runs, so the
  // figures for both directions share one scale.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(picture.size()));
}

void BM_Unpack(benchmark::State& state) {
  // Fetched before the timed loop, so that packing is never part of the unpacking time.
  const auto& packed = Packed();
  std::vector<uint8_t> out(ZYKLZRWChunkSize);
  for (auto _ : state) {
    for (const auto& chunk : packed.chunks)
      benchmark::DoNotOptimize(
          ZYKLZRWDecompress(chunk.data(), out.data(), static_cast<TBufferSize>(chunk.size()), out.size()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Picture().size()));
}

/// The whole picture through the compressed block stream: chunking, length fields and stream copies included.
void BM_StreamPack(benchmark::State& state) {
  const auto& picture = Picture();
  Owned<TMemoryStream> source(New<TMemoryStream>());
  source->Write(picture.data(), static_cast<int64_t>(picture.size()));
  Owned<TMemoryStream> dest(New<TMemoryStream>());
  for (auto _ : state) {
    // Rewinding both streams makes each pass read the whole picture and write over the previous
    // result instead of appending to it.
    source->SetPosition(0);
    dest->SetPosition(0);
    SaveCompressedStream(*source, *dest, static_cast<int32_t>(picture.size()));
    benchmark::DoNotOptimize(dest->Memory());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(picture.size()));
}

void BM_StreamUnpack(benchmark::State& state) {
  const auto& picture = Picture();
  Owned<TMemoryStream> source(New<TMemoryStream>());
  source->Write(picture.data(), static_cast<int64_t>(picture.size()));
  // Writing left the position at the end; saving has to start from the first byte of the picture.
  source->SetPosition(0);
  Owned<TMemoryStream> record(New<TMemoryStream>());
  SaveCompressedStream(*source, *record, static_cast<int32_t>(picture.size()));
  Owned<TMemoryStream> dest(New<TMemoryStream>());
  for (auto _ : state) {
    record->SetPosition(0);
    dest->SetPosition(0);
    LoadCompressedStream(*record, *dest);
    benchmark::DoNotOptimize(dest->Memory());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(picture.size()));
}

BENCHMARK(BM_Pack)->Name("compress_pack")->MinTime(0.5);
BENCHMARK(BM_Unpack)->Name("compress_unpack")->MinTime(0.5);
BENCHMARK(BM_StreamPack)->Name("compress_stream_pack")->MinTime(0.5);
BENCHMARK(BM_StreamUnpack)->Name("compress_stream_unpack")->MinTime(0.5);

/// Prints one `zyk workload value unit` line per benchmark.
class ZykReporter : public benchmark::BenchmarkReporter {
 public:
  // Returning true lets the benchmarks go ahead; nothing is printed, so the output holds result
  // lines only.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const auto rate = run.counters.find("bytes_per_second");
      // Runs without a byte rate are passed over. The rate is printed in decimal megabytes:
      // 250,000,000 bytes per second becomes 250 MB/s.
      if (rate == run.counters.end()) continue;
      std::printf("zyk %s %.0f MB/s\n", run.run_name.function_name.c_str(), rate->second.value / 1e6);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Builds the picture and its chunks before any benchmark starts. The size summary goes to
  // stderr, apart from the results on stdout.
  const auto& packed = Packed();
  size_t total = 0;
  for (const auto& chunk : packed.chunks) total += chunk.size();
  std::fprintf(stderr, "bench: %zu bytes of picture pack to %zu\n", Picture().size(), total);
  ZykReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
