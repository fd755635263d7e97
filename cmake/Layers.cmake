# Layers of the program. Each layer is a library of folders below src/ whose include root holds
# links to those folders only: a layer reaches a lower layer's headers by linking it, and a
# higher layer's not at all, so an include that runs upward does not compile. The include check
# (scripts/check-layers.py) reads the same table to catch it in headers no lower layer compiles.

# Gives `target` an include root of its own that holds links to the named folders of src/.
function(snackbox_include_root target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder ${ARGN})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Records what a layer may include (its folders and everything its lower layers may) for the
# include check.
function(snackbox_layer_table target)
  cmake_parse_arguments(PARSE_ARGV 1 L "FLAT" "" "FOLDERS;ON")
  set(visible ${L_FOLDERS})
  foreach(dep ${L_ON})
    get_property(v GLOBAL PROPERTY SNACKBOX_SEES_${dep})
    list(APPEND visible ${v})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY SNACKBOX_SEES_${target} ${visible})
  string(REPLACE ";" " " folders "${L_FOLDERS}")
  string(REPLACE ";" " " visible "${visible}")
  set(flat "")
  if(L_FLAT)
    set(flat " flat")
  endif()
  set_property(GLOBAL APPEND PROPERTY SNACKBOX_LAYER_LINES "${target}${flat}: ${folders}: ${visible}")
endfunction()

# snackbox_layer(<target> FOLDERS <folder>... [ON <lower layer or library>...] [FLAT]
#                [SOURCES <extra source>...] [EXCLUDE <regex>])
# FLAT takes the folders' own files only, not their subfolders' (another layer's).
function(snackbox_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 L "FLAT" "EXCLUDE" "FOLDERS;ON;SOURCES")
  set(sources ${L_SOURCES})
  foreach(folder ${L_FOLDERS})
    if(L_FLAT)
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  add_library(${target} STATIC ${sources})
  snackbox_include_root(${target} ${L_FOLDERS})
  target_link_libraries(${target} PUBLIC ${L_ON})
  set(flat "")
  if(L_FLAT)
    set(flat FLAT)
  endif()
  snackbox_layer_table(${target} FOLDERS ${L_FOLDERS} ON ${L_ON} ${flat})
endfunction()

# Writes the table for the include check; call once every layer is declared.
function(snackbox_write_layer_table file)
  get_property(lines GLOBAL PROPERTY SNACKBOX_LAYER_LINES)
  string(REPLACE ";" "\n" text "${lines}")
  file(WRITE ${file} "${text}\n")
endfunction()
