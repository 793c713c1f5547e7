/*
 * Keeps the stock cursor pictures as constant tables of text rows and finds one by its IDC_
 * number. Picture binds a table to a number, a hot spot and a height; the results fill kCursors,
 * which StockCursor searches. One table may serve several numbers. The tables and entries have
 * static storage, so a returned pointer stays good while the program runs and nobody frees it.
 */
#include <zyk/platform/gdi/detail/stock_cursors.h>

#include <zyk/platform/gdi/icon.h>

namespace zyk::gdi::detail {

namespace {

// The tip is the top left cell, hence the hot spot (0, 0). If a drawing is moved within its cells,
// its hot spot in kCursors has to move with it.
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
// The hot spot (6, 8) lies in the narrow neck: column 6 is the middle of 13.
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
// Sixteen columns have no middle one, so the hot spot takes column 8, the first of the right half,
// on row 4, the middle of nine.
constexpr const char* kSizeWE[] = {
    "    #      #    ", "   ##      ##   ", "  #.#      #.#  ", " #..########..# ", "#..............#",
    " #..########..# ", "  #.#      #.#  ", "   ##      ##   ", "    #      #    ",
};
// The hot spot (5, 5) is the white cell of the shaft in the sixth row. kSizeNESW is this picture
// mirrored left to right; column 5 is the middle of 11, so both share the same hot spot.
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
// The top row is black only in columns 5 and 6, the fingertip, which gives the hot spot (5, 0).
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

// Taking the table by reference keeps its length N in the type, so the height follows the rows
// when one is added or removed. For kArrow N is 19.
template <size_t N>
constexpr CursorPicture Picture(uintptr_t id, int x, int y, const char* const (&rows)[N]) {
  return {id, x, y, rows, static_cast<int>(N)};
}

// The two numbers after each id are the hot spot's column and row, counted from 0 at the top left
// cell. Ids must be unique, since a search stops at the first match.
const CursorPicture kCursors[] = {
    Picture(win::IDC_ARROW, 0, 0, kArrow),       Picture(win::IDC_IBEAM, 3, 8, kIBeam),
    Picture(win::IDC_CROSS, 6, 6, kCross),       Picture(win::IDC_WAIT, 6, 8, kWait),
    Picture(win::IDC_UPARROW, 4, 0, kUpArrow),   Picture(win::IDC_SIZENS, 4, 8, kSizeNS),
    Picture(win::IDC_SIZEWE, 8, 4, kSizeWE),     Picture(win::IDC_SIZENWSE, 5, 5, kSizeNWSE),
    Picture(win::IDC_SIZENESW, 5, 5, kSizeNESW), Picture(win::IDC_SIZEALL, 8, 8, kSizeAll),
    Picture(win::IDC_SIZE, 8, 8, kSizeAll),      Picture(win::IDC_NO, 8, 8, kNo),
    Picture(win::IDC_HAND, 5, 0, kHand),         Picture(win::IDC_HELP, 0, 0, kHelp),
    Picture(win::IDC_APPSTARTING, 0, 0, kArrow), Picture(win::IDC_ICON, 0, 0, kArrow),
};

}  // namespace

// A linear search is enough for 16 entries, and it leaves their order free.
const CursorPicture* StockCursor(uintptr_t id) {
  for (const CursorPicture& c : kCursors) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

}  // namespace zyk::gdi::detail
