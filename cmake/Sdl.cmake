# The SDL2 desktop backend, the `snackbox` program and their tests.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)

find_package(Threads REQUIRED)
# It reuses the headless backend's picture comparison for the journey screenshots.
snackbox_layer(sb_sdl FOLDERS platform/sdl ON sb_engine sb_headless PkgConfig::SDL2 Threads::Threads)
# The browser's frame loop and storage join this backend in the browser build (cmake/Web.cmake);
# listed here so that the include check covers them in every build.
snackbox_layer_table(sb_web FOLDERS platform/web ON sb_sdl sb_headless)

# Spoken prompts: the game runs silent without the speech library, with one log line.
find_path(FLITE_INCLUDE_DIR flite/flite.h)
find_library(FLITE_LIB flite)
find_library(FLITE_VOICE_LIB flite_cmu_us_slt)
find_library(FLITE_LANG_LIB flite_usenglish)
find_library(FLITE_LEX_LIB flite_cmulex)
if(FLITE_INCLUDE_DIR AND FLITE_LIB AND FLITE_VOICE_LIB AND FLITE_LANG_LIB AND FLITE_LEX_LIB)
  target_compile_definitions(sb_sdl PRIVATE SNACKBOX_HAVE_FLITE=1)
  target_link_libraries(sb_sdl PRIVATE ${FLITE_VOICE_LIB} ${FLITE_LANG_LIB} ${FLITE_LEX_LIB}
                        ${FLITE_LIB})
endif()

# The browser's clips of the other languages' lines are Ogg Vorbis (ClipVoice.cpp); the desktop
# decodes them too, for its tests, with Debian's copy of the same public-domain decoder.
find_path(STB_VORBIS_DIR stb_vorbis.h PATH_SUFFIXES stb)
if(STB_VORBIS_DIR)
  snackbox_stb_vorbis(sb_sdl ${STB_VORBIS_DIR})
endif()

# The other languages' voices come from the espeak-ng program at run time (EspeakVoice.cpp): the
# library is GPL-3.0-or-later and is never linked into the game.

# Everything of the program but its entry point, so that the tests can reach it too.
snackbox_layer(sb_app FOLDERS app FLAT ON sb_sdl sb_autoplay sb_tools
               EXCLUDE "/src/app/(validate_)?main\\.cpp$")

add_executable(snackbox src/app/main.cpp)
target_link_libraries(snackbox PRIVATE sb_app sb_version)

file(GLOB SDL_TEST_SOURCES CONFIGURE_DEPENDS tests/platform/sdl/*.cpp)
if(SDL_TEST_SOURCES)
  add_executable(snackbox_sdl_tests ${SDL_TEST_SOURCES})
  target_link_libraries(snackbox_sdl_tests PRIVATE sb_app GTest::gtest GTest::gtest_main)
  # The voice clips test renders its clips with the build's own script.
  target_compile_definitions(snackbox_sdl_tests PRIVATE SNACKBOX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(snackbox_sdl_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endif()

# The window path once under a virtual display: it must start, draw and quit cleanly.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME snackbox_window_smoke
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            $<TARGET_FILE:snackbox> --scene 90Showcase --frames 90 --ad-placeholder
            --settings ${CMAKE_CURRENT_BINARY_DIR}/smoke-settings.json)
  set(SMOKE_ENV "SDL_AUDIODRIVER=dummy")
  if(SNACKBOX_SANITIZE)
    # The display libraries (X11, D-Bus, GL drivers loaded and unloaded at run time) keep a few
    # allocations for the life of the process; memory errors are still fatal.
    list(APPEND SMOKE_ENV "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  endif()
  set_tests_properties(snackbox_window_smoke PROPERTIES ENVIRONMENT "${SMOKE_ENV}" TIMEOUT 120)
endif()

# Every automation script under tests/scripts/<group>/ must pass.
file(GLOB SNACKBOX_SCRIPTS CONFIGURE_DEPENDS tests/scripts/*/*.script)
foreach(script ${SNACKBOX_SCRIPTS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests/scripts ${script})
  string(REGEX REPLACE "[/.]" "_" name "${rel}")
  add_test(NAME script_${name}
    COMMAND snackbox --headless --script ${script}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(script_${name} PROPERTIES TIMEOUT 300)
endforeach()

# The level-solving bot plays every level and mini-game once; a generous frame bound (an hour of
# play at 60 frames a second) turns a hang into a failure with the bot's report.
add_test(NAME autoplay_every_level_once
  COMMAND snackbox --headless --autoplay --seed 7 --max-frames 216000
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(autoplay_every_level_once PROPERTIES TIMEOUT 600)

# And each mini-game scene that exists, from the menu to its end (half an hour of play at most).
file(GLOB SNACKBOX_SCENES CONFIGURE_DEPENDS assets/scenes/*.json)
foreach(minigame 05Puzzle 06CollectItems 07ObjectsCatching)
  if("${CMAKE_SOURCE_DIR}/assets/scenes/${minigame}.json" IN_LIST SNACKBOX_SCENES)
    add_test(NAME autoplay_minigame_${minigame}
      COMMAND snackbox --headless --autoplay --seed 7 --minigame ${minigame} --max-frames 108000
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(autoplay_minigame_${minigame} PROPERTIES TIMEOUT 600)
  endif()
endforeach()
