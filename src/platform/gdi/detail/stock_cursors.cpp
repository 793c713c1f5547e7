#include <zyk/platform/gdi/detail/stock_cursors.h>

namespace zyk::gdi::detail {

namespace {

constexpr const char* kArrow[] = {
    "#           ", "##          ", "#.#         ", "#..#        ", "#...#       ", "#....#      ", "#.....#     ",
    "#......#    ", "#.......#   ", "#........#  ", "#.........# ", "#......#####", "#...#..#    ", "#..##..#    ",
    "#.#  #..#   ", "##   #..#   ", "#     #..#  ", "      #..#  ", "       ##   ",
};
constexpr const char* kIBeam[] = {
    "###.###", "   #   ", "   #   ", "   #   ", "   #   ", "   #   ", "   #   ", "   #   ",
    "   #   ", "   #   ", "   #   ", "   #   ", "   #   ", "   #   ", "   #   ", "###.###",
};
constexpr const char* kCross[] = {
    "     ...     ", "     .#.     ", "     .#.     ", "     .#.     ", "     .#.     ",
    "......#......", ".###########.", "......#......", "     .#.     ", "     .#.     ",
    "     .#.     ", "     .#.     ", "     ...     ",
};
constexpr const char* kWait[] = {
    "#############", "#...........#", " #.........# ", " #.#.#.#.#.# ", "  #.#.#.#.#  ", "   #.#.#.#   ",
    "    #.#.#    ", "     #.#     ", "     #.#     ", "    #...#    ", "   #..#..#   ", "  #...#...#  ",
    " #..#.#.#..# ", " #.#.#.#.#.# ", "#.#.#.#.#.#.#", "#############",
};
constexpr const char* kUpArrow[] = {
    "    #    ", "   #.#   ", "  #...#  ", " #.....# ", "#.......#", "####.####", "   #.#   ", "   #.#   ",
    "   #.#   ", "   #.#   ", "   #.#   ", "   #.#   ", "   #.#   ", "   #.#   ", "   ###   ",
};
constexpr const char* kSizeNS[] = {
    "    #    ", "   #.#   ", "  #...#  ", " #.....# ", "####.####", "   #.#   ", "   #.#   ", "   #.#   ",
    "   #.#   ", "   #.#   ", "   #.#   ", "####.####", " #.....# ", "  #...#  ", "   #.#   ", "    #    ",
};
constexpr const char* kSizeWE[] = {
    "    #      #    ", "   ##      ##   ", "  #.#      #.#  ", " #..########..# ", "#..............#",
    " #..########..# ", "  #.#      #.#  ", "   ##      ##   ", "    #      #    ",
};
constexpr const char* kSizeNWSE[] = {
    "######     ", "#....#     ", "#...#      ", "#....#     ", "#.#..#     ", "##  #.#    ",
    "     #.#  #", "      #..##", "     #....#", "      #...#", "     #....#", "     ######",
};
constexpr const char* kSizeNESW[] = {
    "     ######", "     #....#", "      #...#", "     #....#", "     #..#.#", "    #.#  ##",
    "#  #.#     ", "##..#      ", "#....#     ", "#...#      ", "#....#     ", "######     ",
};
constexpr const char* kSizeAll[] = {
    "        #        ", "       #.#       ", "      #...#      ", "     #.....#     ", "    ####.####    ",
    "   #   #.#   #   ", "  ##   #.#   ##  ", " #.#####.#####.# ", "#...............#", " #.#####.#####.# ",
    "  ##   #.#   ##  ", "   #   #.#   #   ", "    ####.####    ", "     #.....#     ", "      #...#      ",
    "       #.#       ", "        #        ",
};
constexpr const char* kNo[] = {
    "     #######     ", "   ##.......##   ",  "  #...#####...#  ",  " #..##     ##..# ",
    " #.#.#       #.# ", "#..# #.#      #..#", "#.#   #.#     #.#",  "#.#    #.#    #.#",
    "#.#     #.#   #.#", "#.#      #.#  #.#",  "#..#      #.# #..#", " #.#       #.#.# ",
    " #..##     ##..# ", "  #...#####...#  ",  "   ##.......##   ",  "     #######     ",
};
constexpr const char* kHand[] = {
    "     ##         ", "    #..#        ", "    #..#        ", "    #..#        ", "    #..###      ",
    "    #..#..###   ", "    #..#..#..## ", " ## #..#..#..#.#", "#..##........#.#", "#...#..........#",
    " #.............#", "  #............#", "  #...........# ", "   #..........# ", "   #.........#  ",
    "    #........#  ", "    ##########  ",
};
constexpr const char* kHelp[] = {
    "#           ", "##          ", "#.#   ###   ", "#..# #...#  ", "#...##.#..# ", "#....#...#.#", "#.....#..#  ",
    "#......#.#  ", "#.......#   ", "#........#  ", "#.......##  ", "#......###  ", "#...#..#.#  ", "#..##..#    ",
    "#.#  #..#   ", "##   #..#   ", "#     #..#  ", "      #..#  ", "       ##   ",
};

template <size_t N>
constexpr CursorPicture Picture(uintptr_t id, int x, int y, const char* const (&rows)[N]) {
  return {id, x, y, rows, static_cast<int>(N)};
}

const CursorPicture kCursors[] = {
    Picture(kCursorArrow, 0, 0, kArrow),       Picture(kCursorIBeam, 3, 8, kIBeam),
    Picture(kCursorCross, 6, 6, kCross),       Picture(kCursorWait, 6, 8, kWait),
    Picture(kCursorUpArrow, 4, 0, kUpArrow),   Picture(kCursorSizeNS, 4, 8, kSizeNS),
    Picture(kCursorSizeWE, 8, 4, kSizeWE),     Picture(kCursorSizeNWSE, 5, 5, kSizeNWSE),
    Picture(kCursorSizeNESW, 5, 5, kSizeNESW), Picture(kCursorSizeAll, 8, 8, kSizeAll),
    Picture(kCursorSize, 8, 8, kSizeAll),      Picture(kCursorNo, 8, 8, kNo),
    Picture(kCursorHand, 5, 0, kHand),         Picture(kCursorHelp, 0, 0, kHelp),
    Picture(kCursorAppStarting, 0, 0, kArrow), Picture(kCursorIcon, 0, 0, kArrow),
};

}  // namespace

const CursorPicture* StockCursor(uintptr_t id) {
  for (const CursorPicture& c : kCursors) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

}  // namespace zyk::gdi::detail
