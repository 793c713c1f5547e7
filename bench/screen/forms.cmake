# The form add-ons: a form fill's repaint on a resize step against a plain erase, on a real X server; the caption
# styler's paint, counted in presented pixels on the headless screen.
zyk_bench(form_fill SOURCES screen/form_fill.cpp LIBS zyk::forms)
target_include_directories(bench_form_fill PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
zyk_bench(form_styler SOURCES screen/form_styler.cpp LIBS zyk::forms)
target_include_directories(bench_form_styler PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# The tip of the day's step to its next tip, early and late in a run of 10,000 tips.
zyk_bench(tip_dialog SOURCES screen/tip_dialog.cpp LIBS zyk::forms)
# The open dialog that holds a form: opened and scrolled on 500 and 50,000 files, and its live list read by index.
zyk_bench(form_open_dialog SOURCES screen/form_open_dialog.cpp LIBS zyk::forms)
# The balloon hint's showing, and how much of the screen it reads against how much it covers, on the headless screen.
zyk_bench(shape_hint SOURCES screen/shape_hint.cpp LIBS zyk::forms)
# The file search over a tree of 100,000 files against find and grep -rl, and 50,000 hits into a list box.
zyk_bench(file_search SOURCES screen/file_search.cpp LIBS zyk::forms)
