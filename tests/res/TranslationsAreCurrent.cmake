# Fails when `cmake --build build --target update_translations` would change
# res/translations/tembrix_en.ts: runs lupdate as that target does, on a copy, and compares.
# A text lupdate cannot see would be dropped from the copy; a hand edit lupdate would rewrite
# shows as a difference too.
#   cmake -DSETTINGS=<lupdate-settings.cmake> -DWORK_DIR=<folder> -P TranslationsAreCurrent.cmake
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(ts_name ${TS_FILE} NAME)
set(copy ${WORK_DIR}/${ts_name})
file(COPY_FILE ${TS_FILE} ${copy})
list(JOIN SOURCES "\n" source_lines)
file(WRITE ${WORK_DIR}/sources.lst "${source_lines}\n")

execute_process(
    COMMAND ${LUPDATE} @${WORK_DIR}/sources.lst ${LUPDATE_OPTIONS} -ts ${copy}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS_FILE} ${copy}
                RESULT_VARIABLE differs)
if(differs)
    # Shown as it is: message() would reflow the lines.
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u ${TS_FILE} ${copy})
    endif()
    message(FATAL_ERROR
        "update_translations would change ${TS_FILE} as shown above. Run it, fill in every "
        "unfinished translation; a live text it drops is one lupdate cannot see: mark it with "
        "TEMBRIX_TRANSLATE_NOOP or pass it to translate as a literal.")
endif()
