zyk_fuzz_target(bmp SOURCES fuzz_bmp.cpp LIBS zyk::vcl)
zyk_fuzz_target(icon SOURCES fuzz_icon.cpp LIBS zyk::vcl)
