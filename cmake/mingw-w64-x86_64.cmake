# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# Toolchain file: programs for 64-bit Windows, cross-compiled on Linux by
# MinGW-w64's g++ of the posix thread model (Debian's
# g++-mingw-w64-x86-64-posix; scripts/install-deps windows installs it). The
# posix model is the one whose libstdc++ has std::thread and std::mutex; it
# runs them on winpthreads.
#
#   cmake --preset windows      or     cmake -S . -B build --toolchain cmake/mingw-w64-x86_64.cmake

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(polydemo_mingw_target x86_64-w64-mingw32)
find_program(POLYDEMO_MINGW_CXX ${polydemo_mingw_target}-g++-posix)
if(NOT POLYDEMO_MINGW_CXX)
  message(FATAL_ERROR "${polydemo_mingw_target}-g++-posix, the MinGW-w64 C++ compiler of the posix "
    "thread model, is not installed: scripts/install-deps windows")
endif()
set(CMAKE_CXX_COMPILER ${POLYDEMO_MINGW_CXX})
# Headers, libraries and CMake packages come from the target's own tree, never
# from the Linux system; build tools still run from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${polydemo_mingw_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A Windows machine has none of the MinGW runtime's DLLs (libstdc++, libgcc,
# winpthread), so every program of this toolchain carries them, linked
# statically: it needs nothing but Windows' own KERNEL32.dll and msvcrt.dll.
# POLYDEMO_STATIC_LINK adds the same flag to polydemo on every platform.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
