# `make package`: a Debian package of what cmake/Install.cmake installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tembrix)
set(CPACK_PACKAGE_VENDOR "The Tembrix project")
set(CPACK_PACKAGE_CONTACT "The Tembrix project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "batch unpack, pack, convert and delete FUZ, LIP, xWMA and WAV sound files")
set(CPACK_PACKAGE_DESCRIPTION
    "One dialog with eight buttons, each running one command over every file of one extension
in a chosen folder: unpack FUZ containers into LIP and xWMA files, pack them again, convert
xWMA to WAV and back, delete files of one kind, check every file before the game does.
tembrix-cli runs the same commands from scripts. The two console tools both carry, fuztool
and xwmaconv, are installed too.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install step runs with the final prefix, so the desktop entry names /usr/bin/Tembrix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but without them no window opens (the X11 platform plugin) and every caption is
# boxes (the CJK fonts); the shared-library dependencies are added to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk")
# Qt's own dialogs in Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
