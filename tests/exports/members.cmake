# zo_write_member_tables(<list> <header>): writes the tests' member tables
# from the member list (expected.txt) into <header>, a file of macros only:
#
#   ZT_MEMBERS_<class>(X)  X(line, "entry", return, name, (parameters), const-or-empty, (arguments))
#                          for each member function of <class> but its
#                          constructors and destructor
#   ZT_CTORS_<class>(X)    X(line, "entry", (parameters), (arguments))
#                          for each of its constructors
#   ZT_TWINS_<class>(X)    X(<the twin's row>, <its member's row>), each row as
#                          in ZT_MEMBERS, for each const twin of <class>: a
#                          member with the name and parameters of another,
#                          its pointers and references to non-const made
#                          pointers and references to const (T* as T const*,
#                          T& as T const&), const where the other is const,
#                          and not the same (getWidth() const for getWidth(),
#                          InflateRect(CzoRectT<T> const*) for
#                          InflateRect(CzoRectT<T>*))
#   ZT_TWIN_NAMES_<class>(X)
#                          X(name) once for each name that has a twin
#
#   ZT_CLASSES_<family>(X) X(class) for each listed class that the header
#                          <zo/<family>.h> declares (point, rect, ...)
#   ZT_FAMILIES(X)         X(family) for each family of the list
#   ZT_INSTANCES_<family>(X)
#                          X(class, instance, T) for each exported instance:
#                          X(CzoRectT, CzoRectT<int>, int), ...; for a class
#                          that is not a template, X(CzoRect, CzoRect, void)
#
# <class> is the class's name without its template arguments (CzoRectT);
# in a template's rows the coordinate type is T. line is the row's line in
# the list, "entry" the row as written there, for messages. Each argument
# is ZT_ARG(<parameter type>, <position>): the user of a table defines
# ZT_ARG to make an argument of that type, and so turns each row into a call.
# Destructors, virtual tables and type information are in no table.
#
# The header is rewritten only when its text changes, so that an edit of the
# list that moves no row rebuilds nothing.
include("${CMAKE_CURRENT_LIST_DIR}/member_list.cmake")

function(zo_write_member_tables list header)
  # The family of each class: the public header that declares it.
  file(GLOB public_headers "${PROJECT_SOURCE_DIR}/include/zo/*.h")
  set(families "")
  foreach(path IN LISTS public_headers)
    get_filename_component(family "${path}" NAME_WE)
    file(STRINGS "${path}" declarations REGEX "^class ")
    foreach(declaration IN LISTS declarations)
      if(declaration MATCHES "^class (ZO_API )?([A-Za-z0-9_]+)")
        set(family_of_${CMAKE_MATCH_2} ${family})
      endif()
    endforeach()
  endforeach()

  zo_member_rows("${list}" rows)
  set(classes "")
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^([0-9]+)\\|([^|]*)\\|(.*)$" _ "${row}")
    set(lineno "${CMAKE_MATCH_1}")
    zo_decode("${CMAKE_MATCH_3}" entry)
    string(REPLACE "{T}" "T" code "${entry}")
    zo_member_parts("${code}" m)
    if(NOT m_class)
      continue()
    endif()
    zo_member_require_return("${list}" ${lineno} m)
    string(REGEX REPLACE "<.*$" "" class "${m_class}")
    if(m_name STREQUAL "~${class}")
      continue()
    endif()
    if(NOT class IN_LIST classes)
      set(family "${family_of_${class}}")
      if(NOT family)
        message(FATAL_ERROR "${list}:${lineno}: no header in include/zo/ declares the class ${class}")
      endif()
      list(APPEND classes ${class})
      set(members_${class} "")
      set(ctors_${class} "")
      set(rows_${class} "")
      if(NOT family IN_LIST families)
        list(APPEND families ${family})
        set(classes_${family} "")
        set(instances_${family} "")
      endif()
      string(APPEND classes_${family} " X(${class})")
      string(REGEX MATCH "^[0-9]+\\|([^|]*)\\|" _ "${row}")
      if(CMAKE_MATCH_1 STREQUAL "")
        string(APPEND instances_${family} " \\\n    X(${class}, ${class}, void)")
      else()
        string(REPLACE " " ";" types "${CMAKE_MATCH_1}")
        foreach(type IN LISTS types)
          string(APPEND instances_${family} " \\\n    X(${class}, ${class}<${type}>, ${type})")
        endforeach()
      endif()
    endif()
    set(params "")
    set(args "")
    if(NOT m_params STREQUAL "")
      string(REPLACE ", " ";" params "${m_params}")
      set(position 0)
      foreach(param IN LISTS params)
        list(APPEND args "ZT_ARG(${param}, ${position})")
        math(EXPR position "${position} + 1")
      endforeach()
    endif()
    list(JOIN args ", " args)
    if(m_name STREQUAL class)
      string(APPEND ctors_${class} " \\\n    X(${lineno}, \"${entry}\", (${m_params}), (${args}))")
    else()
      set(quals "")
      if(m_const)
        set(quals "const")
      endif()
      set(row_${lineno} "${lineno}, \"${entry}\", ${m_return}, ${m_name}, (${m_params}), ${quals}, (${args})")
      string(APPEND members_${class} " \\\n    X(${row_${lineno}})")
      list(APPEND rows_${class} ${lineno})
      set(name_${lineno} "${m_name}")
      set(params_${lineno} "${m_params}")
      set(const_${lineno} ${m_const})
    endif()
  endforeach()

  # The twins: for each member, the rows that take its parameters made const.
  foreach(class IN LISTS classes)
    set(twins_${class} "")
    set(twin_names_${class} "")
    foreach(member IN LISTS rows_${class})
      set(wanted "")
      if(NOT params_${member} STREQUAL "")
        string(REPLACE ", " ";" parts "${params_${member}}")
        foreach(part IN LISTS parts)
          if(NOT part MATCHES "(&&| const[&*])$")
            string(REGEX REPLACE "([&*])$" " const\\1" part "${part}")
          endif()
          list(APPEND wanted "${part}")
        endforeach()
        list(JOIN wanted ", " wanted)
      endif()
      foreach(twin IN LISTS rows_${class})
        if(NOT twin EQUAL member AND name_${twin} STREQUAL name_${member} AND params_${twin} STREQUAL wanted
           AND (const_${twin} OR NOT const_${member})
           AND NOT (params_${twin} STREQUAL params_${member} AND const_${twin} STREQUAL const_${member}))
          string(APPEND twins_${class} " \\\n    X(${row_${twin}}, ${row_${member}})")
          if(NOT " X(${name_${twin}})" IN_LIST twin_names_${class})
            list(APPEND twin_names_${class} " X(${name_${twin}})")
          endif()
        endif()
      endforeach()
    endforeach()
    list(JOIN twin_names_${class} "" twin_names_${class})
  endforeach()

  file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${list}")
  set(text "// Written from ${shown} by tests/exports/members.cmake at configure time: edit the list, not this.\n")
  string(APPEND text "// The format of the rows: see members.cmake.\n#ifndef ZT_MEMBERS_H\n#define ZT_MEMBERS_H\n")
  foreach(class IN LISTS classes)
    string(APPEND text "\n#define ZT_MEMBERS_${class}(X)${members_${class}}\n")
    string(APPEND text "#define ZT_CTORS_${class}(X)${ctors_${class}}\n")
    string(APPEND text "#define ZT_TWINS_${class}(X)${twins_${class}}\n")
    string(APPEND text "#define ZT_TWIN_NAMES_${class}(X)${twin_names_${class}}\n")
  endforeach()
  list(TRANSFORM families PREPEND " X(" OUTPUT_VARIABLE all)
  list(TRANSFORM all APPEND ")")
  list(JOIN all "" all)
  string(APPEND text "\n#define ZT_FAMILIES(X)${all}\n")
  foreach(family IN LISTS families)
    string(APPEND text "\n#define ZT_CLASSES_${family}(X)${classes_${family}}\n")
    string(APPEND text "#define ZT_INSTANCES_${family}(X)${instances_${family}}\n")
  endforeach()
  string(APPEND text "\n#endif\n")
  set(old "")
  if(EXISTS "${header}")
    file(READ "${header}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${header}" "${text}")
  endif()
endfunction()
