zyk_fuzz_target(ini SOURCES fuzz_ini.cpp LIBS zyk::system)
