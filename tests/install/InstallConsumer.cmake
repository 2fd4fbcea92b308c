# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# Run by CTest with cmake -P; every variable comes from tests/install/CMakeLists.txt.
cmake_minimum_required(VERSION 3.25)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# Runs a command and stops the test with its output when it fails.
function(run_checked what)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
endfunction()

run_checked("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# --- The installed layout ---------------------------------------------------
set(package_dir ${prefix}/${LIBDIR}/cmake/bigint)
foreach(f
    ${BINDIR}/polydemo
    ${MANDIR}/man1/polydemo.1.gz
    ${DATAROOTDIR}/doc/polydemo/copyright
    ${DATAROOTDIR}/doc/polydemo/changelog.gz
    ${LIBDIR}/libbigint.a
    ${INCLUDEDIR}/bigint/BigInt.h
    ${LIBDIR}/cmake/bigint/bigintConfig.cmake
    ${LIBDIR}/cmake/bigint/bigintConfigVersion.cmake
    ${LIBDIR}/cmake/bigint/bigintTargets.cmake
    ${LIBDIR}/pkgconfig/bigint.pc
    ${DATAROOTDIR}/doc/libbigint-dev/copyright
    ${DATAROOTDIR}/doc/libbigint-dev/changelog.gz)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# The header lives in its own folder, not loose among other packages' headers.
if(EXISTS ${prefix}/${INCLUDEDIR}/BigInt.h)
  message(FATAL_ERROR "BigInt.h installed loose in ${INCLUDEDIR}/")
endif()

# The exported targets name nothing of this build: not the warning set (a
# target no consumer has) and no path into the source or build tree.
file(GLOB targets_files ${package_dir}/bigintTargets*.cmake)
foreach(f IN LISTS targets_files)
  file(READ ${f} text)
  foreach(leak polydemo_warnings ${SOURCE_DIR} ${BUILD_DIR})
    string(FIND "${text}" "${leak}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${f} refers to ${leak}")
    endif()
  endforeach()
endforeach()

# --- The installed program: the answers 1 2 9, byte for byte -------------------
file(WRITE ${WORK_DIR}/answers "1 2 9")
execute_process(COMMAND ${TRANSCRIPT} MQMOM
  RESULT_VARIABLE rc OUTPUT_VARIABLE expected_run)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "polydemo_transcript failed (${rc})")
endif()
execute_process(COMMAND ${prefix}/${BINDIR}/polydemo
  INPUT_FILE ${WORK_DIR}/answers
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected_run OR NOT err STREQUAL "")
  message(FATAL_ERROR "installed polydemo with the answers 1 2 9: status ${rc}\n"
    "stdout:\n[${out}]\nexpected:\n[${expected_run}]\nstderr:\n[${err}]")
endif()

# --- A consumer project against the installed package -----------------------
# Only the prefix is given; the package registries are off so that nothing
# but the installed files can satisfy find_package.
set(configure_args
  -G ${GENERATOR}
  -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
  -DCMAKE_PREFIX_PATH=${prefix}
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)

set(consumer_build ${WORK_DIR}/consumer)
run_checked("consumer configure" ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE_DIR} -B ${consumer_build}
  ${configure_args} -DBIGINT_WANTED_VERSION=${VERSION})
file(STRINGS ${consumer_build}/CMakeCache.txt found_dir REGEX "^bigint_DIR:")
if(NOT found_dir STREQUAL "bigint_DIR:PATH=${package_dir}")
  message(FATAL_ERROR "consumer found the package elsewhere: ${found_dir}")
endif()
run_checked("consumer build" ${CMAKE_COMMAND} --build ${consumer_build})

execute_process(COMMAND ${consumer_build}/bigint_consumer
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${CONSUMER_SOURCE_DIR}/expected-output expected)
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "consumer: status ${rc}\nstdout:\n[${out}]\nexpected:\n[${expected}]\n"
    "stderr:\n[${err}]")
endif()

# --- bigint.pc, read where this install put it --------------------------------
# The prefix was given only now, at install time: the file must still name
# this prefix's folders, and the version of the build.
set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/${LIBDIR}/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
execute_process(COMMAND ${PKG_CONFIG} --modversion bigint
  RESULT_VARIABLE rc OUTPUT_VARIABLE pc_version ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT pc_version STREQUAL VERSION)
  message(FATAL_ERROR "pkg-config --modversion bigint: status ${rc}, [${pc_version}], expected ${VERSION}\n${err}")
endif()
# Each folder that bigint.pc names is the installed one: pkg-config OPTION
# must print FLAG followed by a path to the folder DIR.
function(check_pkg_config_dir option flag dir)
  execute_process(COMMAND ${PKG_CONFIG} ${option} bigint
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^${flag}([^ ]+)$")
    message(FATAL_ERROR "pkg-config ${option} bigint: status ${rc}, [${out}]\n${err}")
  endif()
  file(REAL_PATH ${CMAKE_MATCH_1} named)
  file(REAL_PATH ${dir} installed)
  if(NOT named STREQUAL installed)
    message(FATAL_ERROR "pkg-config ${option} bigint names ${named}, not ${installed}")
  endif()
endfunction()
check_pkg_config_dir(--cflags-only-I -I ${prefix}/${INCLUDEDIR})
check_pkg_config_dir(--libs-only-L -L ${prefix}/${LIBDIR})

# The version file refuses a later major version.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE_DIR} -B ${WORK_DIR}/consumer-next
    ${configure_args} -DBIGINT_WANTED_VERSION=${NEXT_MAJOR}.0
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "version: ${VERSION}")
  message(FATAL_ERROR "find_package(bigint ${NEXT_MAJOR}.0) was not refused:\n${out}\n${err}")
endif()
