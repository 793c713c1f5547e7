// Compiled by the room-order tests: the drawing layer's header, seen from rooms
// that may and may not include it.
#include <zyk/platform/gdi/gdi.h>

int main() { return zyk::win::GetStockObject(zyk::win::WHITE_BRUSH) ? 0 : 1; }
