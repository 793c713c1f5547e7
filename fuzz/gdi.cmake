zyk_fuzz_target(region_data SOURCES fuzz_region_data.cpp LIBS zyk::gdi)
