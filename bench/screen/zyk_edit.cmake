# The library's single-line edit on a real X server: in a line of ten thousand characters a mouse move during a
# selection and a paint cost what they cost in one of a hundred, and a typed key is on the screen within a frame.
zyk_bench(zyk_edit SOURCES screen/zyk_edit.cpp LIBS zyk::edit)
target_include_directories(bench_zyk_edit PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
