zyk_bench(graphics SOURCES platform/bench_graphics.cpp LIBS zyk::foundation)
target_include_directories(bench_graphics PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
