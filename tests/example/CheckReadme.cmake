# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# Run by CTest with cmake -P: the code block that README follows with the
# marker "<!-- the example of bigint/BigInt.h -->" must be the example program
# of the header's comment, character for character.
include(${HELPERS})
file(READ ${HEADER} header_text)
bigint_example_source("${header_text}" from_header)

file(READ ${README} readme_text)
string(REGEX MATCH "<!-- the example of bigint/BigInt\\.h -->\n```cpp\n([^`]*)```\n" block "${readme_text}")
if(block STREQUAL "")
  message(FATAL_ERROR "README.md has no code block after <!-- the example of bigint/BigInt.h -->")
endif()
set(from_readme "${CMAKE_MATCH_1}")
if(NOT from_readme STREQUAL from_header)
  message(FATAL_ERROR "README.md's example differs from the header's.\nREADME.md:\n[${from_readme}]\n"
    "header:\n[${from_header}]")
endif()
