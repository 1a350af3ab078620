# Reads the member list, tests/exports/expected.txt (its head gives the
# format). Included by check_exports.cmake, which compares the list with the
# library's export table, and by members.cmake, which writes the tests'
# member tables from it; both read the list through zo_member_rows.

# CMake lists split on ';' and group on '[' ... ']'; demangled names may hold
# brackets ("[abi:cxx11]", "operator[]"), so each line is encoded before it
# becomes a list item and decoded when it is printed.
string(ASCII 1 zo_lsqb)
string(ASCII 2 zo_rsqb)
string(ASCII 3 zo_semi)

# Splits text into a list of lines, each encoded.
function(zo_split_lines text out)
  string(REPLACE ";" "${zo_semi}" text "${text}")
  string(REPLACE "[" "${zo_lsqb}" text "${text}")
  string(REPLACE "]" "${zo_rsqb}" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(zo_decode item out)
  string(REPLACE "${zo_semi}" ";" item "${item}")
  string(REPLACE "${zo_lsqb}" "[" item "${item}")
  string(REPLACE "${zo_rsqb}" "]" item "${item}")
  set(${out} "${item}" PARENT_SCOPE)
endfunction()

# zo_member_rows(<file> <out>): the list's entries, one row each, in order:
# "<line number>|<types>|<entry>", where <types> are the TYPEs of the
# enclosing "@instantiate TYPE..." block, separated by spaces (empty outside
# one), and <entry> is the line as written (encoded), {T} and all. Comment
# and blank lines are skipped; a malformed block stops with file:line.
function(zo_member_rows file out)
  file(READ "${file}" text)
  zo_split_lines("${text}" lines)
  set(rows "")
  set(types "")
  set(in_block FALSE)
  set(lineno 0)
  foreach(line IN LISTS lines)
    math(EXPR lineno "${lineno} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(line MATCHES "^@instantiate[ \t]+(.+)$")
      if(in_block)
        message(FATAL_ERROR "${file}:${lineno}: @instantiate inside another block")
      endif()
      string(REGEX REPLACE "[ \t]+" " " types "${CMAKE_MATCH_1}")
      set(in_block TRUE)
    elseif(line STREQUAL "@end")
      if(NOT in_block)
        message(FATAL_ERROR "${file}:${lineno}: @end without @instantiate")
      endif()
      set(in_block FALSE)
      set(types "")
    elseif(line MATCHES "^@")
      message(FATAL_ERROR "${file}:${lineno}: unknown directive: ${line}")
    else()
      if(in_block AND NOT line MATCHES "{T}")
        message(FATAL_ERROR "${file}:${lineno}: a template member without {T}: ${line}")
      elseif(NOT in_block AND line MATCHES "{T}")
        message(FATAL_ERROR "${file}:${lineno}: {T} outside an @instantiate block: ${line}")
      endif()
      list(APPEND rows "${lineno}|${types}|${line}")
    endif()
  endforeach()
  if(in_block)
    message(FATAL_ERROR "${file}: @instantiate without @end")
  endif()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# zo_member_parts(<entry> <prefix>): splits a member's entry
# "[<return type> ]<class>::<name>(<parameters>)[ const]" into
# <prefix>_return, _class, _name, _params and _const (TRUE or FALSE), and
# sets <prefix>_symbol to the entry without its return type (the demangled
# name). An entry without "::" (a virtual table, type information) is no
# member: <prefix>_class is empty and <prefix>_symbol is the entry.
function(zo_member_parts entry prefix)
  foreach(part return class name params)
    set(${prefix}_${part} "" PARENT_SCOPE)
  endforeach()
  set(${prefix}_const FALSE PARENT_SCOPE)
  set(${prefix}_symbol "${entry}" PARENT_SCOPE)
  string(FIND "${entry}" "::" colons)
  if(colons LESS 0)
    return()
  endif()
  # The return type contains no "::"; the class is the word before the first.
  string(SUBSTRING "${entry}" 0 ${colons} head)
  string(FIND "${head}" " " space REVERSE)
  set(return "")
  if(space GREATER_EQUAL 0)
    string(SUBSTRING "${head}" 0 ${space} return)
    math(EXPR space "${space} + 1")
    string(SUBSTRING "${entry}" ${space} -1 entry)
  endif()
  if(NOT entry MATCHES "^([^:]+)::([^(]+)\\((.*)\\)( const)?$")
    message(FATAL_ERROR "member list: cannot read this entry: ${entry}")
  endif()
  set(${prefix}_return "${return}" PARENT_SCOPE)
  set(${prefix}_class "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${prefix}_name "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(${prefix}_params "${CMAKE_MATCH_3}" PARENT_SCOPE)
  if(CMAKE_MATCH_4)
    set(${prefix}_const TRUE PARENT_SCOPE)
  endif()
  set(${prefix}_symbol "${entry}" PARENT_SCOPE)
endfunction()

# zo_member_require_return(<file> <line> <prefix>): stops, naming the line,
# when the member that zo_member_parts split into <prefix>_* is a function
# other than a constructor or destructor and has no return type.
function(zo_member_require_return file lineno prefix)
  if(${prefix}_class AND ${prefix}_return STREQUAL "")
    string(REGEX REPLACE "<.*$" "" bare "${${prefix}_class}")
    if(NOT ${prefix}_name STREQUAL bare AND NOT ${prefix}_name STREQUAL "~${bare}")
      zo_decode("${${prefix}_symbol}" symbol)
      message(FATAL_ERROR "${file}:${lineno}: give the member's return type before its name: ${symbol}")
    endif()
  endif()
endfunction()

# zo_read_expected(<file> <out>): the symbols that the list expects the
# library to export: each entry without its return type, a template's once
# for each TYPE of its block with {T} replaced. Stops when a symbol is listed
# twice (the comparison is of sets), or when a function other than a
# constructor or destructor has no return type.
function(zo_read_expected file out)
  zo_member_rows("${file}" rows)
  set(result "")
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^([0-9]+)\\|([^|]*)\\|(.*)$" _ "${row}")
    set(lineno "${CMAKE_MATCH_1}")
    set(types "${CMAKE_MATCH_2}")
    zo_member_parts("${CMAKE_MATCH_3}" m)
    zo_member_require_return("${file}" ${lineno} m)
    if(types STREQUAL "")
      list(APPEND result "${m_symbol}")
    else()
      string(REPLACE " " ";" types "${types}")
      foreach(type IN LISTS types)
        string(REPLACE "{T}" "${type}" symbol "${m_symbol}")
        list(APPEND result "${symbol}")
      endforeach()
    endif()
  endforeach()

  set(seen "")
  set(twice "")
  foreach(symbol IN LISTS result)
    if(symbol IN_LIST seen)
      list(APPEND twice "${symbol}")
    else()
      list(APPEND seen "${symbol}")
    endif()
  endforeach()
  if(twice)
    list(REMOVE_DUPLICATES twice)
    set(report "")
    foreach(symbol IN LISTS twice)
      zo_decode("${symbol}" symbol)
      string(APPEND report "\n  ${symbol}")
    endforeach()
    message(FATAL_ERROR "${file}: listed more than once:${report}")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
