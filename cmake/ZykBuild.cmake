# Shared build rules: warnings, linker, sanitizers (address and undefined, or thread), and the rooms.
#
# A room is one folder of src/ and one library target. Its headers are reached
# as <zyk/ROOM/...> through a folder of links that holds only the room itself
# and the rooms it depends on, so an include against the order of the rooms
# does not compile.

find_program(ZYK_CCACHE ccache)
if(ZYK_CCACHE)
  # The precompiled headers are cacheable only when ccache may ignore their defines and time macros.
  set(ZYK_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ZYK_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${ZYK_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZYK_CCACHE_LAUNCHER})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()

find_program(ZYK_LLD ld.lld)
if(ZYK_LLD)
  add_link_options(-fuse-ld=lld)
endif()

add_library(zyk_warnings INTERFACE)
target_compile_options(zyk_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports copies into short strings it has inlined as overflows and overlaps that cannot happen.
  target_compile_options(zyk_warnings INTERFACE -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-restrict)
  # At -O2 it reports the same of string concatenations; the other builds keep the check.
  target_compile_options(zyk_warnings INTERFACE $<$<CONFIG:Release>:-Wno-array-bounds -Wno-stringop-overread>)
else()
  # A class's Create with arguments hides TObject's on purpose: that is the two-step life.
  target_compile_options(zyk_warnings INTERFACE -Wno-overloaded-virtual)
endif()

if(ZYK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
option(ZYK_TSAN "Build with ThreadSanitizer" OFF)
if(ZYK_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # With the thread instrumentation GCC 12 reports the same string copies as the optimised build does.
    target_compile_options(zyk_warnings INTERFACE -Wno-array-bounds -Wno-stringop-overread)
  endif()
endif()
if(ZYK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Smaller limits on what one picture may claim, so that each input is tried in well under a second.
  add_compile_definitions(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
endif()

include(GNUInstallDirs)
set(ZYK_ROOM_INCLUDE ${CMAKE_BINARY_DIR}/rooms)
set(ZYK_PCH_HEADERS <algorithm> <cstdint> <functional> <memory> <string> <string_view> <vector> <span> <optional>)

# zyk_room(NAME rtl PATH platform/rtl SOURCES ... DEPS ... [PRIVATE_LIBS ...])
function(zyk_room)
  cmake_parse_arguments(R "DESIGN" "NAME;PATH" "SOURCES;DEPS;PRIVATE_LIBS" ${ARGN})
  set(target zyk_${R_NAME})
  set(links ${ZYK_ROOM_INCLUDE}/${R_NAME})
  file(MAKE_DIRECTORY ${links}/zyk)
  get_filename_component(parent ${links}/zyk/${R_PATH} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${links}/zyk/${R_PATH})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${links}/zyk/${R_PATH} SYMBOLIC)
  endif()
  add_library(${target} STATIC ${R_SOURCES})
  add_library(zyk::${R_NAME} ALIAS ${target})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${links}> $<INSTALL_INTERFACE:include>)
  # The headers are C++20: a program that links a room compiles as C++20 too.
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_link_libraries(${target} PUBLIC ${R_DEPS} PRIVATE $<BUILD_INTERFACE:zyk_warnings> ${R_PRIVATE_LIBS})
  target_precompile_headers(${target} PRIVATE ${ZYK_PCH_HEADERS})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${R_NAME})
  # Installed as zyk::NAME of the package zyk, with the room's headers under include/zyk/PATH.
  install(TARGETS ${target} EXPORT zykTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  # The headers of detail/ folders belong to the room's own sources: they are not installed.
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zyk/${R_PATH}
          FILES_MATCHING PATTERN "*.h" PATTERN "detail" EXCLUDE)
  # A design-time room (DESIGN) serves the designer only and stays out of zyk::zyk.
  if(R_DESIGN)
    set_property(GLOBAL APPEND PROPERTY ZYK_DESIGN_ROOMS ${target})
  else()
    set_property(GLOBAL APPEND PROPERTY ZYK_ROOMS ${target})
  endif()
endfunction()

# zyk_room_tests(NAME rtl SOURCES ... [LIBS ...]): one test program per room.
# A program of the tests that a tools/x11-check script starts in a real window: `source` linked with `library`
# and the desktop, seeing the tests' support headers.
function(zyk_probe name source library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${library} zyk::desktop zyk_warnings)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endfunction()

function(zyk_room_tests)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  set(target test_${T_NAME})
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE zyk::${T_NAME} zyk_test_main zyk_warnings ${T_LIBS})
  # The rooms from the display up are tested through the desktop's test driver.
  if(NOT T_NAME MATCHES "^(rtl|gdi|system|user)$")
    target_link_libraries(${target} PRIVATE zyk::desktop)
  endif()
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> ${ZYK_PCH_HEADERS})
  # Parameterised tests are named by their name generators; the printed parameter (bytes of a record) stays out.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "ZYK_DISPLAY=headless;LC_ALL=C.UTF-8")
endfunction()
