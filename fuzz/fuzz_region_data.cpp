// Region data from any bytes: refused, or a region whose own data read back make the same region.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/shapes/region.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk::win;
  std::vector<uint8_t> bytes(data, data + size);  // aligned copy, as callers hold it
  HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(size), reinterpret_cast<const RGNDATA*>(bytes.data()));
  if (!region) return 0;
  const DWORD need = GetRegionData(region, 0, nullptr);
  std::vector<uint8_t> out(need);
  if (GetRegionData(region, need, reinterpret_cast<RGNDATA*>(out.data())) != need) std::abort();
  HRGN again = ExtCreateRegion(nullptr, need, reinterpret_cast<const RGNDATA*>(out.data()));
  if (!again || !EqualRgn(region, again)) std::abort();
  RECT box;
  GetRgnBox(region, &box);
  (void)PtInRegion(region, box.Left, box.Top);
  CombineRgn(again, again, region, RGN_XOR);
  DeleteObject(region);
  DeleteObject(again);
  return 0;
}
