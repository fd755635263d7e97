# Batched compilation: each target's files compile a few at a time as one translation unit, so
# that the JSON library's, the containers' and the field codecs' templates that every file uses
# are instantiated and optimised once per batch instead of once per file. Nearly all of a clean
# build's time goes there, not into parsing (the precompiled headers took that).
#
# A batch shares one scope: a name in one file's anonymous namespace is seen by the files after
# it. Files whose private names meet a neighbour's compile alone (below) until the names differ.
option(SNACKBOX_UNITY "Compile each target's files in batches" ON)
set(SNACKBOX_UNITY_BATCH 8 CACHE STRING "Files per batch when SNACKBOX_UNITY is on")

set(SNACKBOX_UNITY_ALONE
    # A helper or a constant of the same name as in a neighbouring file.
    src/core/NextMove.cpp
    src/effects/TweenController.cpp
    bench/JigsawBench.cpp
    tests/core/LeavingTest.cpp
    tests/core/PanelTweensTest.cpp
    tests/minigames/FindObjectsTest.cpp
    # A member of a class declared in a header has a type of this file's anonymous namespace,
    # which only the file compiled on its own may do.
    src/app/WindowRun.cpp)

function(snackbox_unity)
  if(NOT SNACKBOX_UNITY)
    return()
  endif()
  list(TRANSFORM SNACKBOX_UNITY_ALONE PREPEND ${CMAKE_SOURCE_DIR}/)
  set_source_files_properties(${SNACKBOX_UNITY_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" AND NOT t MATCHES "^sb_pch")
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON
                                            UNITY_BUILD_BATCH_SIZE ${SNACKBOX_UNITY_BATCH})
    endif()
  endforeach()
endfunction()

# The test programs' own files, optimised for debugging: their code runs once per case, the game
# they call keeps the build type's optimisation, and -O2 spent a third of their compile time.
# The precompiled header they share is built the same way, so that it still fits them.
function(snackbox_debuggable_tests)
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    _snackbox_links_to(${t} GTest::gtest on_gtest)
    if(on_gtest)
      target_compile_options(${t} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
    endif()
  endforeach()
endfunction()
