# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# Run with cmake -P: the block of README that follows the line
# "<!-- MARKER -->" must be, character for character, the text of the file
# FILE, or what the program PROGRAM writes. The block is a fenced code block
# when its first line opens one, and otherwise runs to the first empty line.
#
# With TABLES instead of MARKER, PROGRAM's output is a sequence of tables
# separated by single empty lines, and README shows each table i (from 1) as
# the block after "<!-- TABLES, table i -->"; every table must be there, and
# no marker of a table beyond the last.

# The block after <!-- marker --> in README, into `out`.
function(readme_block readme marker out)
  string(FIND "${readme}" "<!-- ${marker} -->\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${README} has no line <!-- ${marker} -->")
  endif()
  string(LENGTH "<!-- ${marker} -->\n" skip)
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
    message(FATAL_ERROR "${README}: the block after <!-- ${marker} --> is empty")
  endif()
  set(${out} "${block}" PARENT_SCOPE)
endfunction()

function(check_block readme marker wanted source)
  readme_block("${readme}" "${marker}" block)
  if(NOT block STREQUAL wanted)
    message(FATAL_ERROR "${README}: the block after <!-- ${marker} --> is not ${source}.\n"
      "README:\n[${block}]\n${source}:\n[${wanted}]")
  endif()
endfunction()

file(READ ${README} readme)

if(DEFINED PROGRAM)
  execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE wanted ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${PROGRAM}: status ${rc}, stderr:\n${err}\nstdout:\n${wanted}")
  endif()
  set(source "what ${PROGRAM} writes")
else()
  file(READ ${FILE} wanted)
  set(source "${FILE}")
endif()

if(NOT DEFINED TABLES)
  check_block("${readme}" "${MARKER}" "${wanted}" "${source}")
  return()
endif()

set(table 0)
while(NOT wanted STREQUAL "")
  math(EXPR table "${table} + 1")
  string(FIND "${wanted}" "\n\n" end)
  if(end EQUAL -1)
    set(text "${wanted}")
    set(wanted "")
  else()
    math(EXPR length "${end} + 1")
    string(SUBSTRING "${wanted}" 0 ${length} text)
    math(EXPR length "${end} + 2")
    string(SUBSTRING "${wanted}" ${length} -1 wanted)
  endif()
  check_block("${readme}" "${TABLES}, table ${table}" "${text}" "table ${table} of ${source}")
endwhile()
math(EXPR beyond "${table} + 1")
string(FIND "${readme}" "<!-- ${TABLES}, table ${beyond} -->" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "${README} shows a table ${beyond} of ${source}, which writes ${table} tables")
endif()
