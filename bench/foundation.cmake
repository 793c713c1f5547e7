zyk_bench(compress SOURCES bench_compress.cpp LIBS zyk::foundation)
zyk_bench(list_read SOURCES list_read.cpp LIBS zyk::foundation)
target_include_directories(bench_list_read PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
