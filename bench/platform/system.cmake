zyk_bench(settings SOURCES platform/settings.cpp LIBS zyk::system)
target_include_directories(bench_settings PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
