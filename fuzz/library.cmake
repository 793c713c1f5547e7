zyk_fuzz_target(library_forms SOURCES fuzz_library_forms.cpp LIBS zyk::extended zyk::desktop)
