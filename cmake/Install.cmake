# Installation in the freedesktop layout, and a Debian package through CPack
# (`cpack -G DEB` in the build folder).
include(GNUInstallDirs)

set(GORVANE_APP_ID org.gorvane.Gorvane)
set(GORVANE_DATA ${PROJECT_SOURCE_DIR}/data)

install(TARGETS gorvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The manual page and the AppStream data name the version project() gives.
configure_file(${PROJECT_SOURCE_DIR}/docs/gorvane-cli.1 ${PROJECT_BINARY_DIR}/generated/gorvane-cli.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/generated/gorvane-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(GORVANE_GUI)
  install(TARGETS gorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Found by gorvane-cli through ../libexec/gorvane from its own folder.
  install(TARGETS gorvane-cli-print RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/gorvane)
  install(FILES ${GORVANE_DATA}/${GORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${GORVANE_DATA}/${GORVANE_APP_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/generated/${GORVANE_APP_ID}.metainfo.xml
                 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/generated/${GORVANE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${GORVANE_DATA}/gorvane-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME gorvane.xml)
  install(FILES ${GORVANE_DATA}/icons/${GORVANE_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${GORVANE_DATA}/icons/${GORVANE_APP_ID}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${GORVANE_APP_ID}.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/samples/sample-family.ged DESTINATION ${CMAKE_INSTALL_DATADIR}/gorvane)
endif()

set(CPACK_PACKAGE_NAME gorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Gorvane developers")
set(CPACK_PACKAGE_CONTACT "The Gorvane developers <developers@gorvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "family-tree program for GEDCOM files")
set(CPACK_PACKAGE_DESCRIPTION "Gorvane lets one user type in people and families, show and print\
 traditional family trees, compact descendants charts and ancestry charts, find how two people are\
 related, and keep everything in GEDCOM 5 files that other genealogy programs read.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG icon and image plugins are loaded at run time, so no library link shows them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
