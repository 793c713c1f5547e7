# The system libraries behind the rooms. Building the library and using the installed package find them the same
# way, from this one list.
include(CMakeFindDependencyMacro)
find_dependency(PkgConfig)
find_dependency(Threads)
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ZYK_X11 REQUIRED IMPORTED_TARGET
  xcb xcb-shm xcb-shape xcb-xkb xcb-icccm xcb-cursor xcb-render xcb-renderutil xcb-xfixes xcb-res xkbcommon
  xkbcommon-x11)
# GIO's headers: the library itself is opened on first use.
pkg_check_modules(ZYK_GIO REQUIRED IMPORTED_TARGET gio-2.0)
