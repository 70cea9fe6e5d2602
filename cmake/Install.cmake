# What `cmake --install` puts in place: the program, its console twin tembrix-cli, the two
# tools they carry (useful on their own), the desktop entry, the icons and the licence.
include(GNUInstallDirs)

install(TARGETS Tembrix tembrix-cli fuztool xwmaconv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry is written at install time, when the final prefix is known: its Exec names
# the installed program by absolute path, so it starts whether or not that folder is on PATH.
install(CODE "
    set(TEMBRIX_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/res/tembrix.desktop.in\")
    set(TEMBRIX_DESKTOP_ENTRY \"${CMAKE_BINARY_DIR}/tembrix.desktop\")
    set(TEMBRIX_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(TEMBRIX_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)

set(icon_dir ${CMAKE_SOURCE_DIR}/res/icons)
install(FILES ${icon_dir}/tembrix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 32)
    install(FILES ${icon_dir}/tembrix-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME tembrix.png)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/res/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tembrix)
