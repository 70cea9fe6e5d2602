# tembrix-cli.exe under wine (RUN): its usage, exit statuses, JSON Lines read back with
# string(JSON), a delete refused without --yes and one that names the Recycle Bin. FOLDER is a
# scratch folder on the Linux side, which wine reaches as drive Z:.
function(run_cli expected)
    execute_process(COMMAND ${RUN} ${CLI} ${ARGN} RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL expected)
        message(FATAL_ERROR "tembrix-cli ${ARGN}: status ${status}, not ${expected}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_json line expected)
    string(JSON value GET "${line}" ${ARGN})
    if(NOT value STREQUAL expected)
        message(FATAL_ERROR "${ARGN} is '${value}', not '${expected}' in ${line}")
    endif()
endfunction()

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(folder "Z:${FOLDER}")

foreach(help --help /?)
    run_cli(0 ${help})
    foreach(command unpack xwm-to-wav pack wav-to-xwm delete-fuz delete-wav delete-xwm delete-lip check)
        if(NOT out MATCHES "  ${command} ")
            message(FATAL_ERROR "${help} does not list ${command}:\n${out}")
        endif()
    endforeach()
endforeach()
run_cli(2 convert "${folder}")
run_cli(0 xwm-to-wav "${folder}")

file(WRITE "${FOLDER}/broken.xwm" "not audio")
file(WRITE "${FOLDER}/stray.lip" "LIP")
run_cli(1 check "${folder}" --json)
string(REGEX REPLACE "\r?\n$" "" out "${out}")
string(REGEX REPLACE "\r?\n" ";" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 3)
    message(FATAL_ERROR "3 JSON lines expected:\n${out}")
endif()
list(GET lines 0 broken)
list(GET lines 1 stray)
list(GET lines 2 summary)
expect_json("${broken}" "done" outcome)
expect_json("${broken}" "xwm-bad-header" problems 0 code)
expect_json("${broken}" "xwm-without-lip" problems 1 code)
expect_json("${stray}" "lip" kind)
expect_json("${stray}" "3" lip_bytes)
expect_json("${stray}" "lip-without-audio" problems 0 code)
expect_json("${summary}" "2" found)
expect_json("${summary}" "2" with_problems)

run_cli(2 delete-lip "${folder}")
if(NOT EXISTS "${FOLDER}/stray.lip")
    message(FATAL_ERROR "a refused delete removed stray.lip")
endif()

# An option that has no effect on its command is a usage error; a value may follow an equals
# sign.
set(error_out "")
execute_process(COMMAND ${RUN} ${CLI} unpack "${folder}" --loudness -16 RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE error_out)
if(NOT status EQUAL 2 OR NOT error_out MATCHES "option --loudness has no effect on unpack")
    message(FATAL_ERROR "unpack --loudness: status ${status}\n${error_out}")
endif()
run_cli(0 wav-to-xwm "${folder}" --bitrate=48000)

# Under a Chinese interface language the help, the usage errors and the tools' errors in the
# summary are Chinese. Wine takes the language from the Unix locale, made here for the test.
find_program(LOCALEDEF localedef)
set(locales "${FOLDER}-locales")
if(LOCALEDEF AND EXISTS /usr/share/i18n/locales/zh_CN)
    file(MAKE_DIRECTORY "${locales}")
    execute_process(COMMAND ${LOCALEDEF} -c -i zh_CN -f UTF-8 "${locales}/zh_CN.UTF-8"
                    RESULT_VARIABLE made OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT EXISTS "${locales}/zh_CN.UTF-8")
    message(STATUS "no zh_CN.UTF-8 locale to be made: the Chinese console is not tested")
else()
    set(chinese ${CMAKE_COMMAND} -E env LOCPATH=${locales} TEMBRIX_WINE_LOCALE=zh_CN.UTF-8 ${RUN})
    execute_process(COMMAND ${chinese} ${CLI} --help OUTPUT_VARIABLE out ERROR_QUIET)
    if(NOT out MATCHES "用法：tembrix-cli" OR out MATCHES "Usage|Options|print")
        message(FATAL_ERROR "the Chinese help is not Chinese:\n${out}")
    endif()
    execute_process(COMMAND ${chinese} ${CLI} check "${folder}" --mono RESULT_VARIABLE status
                    OUTPUT_QUIET ERROR_VARIABLE error_out)
    if(NOT status EQUAL 2 OR NOT error_out MATCHES "选项 --mono 对 check 不起作用")
        message(FATAL_ERROR "check --mono in Chinese: status ${status}\n${error_out}")
    endif()
    execute_process(COMMAND ${chinese} ${CLI} xwm-to-wav "${folder}" RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_QUIET)
    if(NOT out MATCHES "broken.xwm：错误：broken.xwm：不是 xWMA 文件（没有 RIFF XWMA 头）"
       OR out MATCHES "Error|not an")
        message(FATAL_ERROR "the tool's error is not Chinese (status ${status}):\n${out}")
    endif()
endif()
file(REMOVE_RECURSE "${locales}")

# The English texts name the trash in Windows' word, as the window does. Wine's Recycle Bin is
# the freedesktop trash under XDG_DATA_HOME, here one of the test's own (without the folder,
# wine removes for good).
file(MAKE_DIRECTORY "${FOLDER}/trash-home")
set(ENV{XDG_DATA_HOME} "${FOLDER}/trash-home")
run_cli(0 delete-lip "${folder}" --yes)
if(NOT out MATCHES "1 file\\(s\\) moved to the Recycle Bin" OR out MATCHES "trash")
    message(FATAL_ERROR "the delete does not name the Recycle Bin:\n${out}")
endif()
if(EXISTS "${FOLDER}/stray.lip" OR NOT EXISTS "${FOLDER}/trash-home/Trash/files/stray.lip")
    message(FATAL_ERROR "stray.lip did not go to the Recycle Bin")
endif()

# A folder past 300 characters, named in Chinese, given as it is and in the "\\?\" form: the
# search, the tool and the delete each reach it.
string(REPEAT "语音文件夹" 15 first)
string(REPEAT "台词" 37 second)
string(REPEAT "第三层" 25 third)
string(REPEAT "声音" 30 fourth)
set(deep "${FOLDER}/${first}/${second}/${third}/${fourth}")
file(MAKE_DIRECTORY "${deep}")
# 284 Chinese characters below the scratch folder.
string(REPLACE "/" "\\" windows_deep "Z:${deep}")
foreach(form "${windows_deep}" "\\\\?\\${windows_deep}")
    # A container: "FUZE", version 1, the LIP length, the LIP block, the XWM block.
    execute_process(COMMAND printf "FUZE\\001\\000\\000\\000\\004\\000\\000\\000lip0xwm0"
                    OUTPUT_FILE "${deep}/第一句.fuz")
    run_cli(0 unpack "${form}")
    if(NOT out MATCHES "1 done, 0 failed")
        message(FATAL_ERROR "unpack in ${form}:\n${out}")
    endif()
    file(READ "${deep}/第一句.lip" lip)
    if(NOT lip STREQUAL "lip0")
        message(FATAL_ERROR "unpack in ${form} wrote '${lip}' as the .lip")
    endif()
    run_cli(1 check "${form}")
    if(NOT out MATCHES "Found 3 file")
        message(FATAL_ERROR "check in ${form}:\n${out}")
    endif()
    run_cli(0 delete-lip "${form}" --yes)
    if(NOT out MATCHES "1 done, 0 failed" OR EXISTS "${deep}/第一句.lip")
        message(FATAL_ERROR "delete-lip in ${form}:\n${out}")
    endif()
endforeach()
file(REMOVE_RECURSE "${FOLDER}")
