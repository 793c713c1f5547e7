zyk_fuzz_target(file_icons SOURCES fuzz_file_icons.cpp LIBS zyk::system)
zyk_fuzz_target(ini SOURCES fuzz_ini.cpp LIBS zyk::system)
zyk_fuzz_target(pe_version SOURCES fuzz_pe_version.cpp LIBS zyk::system)
zyk_fuzz_target(registry_values SOURCES fuzz_registry_values.cpp LIBS zyk::system)
