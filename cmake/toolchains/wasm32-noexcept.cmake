# WebAssembly (wasm32) with Emscripten's default: a throw compiles, but
# nothing catches it (the program aborts), so zo's headers take their
# no-exceptions path. Run under node.
#   cmake --preset wasm32-noexcept
include(${CMAKE_CURRENT_LIST_DIR}/wasm32-common.cmake)
