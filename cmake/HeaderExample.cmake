# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# The example program in the comment of the public header, as source text and
# as the lines it must write. It is the block of comment lines from
# "//     #include <bigint/BigInt.h>" to "//     }", each indented by four
# blanks after the "//"; every line of it that writes carries the line it
# writes as its own comment. README.md shows the same text.

# bigint_example_source(TEXT SOURCE_VAR): the example's source, from a
# header's text.
function(bigint_example_source text source_var)
  string(REGEX MATCH "\n//     #include <bigint/BigInt\\.h>\n(//[^\n]*\n)*//     }\n" block "${text}")
  if(block STREQUAL "")
    message(FATAL_ERROR "no example program in the header's comment")
  endif()
  # "//     code" becomes "code", and a bare "//" an empty line.
  string(REPLACE "\n//     " "\n" block "${block}")
  string(REPLACE "\n//\n" "\n\n" block "${block}")
  string(REGEX REPLACE "^\n" "" block "${block}")
  if(block MATCHES "\n//")
    message(FATAL_ERROR "the header's example has a line not indented like the rest:\n${block}")
  endif()
  set(${source_var} "${block}" PARENT_SCOPE)
endfunction()

# bigint_example_output(SOURCE OUTPUT_VAR): the lines the example must write,
# from the comments of its source, each followed by a newline.
function(bigint_example_output source output_var)
  string(REGEX MATCHALL "// [^\n]*" comments "${source}")
  set(output "")
  foreach(comment IN LISTS comments)
    string(REGEX REPLACE "^// " "" line "${comment}")
    string(APPEND output "${line}\n")
  endforeach()
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()
