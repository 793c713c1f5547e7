# Shapes and the graphic label on a real X server: a transformed text of 200 characters with a deep perspective
# against a plain label of the same text, and mouse moves over a shape button.
zyk_bench(shapes SOURCES screen/shapes.cpp LIBS zyk::extended)
target_include_directories(bench_shapes PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
