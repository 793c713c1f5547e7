# The button bar on a real X server: a paint and a scroll step of 5,000 items against 50, adding sections, and
# saving its sections to a settings file.
zyk_bench(button_bar SOURCES screen/button_bar.cpp LIBS zyk::extended)
target_include_directories(bench_button_bar PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
