zyk_fuzz_target(uri_list SOURCES fuzz_uri_list.cpp LIBS zyk::display)
