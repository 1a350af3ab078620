# The snippets of zo's pages, README.md and docs/*.md, taken out as they
# stand there, so that their tests build exactly what a reader copies:
#   - the one ```cpp block of all the pages, the program app.cpp, and the
#     first ```text block after it, what the program prints;
#   - each ```cmake block, a whole CMakeLists.txt that builds app from
#     app.cpp, named after the heading it stands under. A ```sh block after
#     it under the same heading holds the commands that build and run it,
#     from the folder of CMakeLists.txt and app.cpp, the last line running
#     the program; commands that configure with `emcmake cmake` build it
#     with Emscripten;
#   - each ```sh block that compiles app.cpp (it starts with "c++ app.cpp"),
#     named the same way.
# zo_snippet_pages(<zo source tree> <out>): the pages, README.md first.
# zo_readme_snippets(<pages> <dir> <out>) writes <dir>/app.cpp,
# <dir>/expected.txt, <dir>/<name>/CMakeLists.txt (and, with commands,
# <dir>/<name>/commands.sh) and <dir>/<name>.sh, and sets <out> to the
# names, each as cmake:<name>, emcmake:<name> (with commands that use
# emcmake) or sh:<name>. Pages without the program, or without a snippet,
# are an error: the tests must never pass on pages they found nothing in.
function(zo_snippet_pages source out)
  file(GLOB pages ${source}/docs/*.md)
  list(SORT pages)
  set(${out} ${source}/README.md ${pages} PARENT_SCOPE)
endfunction()

function(zo_readme_snippets pages dir out)
  set(names "")
  set(program "")
  set(output "")
  foreach(page IN LISTS pages)
    file(READ ${page} rest)
    string(PREPEND rest "\n")  # so that a heading on the first line starts a line too
    set(heading "")
    set(cmake_name "")  # the cmake snippet that a ```sh block may give commands to
    while(TRUE)
      string(FIND "${rest}" "\n```" open)
      if(open EQUAL -1)
        break()
      endif()
      # The heading that the block stands under: the last one before it.
      string(SUBSTRING "${rest}" 0 ${open} before)
      string(REGEX MATCHALL "\n#+ [^\n]*" headings "${before}")
      if(headings)
        list(GET headings -1 heading)
        string(REGEX REPLACE "^\n#+ " "" heading "${heading}")
        set(cmake_name "")
      endif()
      math(EXPR open "${open} + 4")
      string(SUBSTRING "${rest}" ${open} -1 rest)
      string(FIND "${rest}" "\n" eol)
      string(SUBSTRING "${rest}" 0 ${eol} info)
      math(EXPR eol "${eol} + 1")
      string(SUBSTRING "${rest}" ${eol} -1 rest)
      string(FIND "${rest}" "\n```" close)
      if(close EQUAL -1)
        message(FATAL_ERROR "${page}: a ```${info} block under '${heading}' is not closed")
      endif()
      math(EXPR body_length "${close} + 1")
      string(SUBSTRING "${rest}" 0 ${body_length} body)
      math(EXPR close "${close} + 4")
      string(SUBSTRING "${rest}" ${close} -1 rest)

      string(TOLOWER "${heading}" name)
      string(REGEX REPLACE "[^a-z0-9]+" "_" name "${name}")
      string(REGEX REPLACE "^_|_$" "" name "${name}")
      if(info STREQUAL "cpp")
        if(NOT program STREQUAL "")
          message(FATAL_ERROR "${page}: a second ```cpp block, under '${heading}': the pages' C++ is their one program")
        endif()
        set(program "${body}")
      elseif(info STREQUAL "text" AND NOT program STREQUAL "" AND output STREQUAL "")
        set(output "${body}")
      elseif(info STREQUAL "cmake" OR (info STREQUAL "sh" AND body MATCHES "^c\\+\\+ app\\.cpp "))
        if(name STREQUAL "")
          message(FATAL_ERROR "${page}: a ```${info} snippet under no heading, which would name it")
        endif()
        if("cmake:${name}" IN_LIST names OR "emcmake:${name}" IN_LIST names OR "sh:${name}" IN_LIST names)
          message(FATAL_ERROR "${page}: two snippets under '${heading}'")
        endif()
        list(APPEND names "${info}:${name}")
        if(info STREQUAL "cmake")
          file(WRITE ${dir}/${name}/CMakeLists.txt "${body}")
          set(cmake_name ${name})
        else()
          file(WRITE ${dir}/${name}.sh "${body}")
        endif()
      elseif(info STREQUAL "sh" AND NOT cmake_name STREQUAL "")
        file(WRITE ${dir}/${cmake_name}/commands.sh "${body}")
        if(body MATCHES "(^|\n| )emcmake cmake ")
          list(TRANSFORM names REPLACE "^cmake:${cmake_name}$" "emcmake:${cmake_name}")
        endif()
        set(cmake_name "")
      endif()
    endwhile()
  endforeach()
  if(program STREQUAL "" OR output STREQUAL "")
    message(FATAL_ERROR "${pages}: no ```cpp program followed by a ```text block of what it prints")
  endif()
  if(NOT names)
    message(FATAL_ERROR "${pages}: no snippet (a ```cmake block, or a ```sh block that starts with \"c++ app.cpp\")")
  endif()
  file(WRITE ${dir}/app.cpp "${program}")
  file(WRITE ${dir}/expected.txt "${output}")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
