# SPDX-License-Identifier: GPL-3.0-or-later
# The program's version in one place: the project() version of the top-level
# CMakeLists.txt. Targets that show it link wavorin_version and include
# "WavorinVersion.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/WavorinVersion.h.in
  ${CMAKE_BINARY_DIR}/generated/WavorinVersion.h @ONLY)
add_library(wavorin_version INTERFACE)
target_include_directories(wavorin_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
