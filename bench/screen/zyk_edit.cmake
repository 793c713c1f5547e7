# The library's single-line edit on a real X server: in a line of ten thousand characters a mouse move during a
# selection and a paint cost what they cost in one of a hundred, and a typed key is on the screen within a frame.
zyk_bench(zyk_edit SOURCES screen/zyk_edit.cpp LIBS zyk::edit)
target_include_directories(bench_zyk_edit PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

# The library's memo on a real X server: loading and typing as the peers do, paging through one long paragraph at
# its start and its end, and adding lines one at a time.
zyk_bench(zyk_memo SOURCES screen/zyk_memo.cpp LIBS zyk::edit)
target_include_directories(bench_zyk_memo PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
