# A Debian package of the installed tree: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME polydemo)
set(CPACK_PACKAGE_VENDOR "polydemo developers")
set(CPACK_PACKAGE_CONTACT "polydemo developers <polydemo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION "polydemo evaluates two polynomials exactly, digit by digit, where
floating point fails, with the decimal big integer BigInt of up to 100 digits.
The package holds the program and the bigint library with its header and its
CMake package (find_package(bigint CONFIG), target bigint::bigint).")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# A statically linked polydemo needs no shared library; a dynamic one (say with
# POLYDEMO_STATIC_LINK=OFF) gets its dependencies from dpkg-shlibdeps.
find_program(POLYDEMO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(POLYDEMO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
