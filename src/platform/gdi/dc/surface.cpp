#include <zyk/platform/gdi/dc/surface.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <sys/mman.h>

namespace zyk::gdi {

namespace {
constexpr size_t kMaxDamageRects = 32;  // beyond that the damage becomes its bounding box
constexpr size_t kPageWords = 1024;     // 4 KiB
constexpr size_t kHugePage = size_t{2} << 20;

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

/// The pixel blocks of small surfaces that went, kept by size: a bitmap made for each drawing (of a control's size)
/// takes the block the one before it left, instead of asking the heap, which may have given those pages back to the
/// system meanwhile, so that each new bitmap would fault its pages in again.
class KeptBlocks {
 public:
  static constexpr size_t kLargest = 64 * 1024;  ///< bytes of a block kept at most
  static constexpr size_t kAll = 1 << 20;        ///< bytes of all blocks kept at most

  static KeptBlocks& The() {
    static auto* kept = new KeptBlocks;  // never freed: surfaces may go after every static object
    return *kept;
  }
  /// A block of at least `bytes` and at most a page more (surfaces of one size differ in their offset within a
  /// page); `bytes` becomes its size. Null when none is kept.
  void* Take(size_t& bytes) {
    std::lock_guard lock(mutex_);
    for (size_t i = blocks_.size(); i-- > 0;) {
      if (blocks_[i].bytes < bytes || blocks_[i].bytes > bytes + kPageWords * 4) continue;
      void* memory = blocks_[i].memory;
      bytes = blocks_[i].bytes;
      blocks_[i] = blocks_.back();
      blocks_.pop_back();
      total_ -= bytes;
      return memory;
    }
    return nullptr;
  }
  /// False when it is not kept: the caller frees it.
  bool Keep(void* memory, size_t bytes) {
    std::lock_guard lock(mutex_);
    if (bytes > kLargest || total_ + bytes > kAll) return false;
    blocks_.push_back({bytes, memory});
    total_ += bytes;
    return true;
  }

 private:
  struct Block {
    size_t bytes;
    void* memory;
  };
  std::mutex mutex_;
  std::vector<Block> blocks_;
  size_t total_ = 0;
};
}  // namespace

Surface::Surface(int width, int height) { Allocate(width, height); }

Surface::Surface(int width, int height, std::shared_ptr<PixelMemory> memory) : memory_(std::move(memory)) {
  Allocate(width, height);
}

Surface::Surface(int width, int height, Event<void(Surface&)> fill) : fill_(std::move(fill)) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void Surface::RealizeNow() {
  Allocate(width_, height_);
  if (auto fill = std::move(fill_)) fill(*this);
}

// Copies between two surfaces whose pixels start at the same offset within a page run several times slower
// (loads and stores alias), so each surface starts at another multiple of 64 bytes.
void Surface::Allocate(int width, int height) {
  static std::atomic<size_t> next{0};
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  base_ = count >= kPageWords ? (next++ * 17 * 16) % kPageWords : 0;
  const size_t bytes = (count + base_) * 4;
  void* memory = nullptr;
  if (memory_ && (memory = memory_->Take(bytes))) {
    std::memset(memory, 0, bytes);
    pixels_ = std::unique_ptr<uint32_t[], Release>(static_cast<uint32_t*>(memory), Release{memory_});
    return;
  }
  if (bytes >= kHugePage) {
    // Large surfaces on huge pages: drawing scattered over a screen-sized one otherwise misses the TLB on every row.
    const size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;  // the last page huge too
    if (posix_memalign(&memory, kHugePage, whole) != 0) memory = nullptr;
    if (memory) madvise(memory, whole, MADV_HUGEPAGE);
  } else {
    size_t block = std::max<size_t>(bytes, 4);
    memory = KeptBlocks::The().Take(block);
    if (!memory) memory = std::malloc(block);
    if (!memory) throw std::bad_alloc();
    std::memset(memory, 0, bytes);
    pixels_ = std::unique_ptr<uint32_t[], Release>(static_cast<uint32_t*>(memory), Release{nullptr, block});
    return;
  }
  if (!memory) throw std::bad_alloc();
  std::memset(memory, 0, bytes);
  pixels_ = std::unique_ptr<uint32_t[], Release>(static_cast<uint32_t*>(memory), Release{});
}

void Surface::Release::operator()(uint32_t* p) const {
  if (from) {
    from->Give(p);
  } else if (!kept || !KeptBlocks::The().Keep(p, kept)) {
    std::free(p);
  }
}

void Surface::Resize(int width, int height) {
  Realize();
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  Surface resized(width, height, memory_);
  resized.bottomUp_ = bottomUp_;
  resized.trackDamage_ = trackDamage_;
  const int keepW = std::min(width, width_), keepH = std::min(height, height_);
  for (int y = 0; y < keepH; ++y) std::memcpy(resized.Row(y), Row(y), static_cast<size_t>(keepW) * 4);
  std::swap(pixels_, resized.pixels_);
  base_ = resized.base_;
  width_ = width;
  height_ = height;
  damage_.clear();
  if (trackDamage_) AddDamage({0, 0, width, height});
}

void Surface::SetBottomUp(bool bottomUp) {
  if (bottomUp == bottomUp_) return;
  for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(Row(y), Row(y) + width_, Row(height_ - 1 - y));
  bottomUp_ = bottomUp;
}

void Surface::AddDamage(const TRect& r) {
  if (!trackDamage_) return;
  TRect c{std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width_), std::min(r.Bottom, height_)};
  if (c.Left >= c.Right || c.Top >= c.Bottom) return;
  for (const TRect& d : damage_) {
    if (d.Left <= c.Left && d.Top <= c.Top && d.Right >= c.Right && d.Bottom >= c.Bottom) return;
  }
  if (damage_.size() >= kMaxDamageRects) {
    TRect all = c;
    for (const TRect& d : damage_) all = Union(all, d);
    damage_.assign(1, all);
    return;
  }
  damage_.push_back(c);
}

std::vector<TRect> Surface::TakeDamage() {
  std::vector<TRect> out;
  out.swap(damage_);
  return out;
}

}  // namespace zyk::gdi
