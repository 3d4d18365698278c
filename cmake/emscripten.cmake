# The web build with Debian's emscripten (em++ 3.1.6): WebAssembly and JavaScript for the
# browser, and for this machine's node, which runs the core's tests and the probe. em++ runs node itself, with the JavaScript packages Debian keeps in
# /usr/share/nodejs (acorn), where a node not of Debian's does not look.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
find_program(TARVIK_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVIK_NODE})
