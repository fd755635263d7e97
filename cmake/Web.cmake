# The browser build: the engine, the game and the SDL backend compiled to WebAssembly, with the
# browser's frame loop and saved-data storage in place of the desktop's. Output: SNACKBOX_WEB_OUT
# holds index.html, snackbox.js, snackbox.wasm and snackbox.data (the assets and the fonts).
file(GLOB WEB_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp src/platform/web/*.cpp)
list(FILTER WEB_SDL_SOURCES EXCLUDE REGEX "/src/platform/sdl/MainLoop\\.cpp$")
# What only the page calls (src/platform/web/Page*.cpp) goes into the program itself: from a
# library the linker would drop a file nothing in the program refers to.
file(GLOB WEB_PAGE_SOURCES CONFIGURE_DEPENDS src/platform/web/Page*.cpp)
list(FILTER WEB_SDL_SOURCES EXCLUDE REGEX "/src/platform/web/Page[A-Za-z]*\\.cpp$")
add_library(sb_sdl STATIC ${WEB_SDL_SOURCES})
snackbox_include_root(sb_sdl platform/sdl platform/web)
set(WEB_LIB ${SNACKBOX_WEB_PREFIX}/lib)
target_link_libraries(sb_sdl PUBLIC sb_engine sb_headless ${WEB_LIB}/libSDL2_ttf.a ${WEB_LIB}/libSDL2_mixer.a
                      ${WEB_LIB}/libSDL2_image.a ${WEB_LIB}/libharfbuzz.a ${WEB_LIB}/libfreetype.a
                      ${WEB_LIB}/libpng.a ${WEB_LIB}/libz.a ${WEB_LIB}/libSDL2.a)
snackbox_stb_vorbis(sb_sdl ${SNACKBOX_WEB_PREFIX}/include/stb)

# The lines of the languages other than English, rendered here by espeak-ng into clips that the
# page ships (the browser runs no synthesiser of theirs; ClipVoice.cpp says the lines from them).
file(GLOB WEB_VOICE_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/lang/*.json
     ${CMAKE_SOURCE_DIR}/assets/scenes/*.json ${CMAKE_SOURCE_DIR}/assets/prefabs/*/*.json)
set(WEB_VOICE_DIR ${CMAKE_BINARY_DIR}/voice)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/voice.stamp
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/make-voice-clips.py ${WEB_VOICE_DIR}
          --assets ${CMAKE_SOURCE_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/voice.stamp
  DEPENDS ${WEB_VOICE_INPUTS} ${CMAKE_SOURCE_DIR}/scripts/make-voice-clips.py
  COMMENT "Rendering the voice clips of the other languages")
add_custom_target(snackbox_voice_clips DEPENDS ${CMAKE_BINARY_DIR}/voice.stamp)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER APP_SOURCES EXCLUDE REGEX "/src/app/(validate_)?main\\.cpp$")
add_library(sb_app STATIC ${APP_SOURCES})
snackbox_include_root(sb_app app)
target_link_libraries(sb_app PUBLIC sb_sdl sb_autoplay sb_tools)

# The fonts go where the desktop looks for them, so that the same code finds them.
set(SNACKBOX_WEB_EMOJI_FONT "${CMAKE_BINARY_DIR}/fonts/NotoColorEmoji.ttf" CACHE FILEPATH
    "The colour emoji font to ship (the build script cuts it down to the game's emoji)")
set(SNACKBOX_WEB_UI_FONT "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf" CACHE FILEPATH
    "The font of the game's words")

add_executable(snackbox_web src/app/main.cpp ${WEB_PAGE_SOURCES})
target_link_libraries(snackbox_web PRIVATE sb_app sb_version)
set_target_properties(snackbox_web PROPERTIES OUTPUT_NAME snackbox SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${SNACKBOX_WEB_OUT})
target_link_options(snackbox_web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # SDL's sound output calls back through the runtime's dynCall (the page supplies its other
  # helper); a response file carries the name, whose dollar sign CMake would otherwise double.
  @${CMAKE_SOURCE_DIR}/src/platform/web/emscripten-link.rsp
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/saved-data.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/voice.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${WEB_VOICE_DIR}@/assets/voice"
  "SHELL:--preload-file ${SNACKBOX_WEB_EMOJI_FONT}@/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
  "SHELL:--preload-file ${SNACKBOX_WEB_UI_FONT}@/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf")
# The page's scripts are linked in; the page itself is copied after a link, so it counts too.
set_property(TARGET snackbox_web APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_SOURCE_DIR}/src/platform/web/saved-data.js
             ${CMAKE_SOURCE_DIR}/src/platform/web/voice.js
             ${CMAKE_SOURCE_DIR}/src/platform/web/index.html)
add_custom_command(TARGET snackbox_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/platform/web/index.html
          ${SNACKBOX_WEB_OUT}/index.html)

# The voice: the desktop's Flite voice (built for the browser by scripts/build-web.sh) in a program
# of its own, snackbox-voice.js and .wasm, which the page runs in a worker so that making a line
# never holds up a frame.
add_executable(snackbox_voice src/platform/web/voice/VoiceWorker.cpp src/platform/sdl/FliteVoice.cpp)
target_include_directories(snackbox_voice PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(snackbox_voice PRIVATE SNACKBOX_HAVE_FLITE=1)
target_link_libraries(snackbox_voice PRIVATE ${WEB_LIB}/libflite_cmu_us_slt.a
                      ${WEB_LIB}/libflite_usenglish.a ${WEB_LIB}/libflite_cmulex.a ${WEB_LIB}/libflite.a)
set_target_properties(snackbox_voice PROPERTIES OUTPUT_NAME snackbox-voice SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${SNACKBOX_WEB_OUT})
target_link_options(snackbox_voice PRIVATE -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--post-js ${CMAKE_SOURCE_DIR}/src/platform/web/voice/voice-worker.js")
set_property(TARGET snackbox_voice APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_SOURCE_DIR}/src/platform/web/voice/voice-worker.js)
add_dependencies(snackbox_web snackbox_voice snackbox_voice_clips)
set_property(TARGET snackbox_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/voice.stamp)
