# WebAssembly (wasm32) with Emscripten, exception catching on (-fexceptions,
# at compile and link), run under node.
#   cmake --preset wasm32
# Emscripten's compiler defines the same macros whether catching is on or
# off; __USING_EMSCRIPTEN_EXCEPTIONS__, Emscripten's name for this mode, is
# what tells zo's headers that a throw can be caught here.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -D__USING_EMSCRIPTEN_EXCEPTIONS__")
include(${CMAKE_CURRENT_LIST_DIR}/wasm32-common.cmake)
