# Installs the built program into PREFIX (a path with a blank and a dollar sign) and checks
# what arrived: the program, its console program and both tools, the icons, the licence, and a desktop entry whose
# Exec names the installed program by absolute path, quoted as the desktop entry format asks.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

foreach(file bin/Tembrix bin/tembrix-cli bin/fuztool bin/xwmaconv share/icons/hicolor/48x48/apps/tembrix.png
             share/icons/hicolor/32x32/apps/tembrix.png
             share/icons/hicolor/scalable/apps/tembrix.svg share/doc/tembrix/copyright
             share/applications/tembrix.desktop)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The tools work on their own: without arguments each prints its usage and fails.
foreach(tool tembrix-cli fuztool xwmaconv)
    execute_process(COMMAND "${PREFIX}/bin/${tool}" RESULT_VARIABLE status
                    OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${tool} without arguments gave ${status}")
    endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/tembrix.desktop" exec_lines REGEX "^Exec=")
string(REGEX REPLACE "^Exec=" "" exec "${exec_lines}")
string(REPLACE "\\\\" "\\" exec "${exec}")
if(NOT exec MATCHES "^\"(.*)\"$")
    message(FATAL_ERROR "Exec is not quoted: ${exec_lines}")
endif()
string(REGEX REPLACE "\\\\([\"`$\\\\])" "\\1" program "${CMAKE_MATCH_1}")
if(NOT program STREQUAL "${PREFIX}/bin/Tembrix")
    message(FATAL_ERROR "Exec names '${program}', not '${PREFIX}/bin/Tembrix'")
endif()

find_program(validate desktop-file-validate)
if(validate)
    execute_process(COMMAND ${validate} "${PREFIX}/share/applications/tembrix.desktop"
                    RESULT_VARIABLE valid)
    if(NOT valid EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate rejects the entry")
    endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
