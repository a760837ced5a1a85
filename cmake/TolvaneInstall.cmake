# `cmake --install` and the Debian package: the executable in bin, the libraries in a
# private folder of the library directory, and the desktop's files (entry, mime types, icons).
set(TOLVANE_ICON_SIZES 16 32 48 64 128 256)
set(tolvane_icons ${CMAKE_SOURCE_DIR}/src/associations/icons)

install(TARGETS tolvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tolvane_core tolvane_gui tolvane_update
    LIBRARY DESTINATION ${TOLVANE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/linux/tolvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/linux/tolvane.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size ${TOLVANE_ICON_SIZES})
    install(FILES ${tolvane_icons}/tolvane-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME tolvane.png)
    install(FILES ${tolvane_icons}/tolvane-document-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
        RENAME tolvane-document.png)
endforeach()
install(FILES ${tolvane_icons}/tolvane.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${tolvane_icons}/tolvane-document.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR "Tolvane")
set(CPACK_PACKAGE_CONTACT "Tolvane developers <tolvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for XVM configurations of World of Tanks")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# The libraries' own dependencies come from dpkg-shlibdeps; the Qt platform plugins are loaded
# at run time and so are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    "${CMAKE_BINARY_DIR}/_CPack_Packages/Linux/DEB/tolvane-${PROJECT_VERSION}-Linux/usr/${TOLVANE_INSTALL_LIBDIR}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "7zip | p7zip-full, xdg-utils, desktop-file-utils, shared-mime-info")
include(CPack)
