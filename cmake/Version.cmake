# The program's version is the project's (project(... VERSION) in the top CMakeLists.txt): the
# program prints it, and the package, the software-centre data and the browser page take it from
# PROJECT_VERSION. The release date goes with it (the software-centre data and the package's
# changelog carry both): move them together.
set(SNACKBOX_RELEASE_DATE 2026-12-25)
configure_file(${CMAKE_SOURCE_DIR}/cmake/Version.cpp.in ${CMAKE_BINARY_DIR}/generated/Version.cpp
               @ONLY)
add_library(sb_version STATIC ${CMAKE_BINARY_DIR}/generated/Version.cpp)
target_include_directories(sb_version PUBLIC ${CMAKE_SOURCE_DIR}/src)
