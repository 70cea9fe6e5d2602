# The blocks every folder's CMakeLists.txt would otherwise repeat.

# Warnings are errors in our own code only; third-party headers come in as system headers.
function(tembrix_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
endfunction()

# A static library of our own code, included from src/ like every other:
#   tembrix_library(<name> <sources>... [LINK <libraries linked publicly>...])
function(tembrix_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    add_library(${name} STATIC ${arg_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    if(arg_LINK)
        target_link_libraries(${name} PUBLIC ${arg_LINK})
    endif()
    tembrix_warnings(${name})
endfunction()

# The tools of TEMBRIX_TOOL_PAYLOADS that this build makes, and their resource ids, as two
# lists of the same length.
function(tembrix_tool_payloads tools_var ids_var)
    set(tools "")
    set(ids "")
    foreach(tool_and_id ${TEMBRIX_TOOL_PAYLOADS})
        string(REPLACE ":" ";" tool_and_id ${tool_and_id})
        list(GET tool_and_id 0 tool)
        list(GET tool_and_id 1 id)
        if(TARGET ${tool})
            list(APPEND tools ${tool})
            list(APPEND ids ${id})
        endif()
    endforeach()
    set(${tools_var} ${tools} PARENT_SCOPE)
    set(${ids_var} ${ids} PARENT_SCOPE)
endfunction()

# A Windows resource script that carries tools as resources of type TOOL under their ids: all
# the tool payloads, or only those named after the file. Adds the tools as dependencies of
# `target`, which compiles the script.
function(tembrix_tool_resources target rc_file)
    tembrix_tool_payloads(tools ids)
    set(resources "")
    set(files "")
    set(carried "")
    foreach(tool id IN ZIP_LISTS tools ids)
        if(ARGN AND NOT tool IN_LIST ARGN)
            continue()
        endif()
        string(APPEND resources "${id} TOOL \"$<TARGET_FILE:${tool}>\"\n")
        # By path: source file dependencies take no generator expressions.
        list(APPEND files ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${tool}${CMAKE_EXECUTABLE_SUFFIX})
        list(APPEND carried ${tool})
    endforeach()
    file(GENERATE OUTPUT ${rc_file} CONTENT "${resources}")
    set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS "${files}")
    target_sources(${target} PRIVATE ${rc_file})
    add_dependencies(${target} ${carried})
endfunction()
