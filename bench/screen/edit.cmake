# Memos on a real X server: loading a long text and typing into it, until painted.
zyk_bench(memo SOURCES screen/memo.cpp LIBS zyk::vcl)
target_include_directories(bench_memo PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
