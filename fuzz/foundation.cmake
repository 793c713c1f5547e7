zyk_fuzz_target(unpack SOURCES fuzz_unpack.cpp LIBS zyk::foundation)
zyk_fuzz_target(value_text SOURCES fuzz_value_text.cpp LIBS zyk::foundation)
zyk_fuzz_target(wave SOURCES fuzz_wave.cpp LIBS zyk::foundation)
zyk_fuzz_target(list_read SOURCES fuzz_list_read.cpp LIBS zyk::foundation)
