# Settings of the Windows build (cross-built with mingw-w64, see mingw-w64-x86_64.cmake):
# wide Windows calls, Windows 10 APIs, and executables that need nothing but system DLLs.
add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

# GoogleTest from Debian's source package, built with the same toolchain.
set(TEMBRIX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source folder")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${TEMBRIX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Gives an executable the version record Explorer shows (product name, description, the
# project's version, the copyright) and its manifest: the window's own, or the console
# programs' one, which declares long paths as the window's does.
function(tembrix_version_resource target description)
    set(VERSION_FILE_NAME ${target}${CMAKE_EXECUTABLE_SUFFIX})
    set(VERSION_DESCRIPTION "${description}")
    set(VERSION_MANIFEST ${CMAKE_SOURCE_DIR}/res/win32/${target}.manifest)
    if(NOT EXISTS ${VERSION_MANIFEST})
        set(VERSION_MANIFEST ${CMAKE_SOURCE_DIR}/res/win32/Tool.manifest)
    endif()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
    configure_file(${CMAKE_SOURCE_DIR}/res/win32/Version.rc.in ${script} @ONLY)
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${VERSION_MANIFEST})
    target_sources(${target} PRIVATE ${script})
endfunction()
