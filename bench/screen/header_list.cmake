# The multi-column list box on a real X server: painting and scrolling a hundred rows and a hundred thousand.
zyk_bench(header_list SOURCES screen/header_list.cpp LIBS zyk::extended)
target_include_directories(bench_header_list PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
