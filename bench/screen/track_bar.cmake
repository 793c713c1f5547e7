# The track bar on a real X server: a long range paints in the time of a short one, and a step paints its thumb.
zyk_bench(track_bar SOURCES screen/track_bar.cpp LIBS zyk::extended)
target_include_directories(bench_track_bar PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
