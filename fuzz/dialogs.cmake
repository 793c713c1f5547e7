zyk_fuzz_target(dialog_template SOURCES fuzz_dialog_template.cpp LIBS zyk::dialogs zyk::desktop)
zyk_fuzz_target(file_filter SOURCES fuzz_file_filter.cpp LIBS zyk::dialogs)
