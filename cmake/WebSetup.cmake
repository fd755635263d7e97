# The browser build's compiler settings, before any target: exceptions on (the scene loader
# reports bad files through them), the C++20 coroutine header the browser's library lacks, and
# the libraries that scripts/build-web.sh built into SNACKBOX_WEB_PREFIX.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "SNACKBOX_WEB needs the Emscripten toolchain: run scripts/build-web.sh")
endif()
set(SNACKBOX_WEB_PREFIX "" CACHE PATH "Where the browser builds of SDL2 and its libraries are")
set(SNACKBOX_WEB_OUT "${CMAKE_BINARY_DIR}/web" CACHE PATH "Where the page is written")
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine
  -Wno-dollar-in-identifier-extension)  # EM_ASM names its arguments $0, $1…
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
include_directories(SYSTEM ${SNACKBOX_WEB_PREFIX}/include ${SNACKBOX_WEB_PREFIX}/include/SDL2)
add_library(nlohmann_json INTERFACE)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# Debian's clang 14 crashes (in its coroutine splitting pass, at -O2 and above, for wasm) on the
# tween controller's staggered sequences; that one file is optimised less in the browser build.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/effects/TweenController.cpp PROPERTIES
                            COMPILE_OPTIONS "-O1")
