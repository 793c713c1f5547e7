# Buttons on a real X server: hot changes of a flat speed button and presses of a push button, each painted.
zyk_bench(buttons SOURCES screen/buttons.cpp LIBS zyk::controls)
target_include_directories(bench_buttons PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
