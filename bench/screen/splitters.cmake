# The splitter panel on the headless screen: one move of an instant drag against one repaint of the panes it moves.
zyk_bench(splitters SOURCES screen/splitters.cpp LIBS zyk::extended)
target_include_directories(bench_splitters PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
