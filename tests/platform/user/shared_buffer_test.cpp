// Back buffers in memory that the display shows straight from, and reads after Present returns: the layer draws
// on a buffer again only after AwaitPresented.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <zyk/platform/display/headless/headless_display.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/user/user.h>

namespace zyk::test {
namespace {

using namespace zyk::win;

/// Heap blocks standing in for memory shared with a window server.
class SharedBlocks final : public gdi::PixelMemory {
 public:
  void* Take(size_t bytes) override {
    void* block = std::calloc(bytes, 1);
    blocks.push_back({block, bytes});
    ++taken;
    return block;
  }
  void Give(void* memory) override {
    auto it = std::find_if(blocks.begin(), blocks.end(), [memory](const Block& b) { return b.at == memory; });
    ASSERT_NE(it, blocks.end());
    std::free(memory);
    blocks.erase(it);
  }
  bool Holds(const void* at) const {
    return std::any_of(blocks.begin(), blocks.end(), [at](const Block& b) {
      return at >= b.at && static_cast<const char*>(at) < static_cast<const char*>(b.at) + b.bytes;
    });
  }

  struct Block {
    void* at;
    size_t bytes;
  };
  std::vector<Block> blocks;
  int taken = 0;
};

/// Reads what it is handed only later, as a window server does: until AwaitPresented, the pixels must stay as they
/// were presented.
class SharingDisplay final : public display::HeadlessDisplay {
 public:
  std::shared_ptr<gdi::PixelMemory> BufferMemory() override { return memory; }
  void Present(user::DisplayWindow window, user::PixelView buffer, std::span<const TRect> damage) override {
    CheckUntouched();
    fromMemory = fromMemory && memory->Holds(buffer.pixels);
    reading = buffer;
    stride = buffer.stride;
    shown.assign(buffer.pixels, buffer.pixels + static_cast<size_t>(buffer.stride) * buffer.height);
    HeadlessDisplay::Present(window, buffer, damage);
  }
  void AwaitPresented() override {
    CheckUntouched();
    reading = {};
  }
  /// Whether anything drew on the buffer while it was being read.
  void CheckUntouched() {
    if (reading.pixels && !std::equal(shown.begin(), shown.end(), reading.pixels)) ++touchedWhileRead;
  }

  std::shared_ptr<SharedBlocks> memory = std::make_shared<SharedBlocks>();
  user::PixelView reading;
  std::vector<uint32_t> shown;  ///< the pixels as they were presented
  int stride = 0;
  bool fromMemory = true;
  int touchedWhileRead = 0;
};

COLORREF g_paint = RGB(255, 0, 0);

LRESULT Painting(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m != WM_PAINT) return DefWindowProc(h, m, w, l);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  HBRUSH brush = CreateSolidBrush(g_paint);
  FillRect(dc, &ps.rcPaint, brush);
  DeleteObject(brush);
  EndPaint(h, &ps);
  return 0;
}

class SharedBufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<SharingDisplay>();
    display = owned.get();
    user::InstallDisplay(std::move(owned));
    WNDCLASSEX wc;
    wc.lpfnWndProc = Painting;
    wc.lpszClassName = "Painting";
    RegisterClassEx(&wc);
  }
  void TearDown() override {
    UnregisterClass("Painting", 0);
    user::UninstallDisplay();
  }
  static void Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) DispatchMessage(&m);
  }
  uint32_t Shown(int x, int y) const { return display->shown[static_cast<size_t>(y * display->stride + x)]; }

  SharingDisplay* display = nullptr;
};

TEST_F(SharedBufferTest, DrawingWaitsUntilTheDisplayHasReadAndTheMemoryGoesBackWithTheWindow) {
  g_paint = RGB(255, 0, 0);
  HWND top = CreateWindowEx(0, "Painting", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, 0, 0, 0, nullptr);
  HWND child = CreateWindowEx(0, "Painting", "", WS_CHILD | WS_VISIBLE, 10, 10, 10, 10, top, 0, 0, nullptr);
  ASSERT_TRUE(top && child);
  Pump();
  ASSERT_TRUE(display->reading.pixels);
  EXPECT_EQ(Shown(1, 1), 0xFF0000u);

  // Painted again, sized, drawn on outside a paint and shown with a caret: each waits for the reading first.
  g_paint = RGB(0, 0, 255);
  InvalidateRect(top, nullptr, TRUE);
  UpdateWindow(top);
  Pump();
  EXPECT_EQ(Shown(1, 1), 0x0000FFu);
  SetWindowPos(top, 0, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_EQ(Shown(1, 1), 0x0000FFu);
  EXPECT_EQ(Shown(50, 35), 0x0000FFu);
  HDC dc = GetDC(child);
  RECT dot{0, 0, 1, 1};
  FillRect(dc, &dot, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ReleaseDC(child, dc);
  Pump();
  EXPECT_EQ(Shown(10, 10), 0xFFFFFFu);
  CreateCaret(top, 0, 2, 5);
  SetCaretPos(2, 2);
  ShowCaret(top);
  Pump();
  EXPECT_EQ(Shown(2, 2), 0x0000FFu ^ 0xFFFFFFu);  // the display shows the caret over the pixels
  DestroyCaret();
  Pump();
  display->CheckUntouched();
  EXPECT_EQ(display->touchedWhileRead, 0);
  EXPECT_TRUE(display->fromMemory);

  DestroyWindow(top);
  Pump();
  EXPECT_GE(display->memory->taken, 2);  // the first buffer, and the one it was sized into
  EXPECT_TRUE(display->memory->blocks.empty());
}

}  // namespace
}  // namespace zyk::test
