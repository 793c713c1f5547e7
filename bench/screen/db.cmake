# A table of 100,000 people in five bound controls on a real X server: opening, stepping and going to the end.
zyk_bench(db SOURCES screen/db.cpp LIBS zyk::data)
target_include_directories(bench_db PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
