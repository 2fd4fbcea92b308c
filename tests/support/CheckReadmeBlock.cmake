# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# Run with cmake -P: the block of README that follows the line
# "<!-- MARKER -->" must be, character for character, the text of the file
# FILE, or what the program PROGRAM writes. The block is a fenced code block
# when its first line opens one, and otherwise runs to the first empty line.
file(READ ${README} readme)
string(FIND "${readme}" "<!-- ${MARKER} -->\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${README} has no line <!-- ${MARKER} -->")
endif()
string(LENGTH "<!-- ${MARKER} -->\n" skip)
math(EXPR at "${at} + ${skip}")
string(SUBSTRING "${readme}" ${at} -1 rest)
if(rest MATCHES "^```[^\n]*\n")
  string(REGEX MATCH "^```[^\n]*\n(([^`][^\n]*)?\n)*```\n" block "${rest}")
  string(REGEX REPLACE "^```[^\n]*\n" "" block "${block}")
  string(REGEX REPLACE "```\n$" "" block "${block}")
else()
  string(REGEX MATCH "^([^\n]+\n)*" block "${rest}")
endif()
if(block STREQUAL "")
  message(FATAL_ERROR "${README}: the block after <!-- ${MARKER} --> is empty")
endif()

if(DEFINED PROGRAM)
  execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE wanted ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${PROGRAM}: status ${rc}, stderr:\n${err}")
  endif()
  set(source "what ${PROGRAM} writes")
else()
  file(READ ${FILE} wanted)
  set(source "${FILE}")
endif()
if(NOT block STREQUAL wanted)
  message(FATAL_ERROR "${README}: the block after <!-- ${MARKER} --> is not ${source}.\n"
    "README:\n[${block}]\n${source}:\n[${wanted}]")
endif()
