# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# Run with cmake -P: each program of the list PROGRAMS must end with status 0,
# write the bytes of the file EXPECTED and nothing on standard error.
file(READ ${EXPECTED} expected)
if(expected STREQUAL "")
  message(FATAL_ERROR "${EXPECTED} is empty: there is nothing to compare")
endif()
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "${program}: status ${rc}\nstdout:\n[${out}]\nexpected:\n[${expected}]\nstderr:\n[${err}]")
  endif()
endforeach()
