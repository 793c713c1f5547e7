# A form of five hundred of the library's own controls on a real X server: made and shown, and painted again.
zyk_bench(form500 SOURCES screen/form500.cpp LIBS zyk::controls)
target_include_directories(bench_form500 PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
