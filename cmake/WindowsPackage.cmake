# dist/Tembrix-<version>-win64.zip: the four executables, the licence and a short readme,
# in one folder of that name.
set(package_name Tembrix-${PROJECT_VERSION}-win64)
set(stage ${CMAKE_BINARY_DIR}/package/${package_name})
set(package_zip ${CMAKE_SOURCE_DIR}/dist/${package_name}.zip)
configure_file(${CMAKE_SOURCE_DIR}/res/win32/README.txt ${CMAKE_BINARY_DIR}/package/README.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/package/LICENSE.txt
               COPYONLY)

set(package_tools Tembrix tembrix-cli fuztool xwmaconv)
set(package_files "")
foreach(tool ${package_tools})
    list(APPEND package_files $<TARGET_FILE:${tool}>)
endforeach()
add_custom_command(
    OUTPUT ${package_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage} ${CMAKE_SOURCE_DIR}/dist
    COMMAND ${CMAKE_COMMAND} -E copy ${package_files} ${CMAKE_BINARY_DIR}/package/README.txt
            ${CMAKE_BINARY_DIR}/package/LICENSE.txt ${stage}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${package_zip} --format=zip ${package_name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/package
    DEPENDS ${package_tools} ${CMAKE_BINARY_DIR}/package/README.txt
    COMMENT "Packing ${package_name}.zip"
    VERBATIM)
add_custom_target(windows_package ALL DEPENDS ${package_zip})
