zyk_fuzz_target(ini SOURCES fuzz_ini.cpp LIBS zyk::system)
zyk_fuzz_target(pe_version SOURCES fuzz_pe_version.cpp LIBS zyk::system)
