# The month calendar on a real X server: ten thousand special dates paint and hover in the time of ten.
zyk_bench(calendar SOURCES screen/calendar.cpp LIBS zyk::extended)
target_include_directories(bench_calendar PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
