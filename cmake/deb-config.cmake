# Read by cpack before it builds the Debian packages: every time stamp in
# them is the release's, unless the environment chooses one
# (SOURCE_DATE_EPOCH, as Debian's builders set it), so that two builds of
# one tree give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ZO_SOURCE_DATE_EPOCH})
endif()
