// The back buffers' pixels in memory shared with the X server, which shows them straight from there.
#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include <zyk/platform/gdi/dc/surface.h>

namespace zyk::display {

/// A shared-memory segment the server has attached.
struct ShmSegment {
  uint32_t seg = 0;
  uint8_t* bytes = nullptr;
  size_t size = 0;
};

/// Segments handed to back buffers. The server reads one after a put-image request until it has answered a later
/// request: nobody writes to it before Settle.
class ShmMemory final : public gdi::PixelMemory {
 public:
  explicit ShmMemory(xcb_connection_t* c) : c_(c) {}
  ~ShmMemory() override;

  void* Take(size_t bytes) override;
  void Give(void* memory) override;

  /// The segment that holds `size` bytes from `at`, or nullptr.
  const ShmSegment* Holding(const void* at, size_t size) const;
  /// A request that reads a segment has gone out.
  void MarkRead() { reading_ = true; }
  /// Waits for the server to answer, if it may still be reading.
  void Settle();
  /// Another round trip has just completed: the server has read everything.
  void Settled() { reading_ = false; }
  /// The connection closes (`detach`: in order) or broke: segments are only unmapped from now on.
  void Disconnect(bool detach);

 private:
  void Drop(ShmSegment& m);

  xcb_connection_t* c_;
  bool shares_ = true;  ///< false once the server could not attach a segment
  bool reading_ = false;
  std::vector<ShmSegment> used_;
  /// The largest segment given back, kept for the next buffer: a new window then neither waits for the server to
  /// attach memory nor faults in fresh pages as it first paints.
  ShmSegment spare_;
};

}  // namespace zyk::display
