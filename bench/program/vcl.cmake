# The twenty-control program on a real X server: start-up to its first painted form, its peak memory, and idling;
# and how long it takes to compile.
add_executable(zyk_twenty program/twenty.cpp support/painted.cpp)
target_link_libraries(zyk_twenty PRIVATE zyk::controls zyk::desktop zyk_warnings)
zyk_bench(startup SOURCES program/startup.cpp)
target_compile_definitions(bench_startup PRIVATE ZYK_TWENTY="$<TARGET_FILE:zyk_twenty>")
add_dependencies(bench_startup zyk_twenty)

# The compiler as a user calls it: every room's headers on the include path, nothing precompiled.
set(room_includes)
get_property(rooms GLOBAL PROPERTY ZYK_ROOMS)
foreach(room ${rooms})
  string(REGEX REPLACE "^zyk_" "" room ${room})
  string(APPEND room_includes " -I${ZYK_ROOM_INCLUDE}/${room}")
endforeach()
zyk_bench(compile SOURCES program/compile.cpp)
target_compile_definitions(bench_compile PRIVATE ZYK_CXX="${CMAKE_CXX_COMPILER}" ZYK_INCLUDES="${room_includes}"
                                                 ZYK_TWENTY_SOURCE="${CMAKE_CURRENT_SOURCE_DIR}/program/twenty.cpp")
add_dependencies(bench_compile zyk_twenty)

# Reading forms of thousands of controls of one class.
zyk_bench(form_read_controls SOURCES program/form_read_controls.cpp LIBS zyk::controls)
target_include_directories(bench_form_read_controls PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
