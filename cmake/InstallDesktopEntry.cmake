# Install-time step of cmake/Install.cmake: fills in the desktop entry's Exec and installs it.
function(absolute_install_path out relative)
    if(IS_ABSOLUTE "${relative}")
        set(${out} "${relative}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${relative}" PARENT_SCOPE)
    endif()
endfunction()

absolute_install_path(bindir "${TEMBRIX_BINDIR}")
absolute_install_path(applications "${TEMBRIX_APPLICATIONS_DIR}")

# Quoted as the desktop entry format asks: inside the quotes ", `, $ and \ take a backslash,
# and the file's own escaping then doubles every backslash.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${bindir}/Tembrix")
string(REPLACE "\\" "\\\\" exec "${exec}")
set(TEMBRIX_EXEC "\"${exec}\"")
configure_file("${TEMBRIX_DESKTOP_TEMPLATE}" "${TEMBRIX_DESKTOP_ENTRY}" @ONLY)
file(INSTALL "${TEMBRIX_DESKTOP_ENTRY}" DESTINATION "${applications}")
