# Lists of the class library on a real X server.
zyk_bench(list_fill SOURCES screen/list_fill.cpp LIBS zyk::vcl)
target_include_directories(bench_list_fill PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
