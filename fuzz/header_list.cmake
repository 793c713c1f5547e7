zyk_fuzz_target(column_text SOURCES fuzz_column_text.cpp LIBS zyk::extended)
