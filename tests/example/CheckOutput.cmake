# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# Run by CTest with cmake -P: the example program EXAMPLE must end with status
# 0, write the bytes of EXPECTED and nothing on standard error.
execute_process(COMMAND ${EXAMPLE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${EXPECTED} expected)
if(expected STREQUAL "")
  message(FATAL_ERROR "${EXPECTED} is empty: the example promises no line")
endif()
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "the header's example: status ${rc}\nstdout:\n[${out}]\nexpected:\n[${expected}]\n"
    "stderr:\n[${err}]")
endif()
