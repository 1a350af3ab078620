# The class naming that selects what zo exports, written once: the members,
# virtual tables and type information of every global class whose name is
# one of these prefixes followed by a capital letter (CzoPointT, CzoRect,
# zoVector3d, zoColor4f, ...), and nothing else. Read by
#   - zo_export_elf() below, which writes the ELF version script from
#     src/exports.map.in;
#   - cmake/windows-def.cmake, which selects the members of the DLL's
#     module-definition file (included there, in script mode);
#   - tests/exports/check_exports.cmake, which checks that the expected
#     list names only such classes.
# The export surface as a whole is described in docs/exports.md.
set(ZO_CLASS_PREFIXES Czo zo)
list(JOIN ZO_CLASS_PREFIXES "|" zo_class_alternatives)
# A class name of zo's (a CMake regular expression).
set(ZO_CLASS_REGEX "^(${zo_class_alternatives})[A-Z]")

# zo_export_elf(<target>): links the ELF shared library <target> with a
# version script that exports zo's classes and hides everything else.
function(zo_export_elf target)
  set(ZO_EXPORTS_CXX "")
  set(ZO_EXPORTS_C "")
  foreach(prefix IN LISTS ZO_CLASS_PREFIXES)
    # Members, demangled; vtable, typeinfo and typeinfo name (_ZTV, _ZTI,
    # _ZTS), mangled: the class name's length (one or two digits), then
    # the name.
    string(APPEND ZO_EXPORTS_CXX "      ${prefix}[A-Z]*::*;\n")
    string(APPEND ZO_EXPORTS_C "    _ZT[VIS][0-9]${prefix}[A-Z]*;\n    _ZT[VIS][0-9][0-9]${prefix}[A-Z]*;\n")
  endforeach()
  set(map ${PROJECT_BINARY_DIR}/${target}-exports.map)
  configure_file(${PROJECT_SOURCE_DIR}/src/exports.map.in ${map} @ONLY)
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()
