# Checks the generated API reference; the `docs` target runs it after Doxygen:
#
#   cmake -DZO_HEADERS=<include/zo> -DZO_VERSION_HEADER=<zo/version.h> -DZO_HTML=<docs/html> -P docs/check.cmake
#
# - The class table of the main page (the first table of index.html) links
#   to the page of every class that the public headers declare. The classes
#   are read from the headers, so that a new class missing from the table
#   fails.
# - The one-line description of each class (the class list, annotated.html)
#   names its coordinate types: a named class the type of its template's
#   argument (CzoRectn: int), a template every type it is exported for
#   (ZO_EXTERN_TEMPLATE).
# - Each class page opens with its rules (docs/DoxygenLayout.xml): the first
#   thing under its title is the section "Rules", which starts with the
#   class's one-liner and says more, before the include line and the member
#   list. The page of each class that derives from none (a family's own:
#   CzoRectT, CzoQueue, ...) shows an example there, and so does the main
#   page.
# - The search index (Doxygen's JavaScript search, which needs no server)
#   lists every class with a link to its page, and each macro of the
#   generated <zo/version.h> (ZO_VERSION_HEADER) with a link to its file.
# - Every file and member that has a detailed section has a one-line
#   description, and no detailed section only repeats that line: a "More..."
#   link always leads to more.
cmake_minimum_required(VERSION 3.20)

set(problems "")
macro(problem text)
  string(APPEND problems "  ${text}\n")
endmacro()

# text_of(OUT html): the visible text of an HTML fragment, tags removed and
# white space collapsed.
function(text_of out html)
  string(REGEX REPLACE "<[^>]*>" " " t "${html}")
  string(REGEX REPLACE "[ \t\r\n]+" " " t "${t}")
  string(STRIP "${t}" t)
  set(${out} "${t}" PARENT_SCOPE)
endfunction()

# between(OUT text start end): the text after the first `start` up to the
# next `end`; empty when `start` is missing.
function(between out text start end)
  set(${out} "" PARENT_SCOPE)
  string(FIND "${text}" "${start}" i)
  if(i LESS 0)
    return()
  endif()
  string(LENGTH "${start}" n)
  math(EXPR i "${i} + ${n}")
  string(SUBSTRING "${text}" ${i} -1 rest)
  string(FIND "${rest}" "${end}" j)
  if(j LESS 0)
    return()
  endif()
  string(SUBSTRING "${rest}" 0 ${j} found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# --- The classes of the public headers ----------------------------------------
# A class at namespace scope starts a line ("class ZO_API CzoRect : ...", or
# "class CzoRectT {" after its template line). The helpers of zo::detail
# live in zo/detail/, which this glob does not read.
set(classes "")
set(family_classes "")
file(GLOB headers "${ZO_HEADERS}/*.h")
foreach(header IN LISTS headers)
  file(READ "${header}" text)
  string(REGEX MATCHALL "\nclass (ZO_API )?[A-Za-z_][A-Za-z0-9_]*[^;\n]*" lines "${text}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\nclass (ZO_API )?([A-Za-z0-9_]+).*" "\\2" name "${line}")
    list(APPEND classes ${name})
    # The coordinate types its one-liner must name.
    set(types "")
    if(line MATCHES ": public [A-Za-z0-9_]+<([a-z ]+)>")
      set(types "${CMAKE_MATCH_1}")
    endif()
    string(REGEX MATCHALL "ZO_EXTERN_TEMPLATE\\(${name}<[a-z ]+>\\)" instances "${text}")
    foreach(instance IN LISTS instances)
      string(REGEX REPLACE ".*<([a-z ]+)>.*" "\\1" type "${instance}")
      list(APPEND types "${type}")
    endforeach()
    set(types_of_${name} "${types}")
    if(NOT line MATCHES ": public ")
      list(APPEND family_classes ${name})
    endif()
  endforeach()
endforeach()
list(LENGTH classes class_count)
if(class_count EQUAL 0)
  message(FATAL_ERROR "docs check: no class found in ${ZO_HEADERS}/*.h")
endif()

# --- The main page's class table links to every class -------------------------
file(READ "${ZO_HTML}/index.html" index)
between(table "${index}" "<table class=\"doxtable\">" "</table>")
file(READ "${ZO_HTML}/annotated.html" annotated)
foreach(name IN LISTS classes)
  if(NOT table MATCHES "<a class=\"el\" href=\"([^\"#]+)\"[^>]*>${name}(&lt;[^<]*&gt;)?</a>")
    problem("index.html: the class table has no link to ${name}")
  else()
    set(page "${CMAKE_MATCH_1}")
    set(title "")
    if(EXISTS "${ZO_HTML}/${page}")
      file(READ "${ZO_HTML}/${page}" text)
      between(title "${text}" "<title>" "</title>")
    endif()
    if(NOT title MATCHES ": ${name}(&lt; [A-Za-z0-9_, ]+ &gt;)? Class( Template)? Reference$")
      problem("index.html: the link to ${name} leads to ${page} (\"${title}\"), not to its class page")
    else()
      set(page_of_${name} "${page}")
    endif()
  endif()
  # The class list's one-liner names the coordinate types.
  between(desc "${annotated}" ">${name}</a></td><td class=\"desc\">" "</td>")
  text_of(desc "${desc}")
  if(desc STREQUAL "")
    problem("annotated.html: ${name} has no one-line description")
  endif()
  foreach(type IN LISTS types_of_${name})
    if(NOT desc MATCHES "(^|[^A-Za-z0-9_])${type}([^A-Za-z0-9_]|$)")
      problem("annotated.html: the one-liner of ${name} (\"${desc}\") does not name its coordinate type ${type}")
    endif()
  endforeach()
endforeach()

# --- Each class page opens with its rules --------------------------------------
set(rules_heading "<a name=\"details\" id=\"details\"></a><h2 class=\"groupheader\">Rules</h2>")
foreach(name IN LISTS classes)
  if(NOT DEFINED page_of_${name})
    continue()  # reported above
  endif()
  set(page "${page_of_${name}}")
  file(READ "${ZO_HTML}/${page}" html)
  between(opening "${html}" "<div class=\"contents\">" "<table class=\"memberdecls\">")
  string(STRIP "${opening}" opening)
  string(FIND "${opening}" "${rules_heading}" at)
  if(NOT at EQUAL 0)
    problem("${page}: the page of ${name} does not open with its rules (the section \"Rules\" above the member list; "
            "docs/DoxygenLayout.xml)")
    continue()
  endif()
  between(brief "${annotated}" ">${name}</a></td><td class=\"desc\">" "</td>")
  text_of(brief "${brief}")
  # A template's page puts its template<...> line first.
  string(REGEX REPLACE "<div class=\"compoundTemplParams\">[^<]*(<br />[^<]*)?</div>" "" rules "${opening}")
  text_of(rules "${rules}")
  string(REGEX REPLACE "^Rules " "" rules "${rules}")
  string(LENGTH "${brief}" n)
  string(SUBSTRING "${rules}" 0 ${n} start)
  if(NOT start STREQUAL brief)
    problem("${page}: the rules of ${name} do not start with its one-liner (\"${brief}\")")
  elseif(rules STREQUAL brief)
    problem("${page}: the rules of ${name} add nothing to its one-liner (\"${brief}\"): a class comment states the "
            "rules after its first line")
  endif()
  if(name IN_LIST family_classes AND NOT opening MATCHES "<div class=\"fragment\">")
    problem("${page}: the rules of ${name} show no example (a snippet of examples/snippets.cpp)")
  endif()
endforeach()
if(NOT index MATCHES "<div class=\"fragment\">")
  problem("index.html: the main page shows no example (a snippet of examples/snippets.cpp)")
endif()

# --- The search index lists every class -----------------------------------------
file(GLOB search_files "${ZO_HTML}/search/classes_*.js")
set(search_index "")
foreach(path IN LISTS search_files)
  file(READ "${path}" text)
  string(APPEND search_index "${text}")
endforeach()
if(NOT index MATCHES "search/searchdata\\.js")
  problem("index.html: no search (SEARCHENGINE in docs/Doxyfile.in)")
endif()
foreach(name IN LISTS classes)
  if(DEFINED page_of_${name} AND NOT search_index MATCHES "\\['${name}',\\['\\.\\./${page_of_${name}}'")
    problem("search/classes_*.js: the search index has no entry for ${name}")
  endif()
endforeach()

# The version macros of <zo/version.h> (generated: ZO_VERSION_HEADER) are in
# the search index too.
file(STRINGS "${ZO_VERSION_HEADER}" version_defines REGEX "^#define ZO_VERSION[A-Z_]* ")
file(GLOB search_files "${ZO_HTML}/search/defines_*.js")
set(search_index "")
foreach(path IN LISTS search_files)
  file(READ "${path}" text)
  string(APPEND search_index "${text}")
endforeach()
if(NOT version_defines)
  problem("${ZO_VERSION_HEADER}: no ZO_VERSION macro")
endif()
foreach(line IN LISTS version_defines)
  string(REGEX REPLACE "^#define ([A-Z_]+) .*" "\\1" name "${line}")
  if(NOT search_index MATCHES "\\['${name}',\\['\\.\\./version_8h\\.html#")
    problem("search/defines_*.js: the search index has no entry for ${name} (<zo/version.h> in docs/Doxyfile.in)")
  endif()
endforeach()

# --- Every detailed section adds to its one-liner -----------------------------
file(GLOB pages "${ZO_HTML}/*.html")
foreach(path IN LISTS pages)
  get_filename_component(page "${path}" NAME)
  file(READ "${path}" html)
  # The page's own description: the one-liner above the summary, the text
  # under "Detailed Description".
  between(details "${html}" "<h2 class=\"groupheader\">Detailed Description</h2>" "</div>")
  if(NOT details STREQUAL "")
    between(brief "${html}" "<div class=\"contents\">" "#details\">More...</a>")
    string(REGEX REPLACE "<a href=\"[^\"]*$" "" brief "${brief}")
    text_of(brief "${brief}")
    text_of(details "${details}")
    if(brief STREQUAL "")
      problem("${page}: a detailed description and no one-line description")
    elseif(brief STREQUAL details)
      problem("${page}: the detailed description adds nothing to the one-liner (\"${brief}\"): a class or file "
              "comment states the rules after its first line")
    endif()
  endif()
  # Each member with a detailed section (an anchor followed by its title).
  string(REGEX MATCHALL "<a id=\"a[0-9a-f]+\" name=\"a[0-9a-f]+\"></a>\n<h2 class=\"memtitle\">" anchors "${html}")
  foreach(anchor IN LISTS anchors)
    string(REGEX REPLACE "^<a id=\"(a[0-9a-f]+)\".*" "\\1" id "${anchor}")
    between(rest "${html}" "${anchor}" "<div class=\"memdoc\">")
    between(title "${rest}" "</span>" "</h2>")
    between(details "${html}" "${anchor}" "<!-- contents -->")
    between(details "${details}" "<div class=\"memdoc\">" "</div>")
    between(brief "${html}" "<tr class=\"memdesc:${id}\"><td class=\"mdescLeft\">&#160;</td><td class=\"mdescRight\">"
            "</td></tr>")
    string(REGEX REPLACE "<a href=\"[^\"]*\">More\\.\\.\\.</a>" "" brief "${brief}")
    text_of(brief "${brief}")
    text_of(details "${details}")
    text_of(title "${title}")
    if(brief STREQUAL "")
      problem("${page}: ${title} has a detailed section and no one-line description")
    elseif(brief STREQUAL details)
      problem("${page}: the detailed section of ${title} only repeats its one-liner (\"${brief}\")")
    endif()
  endforeach()
endforeach()

if(NOT problems STREQUAL "")
  if(problems MATCHES "only repeats")
    string(APPEND problems "A detailed section that only repeats its one-liner: see \"Document every member\" in "
           "CONTRIBUTING.md for how to lay out the comment.\n")
  endif()
  message(FATAL_ERROR "docs check: the API reference in ${ZO_HTML} has these problems:\n${problems}")
endif()
list(JOIN classes ", " listed)
message(STATUS "docs check: the main page's class table links to all ${class_count} classes (${listed}), each page opens "
               "with its rules, and the search index lists them and the version macros")
