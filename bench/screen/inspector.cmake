# The object inspector beside a form of 500 controls on a real X server: selecting another control until its rows
# are painted, against painting the form again.
if(TARGET zyk_designer_inspector)
  zyk_bench(inspector SOURCES screen/inspector.cpp LIBS zyk_designer_inspector zyk::controls)
  target_include_directories(bench_inspector PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()
