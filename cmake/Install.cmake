# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place, relative to the prefix:
#   bin/wavorin                                        the program
#   bin/oscillator-trace, bin/oscillator-sweep         its command-line tools
#   share/man/man1/{wavorin,oscillator-trace,oscillator-sweep}.1   their manual pages
#   share/applications/io.github.wavorin.wavorin.desktop          the desktop entry
#   share/metainfo/io.github.wavorin.wavorin.metainfo.xml          the AppStream data
#   share/mime/packages/io.github.wavorin.wavorin.xml              the lesson files' MIME type
#   share/icons/hicolor/<N>x<N>/apps/wavorin.png       the icon, N = 16 ... 128
#   share/icons/hicolor/scalable/apps/wavorin.svg      the icon, drawn as SVG
#   share/doc/wavorin/{NEWS.md,README.md}              the changes and the read-me
#   share/doc/wavorin/LICENSE                          the licence (WAVORIN_INSTALL_LICENSE)
# The help and the pictures of the window are compiled into the program.
include(GNUInstallDirs)

# The application's id: the AppStream component, the desktop entry's name.
set(WAVORIN_APP_ID io.github.wavorin.wavorin)
# The release date that goes with the project's version in the AppStream data
# and the manual pages.
set(WAVORIN_RELEASE_DATE "2026-12-16")

set(WAVORIN_METAINFO ${CMAKE_BINARY_DIR}/generated/${WAVORIN_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/${WAVORIN_APP_ID}.metainfo.xml.in
  ${WAVORIN_METAINFO} @ONLY)
set(WAVORIN_MAN_PAGES)
foreach(page wavorin oscillator-trace oscillator-sweep)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in
    ${CMAKE_BINARY_DIR}/generated/man/${page}.1 @ONLY)
  list(APPEND WAVORIN_MAN_PAGES ${CMAKE_BINARY_DIR}/generated/man/${page}.1)
endforeach()

install(TARGETS wavorin oscillator-trace oscillator-sweep
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${WAVORIN_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${WAVORIN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${WAVORIN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${WAVORIN_APP_ID}.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 16 32 48 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/wavorin-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME wavorin.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/wavorin.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/NEWS.md ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wavorin)
# A Debian package states the licence in its copyright file instead.
option(WAVORIN_INSTALL_LICENSE "Install the licence text in the documentation folder" ON)
if(WAVORIN_INSTALL_LICENSE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wavorin)
endif()
