# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of what cmake/Install.cmake installs: `make package`, or
# `cpack -G DEB` in the build directory, writes wavorin_<version>_<arch>.deb.
# Its dependencies on shared libraries come from dpkg-shlibdeps (packages
# dpkg-dev and file).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wavorin)
set(CPACK_PACKAGE_VENDOR "The Wavorin authors")
set(CPACK_PACKAGE_CONTACT "The Wavorin authors <wavorin@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulation and animation of a mechanical oscillator")
set(CPACK_PACKAGE_DESCRIPTION
  "Wavorin simulates a block on a floor, tied to a wall by a spring, with a viscous\n\
force, dry friction and a harmonic driving force, and animates its motion, for\n\
physics students and teachers. The window speaks Polish.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/wavorin/wavorin")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plugins at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
