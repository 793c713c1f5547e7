# Check boxes and button groups on a real X server: values and states painted at once, until on the screen.
zyk_bench(check_group SOURCES screen/check_group.cpp LIBS zyk::controls)
target_include_directories(bench_check_group PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
