zyk_fuzz_target(picture SOURCES picture.cpp LIBS zyk::vcl)
