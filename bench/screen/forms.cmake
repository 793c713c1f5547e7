# The form add-ons: a form fill's repaint on a resize step against a plain erase, on a real X server; the caption
# styler's paint, counted in presented pixels on the headless screen.
zyk_bench(form_fill SOURCES screen/form_fill.cpp LIBS zyk::forms)
target_include_directories(bench_form_fill PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
zyk_bench(form_styler SOURCES screen/form_styler.cpp LIBS zyk::forms)
target_include_directories(bench_form_styler PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
