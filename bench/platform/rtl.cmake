zyk_bench(form_read SOURCES platform/form_read.cpp ${PROJECT_SOURCE_DIR}/tests/platform/rtl/form_fixture.cpp LIBS zyk::rtl)
target_include_directories(bench_form_read PRIVATE ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
zyk_bench(text_routines SOURCES platform/text_routines.cpp LIBS zyk::rtl)
target_include_directories(bench_text_routines PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
