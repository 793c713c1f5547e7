zyk_fuzz_target(clipboard SOURCES fuzz_clipboard.cpp LIBS zyk::desktop)
