# Resources compiled into a library or a program: bitmaps, cursors, icons,
# text forms and other files become byte arrays, registered by type and by
# name or number. The installed package brings this function along.
#
#   zyk_resources(TARGET zyk_controls NAME controls_resources
#     RESOURCES
#       BITMAP CHECKBOXES  bitmaps/checkboxes.bmp
#       CURSOR 101         cursors/hand.cur
#       RCDATA TFORMMAIN   forms/main.txt)
#
# Each resource is a type, a name and a file. Well-known types (CURSOR,
# BITMAP, ICON, MENU, DIALOG, STRING, FONTDIR, FONT, ACCELERATOR, RCDATA,
# MESSAGETABLE, GROUP_CURSOR, GROUP_ICON, VERSION) become their numbers; other
# types are texts. A name of digits is a number, any other name is a text that
# is found without regard to case. The target gets a source file and the header
# <zyk/resources/NAME.h>, which declares `void zyk::resources::RegisterNAME()`:
# the unit's initialisation, or the program's main, calls it (registering
# twice is harmless). The target links zyk::rtl or a room above it.

function(zyk_resources)
  cmake_parse_arguments(R "" "TARGET;NAME" "RESOURCES" ${ARGN})
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ZykEmbedResources.cmake)
  list(LENGTH R_RESOURCES count)
  math(EXPR remainder "${count} % 3")
  if(count EQUAL 0 OR NOT remainder EQUAL 0)
    message(FATAL_ERROR "zyk_resources(${R_NAME}): RESOURCES takes triples of type, name and file")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/zyk_resources/${R_NAME})
  set(files)
  set(listing)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR n "${i} + 1")
    math(EXPR f "${i} + 2")
    list(GET R_RESOURCES ${i} type)
    list(GET R_RESOURCES ${n} name)
    list(GET R_RESOURCES ${f} file)
    get_filename_component(file ${file} ABSOLUTE)
    list(APPEND files ${file})
    list(APPEND listing "${type}|${name}|${file}")
  endforeach()
  # The list goes to the script in a file: one "type|name|file" a line.
  string(REPLACE ";" "\n" listing_lines "${listing}")
  file(CONFIGURE OUTPUT ${out}/resources.list CONTENT "${listing_lines}\n")
  add_custom_command(
    OUTPUT ${out}/${R_NAME}.cpp ${out}/include/zyk/resources/${R_NAME}.h
    COMMAND ${CMAKE_COMMAND} -DNAME=${R_NAME} -DOUT=${out} -P ${script}
    DEPENDS ${files} ${script} ${out}/resources.list
    COMMENT "Embedding resources ${R_NAME}"
    VERBATIM)
  target_sources(${R_TARGET} PRIVATE ${out}/${R_NAME}.cpp ${out}/include/zyk/resources/${R_NAME}.h)
  target_include_directories(${R_TARGET} PUBLIC $<BUILD_INTERFACE:${out}/include>)
  # The header of a room's resources is installed with the room; a program's own stay in its build.
  get_property(rooms GLOBAL PROPERTY ZYK_ROOMS)
  if(R_TARGET IN_LIST rooms)
    install(FILES ${out}/include/zyk/resources/${R_NAME}.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zyk/resources)
  endif()
endfunction()
