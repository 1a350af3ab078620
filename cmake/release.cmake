# The releases, as CHANGELOG.md lists them: each entry's heading is
# "## <major>.<minor>.<patch> (<yyyy>-<mm>-<dd>)", the newest first, below
# an optional "## Unreleased" section at the top, which records the work
# since the newest release and is no release. Read by the Debian packaging
# (the time stamps and the Debian changelog) and by the release check
# (tests/release/check.cmake), so that a release's date is written once, in
# the changelog.

# zo_releases(<changelog> <out>): <out> is the list of "<version>=<date>",
# newest first. An entry heading without a version and a date is an error,
# and so is "## Unreleased" anywhere but above every release.
function(zo_releases changelog out)
  file(STRINGS ${changelog} headings REGEX "^## ")
  set(releases "")
  set(seen_unreleased OFF)
  foreach(heading IN LISTS headings)
    if(heading STREQUAL "## Unreleased")
      if(releases OR seen_unreleased)
        message(FATAL_ERROR "${changelog}: '## Unreleased' below a release or a second time: it stands once, "
                            "above the newest release")
      endif()
      set(seen_unreleased ON)
      continue()
    endif()
    if(NOT heading MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      message(FATAL_ERROR "${changelog}: '${heading}' is not '## <version> (<yyyy-mm-dd>)' (or '## Unreleased', above)")
    endif()
    list(APPEND releases "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
  endforeach()
  if(NOT releases)
    message(FATAL_ERROR "${changelog} lists no release")
  endif()
  set(${out} "${releases}" PARENT_SCOPE)
endfunction()

# zo_date_epoch(<yyyy-mm-dd> <out>): the start of that day (00:00 UTC), in
# seconds since 1970-01-01 (days counted in the proleptic Gregorian
# calendar, from a year that starts in March so that the leap day comes
# last). The start, so that a release packed on its own day carries no time
# stamp in the future (which dpkg would install, and make tools take the
# installed files for newer than anything built).
function(zo_date_epoch date out)
  string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" ymd "${date}")
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR m "${m} + 9")
  else()
    math(EXPR m "${m} - 3")
  endif()
  math(EXPR days "${y} * 365 + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${d} - 1 - 719468")
  math(EXPR seconds "${days} * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()
