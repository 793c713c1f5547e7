# Extended controls on a real X server: a fill panel's transparent children painted from its cache.
zyk_bench(panel_fill SOURCES screen/panel_fill.cpp LIBS zyk::extended)
target_include_directories(bench_panel_fill PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
