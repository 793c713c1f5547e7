# Controls on a real X server: a million values given to a progress bar, until the last is on the screen.
zyk_bench(progress SOURCES screen/progress.cpp LIBS zyk::controls)
target_include_directories(bench_progress PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# A form of transparent controls painted whole, at 50 and at 500 controls: the time per control.
zyk_bench(transparent SOURCES screen/transparent.cpp LIBS zyk::controls)
target_include_directories(bench_transparent PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
