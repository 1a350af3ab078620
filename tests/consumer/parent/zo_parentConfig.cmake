# The parent project's CMake package: its library links zo::zo, which comes
# from zo's own package installed beside it.
include(CMakeFindDependencyMacro)
find_dependency(zo 1)
include("${CMAKE_CURRENT_LIST_DIR}/zo_parentTargets.cmake")
