# The library's own edits: arbitrary text and edits through the engine's replacement path.
zyk_fuzz_target(zyk_edit SOURCES fuzz_zyk_edit.cpp LIBS zyk::edit zyk::desktop)
