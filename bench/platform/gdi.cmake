zyk_bench(gdi SOURCES platform/bench_gdi.cpp LIBS zyk::gdi)
target_include_directories(bench_gdi PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
