# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place, relative to the prefix:
#   bin/wavorin                                         the program
#   share/applications/wavorin.desktop                  the desktop entry
#   share/metainfo/io.github.wavorin.Wavorin.metainfo.xml   the AppStream data
#   share/icons/hicolor/<N>x<N>/apps/wavorin.png        the icon, N = 16 ... 128
#   share/icons/hicolor/scalable/apps/wavorin.svg       the icon, drawn as SVG
#   share/doc/wavorin/LICENSE                           the licence
# The help and the pictures of the window are compiled into the program.
include(GNUInstallDirs)

# The release date that goes with the project's version in the AppStream data.
set(WAVORIN_RELEASE_DATE "2026-12-16")
set(WAVORIN_METAINFO ${CMAKE_BINARY_DIR}/generated/io.github.wavorin.Wavorin.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/io.github.wavorin.Wavorin.metainfo.xml.in
  ${WAVORIN_METAINFO} @ONLY)

install(TARGETS wavorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/wavorin.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${WAVORIN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/wavorin-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME wavorin.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/wavorin.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wavorin)
