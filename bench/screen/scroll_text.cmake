# The scrolling text on a real X server: filling it line by line until painted, and one step of a long text.
zyk_bench(scroll_text SOURCES screen/scroll_text.cpp LIBS zyk::extended)
target_include_directories(bench_scroll_text PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
