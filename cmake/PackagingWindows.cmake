# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# The zip for Windows users (cmake --workflow --preset windows, or cpack in a
# build configured like it): polydemo-VERSION-win64.zip, which unpacks into
# the folder polydemo-VERSION-win64 with
#
#   polydemo.exe   the program, linked statically, so it runs as it stands
#   README.txt     how to start it in a console and answer its menu
#   LICENSE.txt    the MIT licence
#
# Both texts get Windows line ends, so that every Windows editor shows their
# lines, and the .txt ending, so that a double click opens them.
#
# The zip's files form the install component "windows", which only the zip
# asks for: a plain cmake --install installs the tree of the install rules in
# bigint/ and app/ as on any other platform.

set(polydemo_windows_dir ${PROJECT_BINARY_DIR}/packaging/windows)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt ${polydemo_windows_dir}/README.txt
  @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${polydemo_windows_dir}/LICENSE.txt
  @ONLY NEWLINE_STYLE CRLF)

install(TARGETS polydemo RUNTIME DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
install(FILES ${polydemo_windows_dir}/README.txt ${polydemo_windows_dir}/LICENSE.txt
  DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)

# A parent project that asks for this project's install rules has its own
# packages: CPack is set up only for this project built on its own.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_VENDOR "polydemo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The zip's name is CPack's default, polydemo-VERSION-win64 for a 64-bit
# Windows target.
# This build, its component "windows" alone, below the zip's top folder.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};windows;/")
set(CPACK_STRIP_FILES ON)

include(CPack)
