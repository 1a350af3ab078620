# Checks the public headers' doc comments and the reference that Doxygen
# made of them, in two parts; docs/reference.cmake runs the first before
# Doxygen, the second after it:
#
#   cmake -DZO_PART=form -DZO_HEADERS=<include/zo> [-DZO_ROOT=<dir>] -P docs/check.cmake
#   cmake -DZO_PART=reference -DZO_HEADERS=<include/zo> -DZO_VERSION_HEADER=<zo/version.h>
#         -DZO_DOCS=<the output: html/, xml/> [-DZO_ROOT=<dir>] -P docs/check.cmake
#
# Each problem names the comment at fault, as <file>:<line>: <member>, the
# file relative to ZO_ROOT (default: two folders above ZO_HEADERS), or the
# page at fault. The rules are those of "Document every member" in
# CONTRIBUTING.md:
#
# - The form (the part "form", read from the headers): every doc comment is
#   a block of /// lines directly above its member, class or file: no
#   trailing ///<, no /** */, /*! */ or //!, no blank line between the
#   comment and its member. It runs first, so that Doxygen, which would
#   then take one comment for another and blame a neighbour ("not
#   documented"), never sees a comment out of form.
#
# The part "reference":
# - What Doxygen made of each comment (read from its XML, which says where each
#   comment is, and its HTML, which is what a reader sees): each member with
#   a detailed section has a one-liner, and the section (the "More..." link)
#   says more than that line; each class and file comment says more than
#   its one-liner (the pages always show that part); each const twin (the
#   same member with const added to it or to its operands) stands right
#   after its member with the member's one-liner and nothing of its own.
# - The pages: the class table of the main page (the first table of
#   index.html) links to the page of every class that the headers declare
#   (read from the headers, so that a new class missing from the table
#   fails); the one-liner of each class in the class list (annotated.html)
#   names its coordinate types, a named class the type of its template's
#   argument (CzoRectn: int), a template every type it is exported for
#   (ZO_EXTERN_TEMPLATE); each class page opens with its rules (the section
#   "Rules", docs/DoxygenLayout.xml, which starts with the one-liner) above
#   the include line and the member list; the page of each class that
#   derives from none (a family's own: CzoRectT, CzoQueue, ...) shows an
#   example there, and so does the main page; the search index (Doxygen's
#   JavaScript search, which needs no server) lists every class, and each
#   macro of the generated <zo/version.h> (ZO_VERSION_HEADER) with a link to
#   its file.
#
# tests/docs/ runs it on headers with a known fault in each of these, and
# checks that it names those comments and no other.
cmake_minimum_required(VERSION 3.20)

set(required ZO_PART ZO_HEADERS)
if(ZO_PART STREQUAL "reference")
  list(APPEND required ZO_DOCS ZO_VERSION_HEADER)
elseif(NOT ZO_PART STREQUAL "form")
  message(FATAL_ERROR "docs check: pass -DZO_PART=form or -DZO_PART=reference")
endif()
foreach(var IN LISTS required)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "docs check: pass -D${var}=...")
  endif()
endforeach()
get_filename_component(include_dir "${ZO_HEADERS}/.." ABSOLUTE)
if(NOT DEFINED ZO_ROOT)
  get_filename_component(ZO_ROOT "${include_dir}/.." ABSOLUTE)
endif()
set(html_dir "${ZO_DOCS}/html")
set(xml_dir "${ZO_DOCS}/xml")

# problem(text...): records a problem, its text the arguments joined.
set(problems "")
function(problem)
  set(text "")
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 0 ${last})
    string(APPEND text "${ARGV${i}}")
  endforeach()
  set(problems "${problems}  ${text}\n" PARENT_SCOPE)
endfunction()
# report(what): fails with the problems found, if any.
macro(report what)
  if(NOT problems STREQUAL "")
    message(FATAL_ERROR "docs check: ${what} (\"Document every member\" in CONTRIBUTING.md says how a comment is "
                        "laid out):\n${problems}")
  endif()
endmacro()

# text_of(OUT markup): the visible text of an HTML or XML fragment, tags
# removed, entities decoded and white space collapsed.
function(text_of out markup)
  string(REGEX REPLACE "<[^>]*>" " " t "${markup}")
  string(REPLACE "&lt;" "<" t "${t}")
  string(REPLACE "&gt;" ">" t "${t}")
  string(REPLACE "&quot;" "\"" t "${t}")
  string(REPLACE "&apos;" "'" t "${t}")
  string(REPLACE "&#39;" "'" t "${t}")
  string(REPLACE "&#160;" " " t "${t}")
  string(REPLACE "&amp;" "&" t "${t}")
  string(REGEX REPLACE "[ \t\r\n]+" " " t "${t}")
  string(STRIP "${t}" t)
  set(${out} "${t}" PARENT_SCOPE)
endfunction()

# between(OUT text start end): the text after the first `start` up to the
# next `end`; empty when either is missing.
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

# --- The headers, line by line ---------------------------------------------------
# read_header(<path>): line i (from 1) of the header in line_<path>_<i>, the
# number of lines in lines_<path>. (Not a CMake list, which would split at a
# semicolon inside brackets or after a backslash.)
function(read_header path)
  file(READ "${path}" text)
  set(n 0)
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" eol)
    math(EXPR n "${n} + 1")
    if(eol LESS 0)
      set(line_${path}_${n} "${text}" PARENT_SCOPE)
      break()
    endif()
    string(SUBSTRING "${text}" 0 ${eol} line)
    set(line_${path}_${n} "${line}" PARENT_SCOPE)
    math(EXPR eol "${eol} + 1")
    string(SUBSTRING "${text}" ${eol} -1 text)
  endwhile()
  set(lines_${path} ${n} PARENT_SCOPE)
endfunction()

# declaration_of(OUT path line): the declaration that starts on that line,
# as a member's name for a message: up to its body or its semicolon.
function(declaration_of out path line)
  set(decl "${line_${path}_${line}}")
  string(REGEX REPLACE "[ \t]*///<.*" "" decl "${decl}")
  string(REGEX REPLACE "[ \t]*[{:;].*" "" decl "${decl}")
  string(STRIP "${decl}" decl)
  string(REGEX REPLACE "^((ZO_EMIT|ZO_GROWS|ZO_API) )+" "" decl "${decl}")
  set(${out} "${decl}" PARENT_SCOPE)
endfunction()

# comment_line(OUT path line): where the comment of the declaration on that
# line starts: the first line of the /// block above it (above its template
# line, if any), or the declaration's own line when none is.
function(comment_line out path line)
  set(i ${line})
  math(EXPR above "${i} - 1")
  if(above GREATER 0 AND "${line_${path}_${above}}" MATCHES "^[ \t]*template[ \t]*<")
    set(i ${above})
    math(EXPR above "${i} - 1")
  endif()
  while(above GREATER 0 AND "${line_${path}_${above}}" MATCHES "^[ \t]*///")
    set(i ${above})
    math(EXPR above "${i} - 1")
  endwhile()
  set(${out} ${i} PARENT_SCOPE)
endfunction()

file(GLOB headers "${ZO_HEADERS}/*.h")
foreach(header IN LISTS headers)
  read_header("${header}")
endforeach()

# --- The form of each comment ------------------------------------------------------
foreach(header IN LISTS headers)
  file(RELATIVE_PATH name "${ZO_ROOT}" "${header}")
  set(in_block NO)
  foreach(i RANGE 1 ${lines_${header}})
    set(line "${line_${header}_${i}}")
    if(line MATCHES "^[ \t]*///")
      if(NOT in_block)
        set(block_start ${i})
      endif()
      set(in_block YES)
      continue()
    endif()
    if(in_block AND line MATCHES "^[ \t]*(//.*)?$")
      set(next ${i})
      while(next LESS lines_${header} AND "${line_${header}_${next}}" MATCHES "^[ \t]*(//.*)?$")
        math(EXPR next "${next} + 1")
      endwhile()
      declaration_of(decl "${header}" ${next})
      problem("${name}:${block_start}: ${decl}: the comment does not stand directly above its member (a blank line or "
              "a comment between them)")
    endif()
    set(in_block NO)
    if(line MATCHES "///<")
      declaration_of(decl "${header}" ${i})
      problem("${name}:${i}: ${decl}: a trailing ///< comment (a comment is a /// block above its member)")
    elseif(line MATCHES "^[ \t]*(/\\*\\*|/\\*!|//!)")
      math(EXPR next "${i} + 1")
      declaration_of(decl "${header}" ${next})
      problem("${name}:${i}: ${decl}: a /** */, /*! */ or //! comment (a comment is a /// block above its member)")
    endif()
  endforeach()
endforeach()

if(ZO_PART STREQUAL "form")
  report("these comments are not in the one form")
  message(STATUS "docs check: every comment of ${ZO_HEADERS}/*.h is a /// block directly above its member")
  return()
endif()

# --- What Doxygen made of each comment ------------------------------------------------
# place(OUT location_xml): "<file>:<line>" of the comment whose declaration
# the XML element <location file=... line=.../> gives.
function(place out location)
  set(${out} "?" PARENT_SCOPE)
  if(NOT location MATCHES "file=\"([^\"]+)\"")
    return()
  endif()
  set(path "${include_dir}/${CMAKE_MATCH_1}")
  file(RELATIVE_PATH name "${ZO_ROOT}" "${path}")
  if(location MATCHES "line=\"([0-9]+)\"" AND DEFINED lines_${path})
    comment_line(line "${path}" ${CMAKE_MATCH_1})
  elseif(DEFINED lines_${path})
    # A file's comment: the block that holds \file.
    set(line 1)
    foreach(i RANGE 1 ${lines_${path}})
      if("${line_${path}_${i}}" MATCHES "^[ \t]*///.*\\\\file")
        set(line ${i})
        break()
      endif()
    endforeach()
  else()
    set(line "?")
  endif()
  set(${out} "${name}:${line}" PARENT_SCOPE)
endfunction()

# twin_key(OUT memberdef): the member's name and parameter types with every
# const removed: a member and its const twin share it.
function(twin_key out def)
  between(name "${def}" "<name>" "</name>")
  string(REGEX MATCHALL "<param>[^\n]*\n[ \t]*<type>[^\n]*</type>" params "${def}")
  set(key "${name}(")
  foreach(param IN LISTS params)
    string(REGEX REPLACE ".*<type>(.*)</type>" "\\1" type "${param}")
    text_of(type "${type}")
    string(APPEND key "${type},")
  endforeach()
  string(REGEX REPLACE "(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)" "\\1\\2" key "${key})")
  string(REGEX REPLACE "[ ]+" "" key "${key}")
  string(MD5 key "${key}")  # a variable name's part
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

# const_count(OUT memberdef): how many const its return type, its parameters
# and its own qualifier hold.
function(const_count out def)
  between(type "${def}" "<type>" "</type>")
  between(args "${def}" "<argsstring>" "</argsstring>")
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)" found "${type} ${args}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

file(GLOB compound_files "${xml_dir}/class*.xml" "${xml_dir}/*_8h.xml")
set(twin_count 0)
foreach(xml_path IN LISTS compound_files)
  file(READ "${xml_path}" xml)
  # The compound's own comment: the class or file.
  string(FIND "${xml}" "<memberdef " first_member)
  if(first_member LESS 0)
    set(own "${xml}")
  else()
    string(SUBSTRING "${xml}" 0 ${first_member} own)
  endif()
  string(FIND "${xml}" "</sectiondef>" last REVERSE)
  if(last GREATER 0)
    string(SUBSTRING "${xml}" ${last} -1 tail)
    string(APPEND own "${tail}")
  endif()
  between(compound "${own}" "<compoundname>" "</compoundname>")
  between(brief "${own}" "<briefdescription>" "</briefdescription>")
  between(details "${own}" "<detaileddescription>" "</detaileddescription>")
  string(REGEX MATCH "<location [^>]*>" location "${own}")
  text_of(brief "${brief}")
  text_of(details "${details}")
  place(at "${location}")
  if(brief STREQUAL "")
    problem("${at}: ${compound}: no one-liner (a comment's first paragraph is its one-liner)")
  elseif(details STREQUAL "" OR details STREQUAL brief)
    problem("${at}: ${compound}: the comment says nothing after its one-liner (a class or file comment states its "
            "rules there, which its page always shows)")
  endif()
  if(xml_path MATCHES "/class[^/]*\\.xml$")
    get_filename_component(stem "${xml_path}" NAME_WE)
    set(compound_at_${compound} "${at}")
    file(READ "${html_dir}/${stem}.html" html)
  else()
    set(html "")
  endif()

  # Its members, in the order of their declarations.
  set(rest "${xml}")
  set(previous_key "")
  set(index 0)
  while(TRUE)
    string(FIND "${rest}" "<memberdef " start)
    if(start LESS 0)
      break()
    endif()
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "</memberdef>" end)
    string(SUBSTRING "${rest}" 0 ${end} def)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    math(EXPR index "${index} + 1")
    string(REGEX MATCH "id=\"[^\"]*_1(a[0-9a-f]+)\"" id "${def}")
    set(anchor "${CMAKE_MATCH_1}")
    between(qualified "${def}" "<qualifiedname>" "</qualifiedname>")
    between(args "${def}" "<argsstring>" "</argsstring>")
    between(brief "${def}" "<briefdescription>" "</briefdescription>")
    between(details "${def}" "<detaileddescription>" "</detaileddescription>")
    string(REGEX MATCH "<location [^>]*>" location "${def}")
    text_of(member "${qualified}${args}")
    text_of(brief "${brief}")
    text_of(details "${details}")
    place(at "${location}")
    set(shown NO)
    if(NOT html STREQUAL "" AND html MATCHES "name=\"${anchor}\"></a>\n<h2 class=\"memtitle\">")
      set(shown YES)
    endif()
    if(brief STREQUAL "" AND NOT details STREQUAL "")
      problem("${at}: ${member}: no one-liner (a comment's first paragraph is its one-liner)")
    elseif(NOT details STREQUAL "" AND details STREQUAL brief)
      problem("${at}: ${member}: the detail only repeats the one-liner")
    elseif(shown AND details STREQUAL "")
      problem("${at}: ${member}: its detailed section (\"More...\") only repeats the one-liner")
    endif()

    # A const twin: right after its member, with its one-liner.
    twin_key(key "${def}")
    const_count(consts "${def}")
    if(DEFINED twin_${compound}_${key})
      set(other "${twin_${compound}_${key}}")
      if(consts GREATER twin_consts_${other})
        set(twin_at "${at}")
        set(twin_name "${member}")
        set(twin_brief "${brief}")
        set(twin_details "${details}")
        set(twin_index ${index})
        set(member_name "${twin_member_${other}}")
        set(member_brief "${twin_brief_${other}}")
        set(member_index "${twin_index_${other}}")
      else()
        set(twin_at "${twin_at_${other}}")
        set(twin_name "${twin_member_${other}}")
        set(twin_brief "${twin_brief_${other}}")
        set(twin_details "${twin_details_${other}}")
        set(twin_index "${twin_index_${other}}")
        set(member_name "${member}")
        set(member_brief "${brief}")
        set(member_index ${index})
      endif()
      math(EXPR twin_count "${twin_count} + 1")
      math(EXPR after "${member_index} + 1")
      if(NOT twin_index EQUAL after)
        problem("${twin_at}: ${twin_name}: a const twin, not right after its member ${member_name}")
      elseif(NOT twin_brief STREQUAL member_brief OR NOT twin_details STREQUAL "")
        problem("${twin_at}: ${twin_name}: a const twin with a rule of its own (its comment is \\copybrief of "
                "${member_name})")
      endif()
    else()
      set(twin_${compound}_${key} "${compound}_${index}")
      set(twin_consts_${compound}_${index} ${consts})
      set(twin_member_${compound}_${index} "${member}")
      set(twin_brief_${compound}_${index} "${brief}")
      set(twin_details_${compound}_${index} "${details}")
      set(twin_index_${compound}_${index} ${index})
      set(twin_at_${compound}_${index} "${at}")
    endif()
  endwhile()
endforeach()

# --- The classes of the public headers ----------------------------------------
# A class at namespace scope starts a line ("class ZO_API CzoRect : ...", or
# "class CzoRectT {" after its template line). The helpers of zo::detail
# live in zo/detail/, which this glob does not read.
set(classes "")
set(family_classes "")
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
    if(NOT DEFINED compound_at_${name})
      set(compound_at_${name} "${name}")
    endif()
  endforeach()
endforeach()
list(LENGTH classes class_count)
if(class_count EQUAL 0)
  message(FATAL_ERROR "docs check: no class found in ${ZO_HEADERS}/*.h")
endif()

# --- The main page's class table links to every class -------------------------
file(READ "${html_dir}/index.html" index)
between(table "${index}" "<table class=\"doxtable\">" "</table>")
file(READ "${html_dir}/annotated.html" annotated)
foreach(name IN LISTS classes)
  set(at "${compound_at_${name}}")
  if(NOT table MATCHES "<a class=\"el\" href=\"([^\"#]+)\"[^>]*>${name}(&lt;[^<]*&gt;)?</a>")
    problem("index.html: the class table has no link to ${name}")
  else()
    set(page "${CMAKE_MATCH_1}")
    set(title "")
    if(EXISTS "${html_dir}/${page}")
      file(READ "${html_dir}/${page}" text)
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
  foreach(type IN LISTS types_of_${name})
    if(NOT desc MATCHES "(^|[^A-Za-z0-9_])${type}([^A-Za-z0-9_]|$)")
      problem("${at}: ${name}: the one-liner (\"${desc}\") does not name its coordinate type ${type}")
    endif()
  endforeach()
endforeach()

# --- Each class page opens with its rules --------------------------------------
set(rules_heading "<a name=\"details\" id=\"details\"></a><h2 class=\"groupheader\">Rules</h2>")
foreach(name IN LISTS classes)
  if(NOT DEFINED page_of_${name})
    continue()  # reported above
  endif()
  set(at "${compound_at_${name}}")
  set(page "${page_of_${name}}")
  file(READ "${html_dir}/${page}" html)
  # What stands above the member list (the whole page, for a class without members).
  between(opening "${html}" "<div class=\"contents\">" "<!-- contents -->")
  string(FIND "${opening}" "<table class=\"memberdecls\">" members)
  if(members GREATER_EQUAL 0)
    string(SUBSTRING "${opening}" 0 ${members} opening)
  endif()
  string(STRIP "${opening}" opening)
  string(FIND "${opening}" "${rules_heading}" found)
  if(NOT found EQUAL 0)
    problem("${page}: the page of ${name} does not open with its rules (the section \"Rules\" above the member list; "
            "docs/DoxygenLayout.xml)")
    continue()
  endif()
  between(brief "${annotated}" ">${name}</a></td><td class=\"desc\">" "</td>")
  text_of(brief "${brief}")
  string(REGEX REPLACE "<div class=\"compoundTemplParams\">[^<]*(<br />[^<]*)?</div>" "" rules "${opening}")
  text_of(rules "${rules}")
  string(REGEX REPLACE "^Rules " "" rules "${rules}")
  string(LENGTH "${brief}" n)
  string(SUBSTRING "${rules}" 0 ${n} start)
  if(NOT start STREQUAL brief)
    problem("${page}: the rules of ${name} do not start with its one-liner (\"${brief}\"; REPEAT_BRIEF in "
            "docs/Doxyfile.in)")
  endif()
  if(name IN_LIST family_classes AND NOT opening MATCHES "<div class=\"fragment\">")
    problem("${at}: ${name}: the rules show no example (a snippet of examples/snippets.cpp)")
  endif()
endforeach()
if(NOT index MATCHES "<div class=\"fragment\">")
  problem("index.html: the main page shows no example (a snippet of examples/snippets.cpp)")
endif()

# --- The search index lists every class -----------------------------------------
file(GLOB search_files "${html_dir}/search/classes_*.js")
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
file(GLOB search_files "${html_dir}/search/defines_*.js")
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

report("these comments or pages of the reference in ${ZO_DOCS} are at fault")
list(JOIN classes ", " listed)
message(STATUS "docs check: every comment says more wherever its page shows more, each of "
               "the ${twin_count} const twins follows its member with its one-liner; the main page's class table links to all ${class_count} classes (${listed}), "
               "each page opens with its rules, and the search index lists them and the version macros")
