# Fuzz targets (tests/fuzz/*Fuzz.cpp). Every build replays each target over its corpus as an
# ordinary test, so that an input once found to crash stays fixed. With SNACKBOX_FUZZ (clang
# only) each target is also built as a libFuzzer program, fuzz_<name>; scripts/fuzz.sh runs them.
set(FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)
# name, source, corpus folders
set(FUZZ_TARGETS scene settings script_parse script_run)
set(FUZZ_SOURCE_scene SceneFuzz.cpp)
set(FUZZ_SOURCE_settings SettingsFuzz.cpp)
set(FUZZ_SOURCE_script_parse ScriptParseFuzz.cpp)
set(FUZZ_SOURCE_script_run ScriptRunFuzz.cpp)
set(FUZZ_CORPUS_scene ${FUZZ_DIR}/corpus/scene ${CMAKE_SOURCE_DIR}/assets/scenes
    ${CMAKE_SOURCE_DIR}/assets/prefabs)
set(FUZZ_CORPUS_settings ${FUZZ_DIR}/corpus/settings)
set(FUZZ_CORPUS_script_parse ${FUZZ_DIR}/corpus/script ${CMAKE_SOURCE_DIR}/tests/scripts)
set(FUZZ_CORPUS_script_run ${FUZZ_DIR}/corpus/script ${CMAKE_SOURCE_DIR}/tests/scripts)

foreach(name ${FUZZ_TARGETS})
  add_executable(fuzz_replay_${name} ${FUZZ_DIR}/${FUZZ_SOURCE_${name}} ${FUZZ_DIR}/FuzzReplay.cpp)
  target_link_libraries(fuzz_replay_${name} PRIVATE sb_game sb_headless sb_tools)
  add_test(NAME fuzz_replay_${name} COMMAND fuzz_replay_${name} ${FUZZ_CORPUS_${name}})
  if(SNACKBOX_FUZZ)
    add_executable(fuzz_${name} ${FUZZ_DIR}/${FUZZ_SOURCE_${name}})
    target_link_libraries(fuzz_${name} PRIVATE sb_game sb_headless sb_tools)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  endif()
endforeach()
