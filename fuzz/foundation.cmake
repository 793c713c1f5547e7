zyk_fuzz_target(unpack SOURCES fuzz_unpack.cpp LIBS zyk::foundation)
zyk_fuzz_target(value_text SOURCES fuzz_value_text.cpp LIBS zyk::foundation)
