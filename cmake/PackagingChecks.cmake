# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). It refuses a
# Debian package that would be wrong rather than build it quietly.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Debian links programs dynamically, so that a fixed C or C++ runtime
  # reaches them with the runtime's own update; the package preset turns the
  # static link off.
  if(CPACK_POLYDEMO_STATIC_LINK)
    message(FATAL_ERROR "polydemo is linked statically in this build (POLYDEMO_STATIC_LINK=ON); "
      "the Debian packages link it dynamically: cmake --workflow --preset package")
  endif()
  # Without dpkg-shlibdeps CPack would pack polydemo without its dependencies
  # and say nothing.
  find_program(POLYDEMO_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT POLYDEMO_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (package dpkg-dev) is not installed; "
      "it gives polydemo's dependencies: scripts/install-deps package")
  endif()
endif()
