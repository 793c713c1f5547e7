# The designer on a real X server: a form file of five hundred controls opened, and another component selected with
# its property editors' values read.
if(TARGET zyk_designer_core)
  zyk_bench(designer SOURCES screen/designer.cpp LIBS zyk_designer_core)
  target_include_directories(bench_designer PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()
