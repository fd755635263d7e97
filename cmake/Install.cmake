# The install layout: `cmake --install` puts the program in bin/ and its scenes and prefabs in
# share/snackbox/, where the program looks first (from its own folder, so any prefix works), and
# the menu entry, icons, software-centre data, man page and copyright file where the desktop,
# `man` and the package tools look for them. Icons, screenshots and the man page are made at
# build time from the game itself.
if(NOT TARGET snackbox OR SNACKBOX_SANITIZE OR SNACKBOX_FUZZ)
  return()
endif()

set(SNACKBOX_APP_ID com.snackbox.game)
# The one place that names the game's own licence (in SPDX form) for the software-centre data;
# the copyright file says the same in words.
set(SNACKBOX_LICENSE_SPDX "LicenseRef-proprietary")
set(SNACKBOX_SCREENSHOT_URL "" CACHE STRING
    "Web folder where the build's screenshots are published; the software-centre data names them only when it is set")
# Debian keeps games in /usr/games (the package builds with "games"); the data stays in
# share/snackbox, which the program finds from its folder's parent either way.
set(SNACKBOX_INSTALL_BINDIR bin CACHE STRING "Where below the prefix the program goes")
set(SNACKBOX_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(GEN ${CMAKE_BINARY_DIR}/install-data)
set(SHOTS main-menu.png lunch-box.png)

add_test(NAME version_is_the_projects COMMAND snackbox --version)
set_tests_properties(version_is_the_projects PROPERTIES
  PASS_REGULAR_EXPRESSION "^snackbox ${PROJECT_VERSION}\n$")

# Icons from the splash's art.
add_executable(snackbox-icon src/tools/icon_main.cpp)
target_link_libraries(snackbox-icon PRIVATE sb_sdl)
set(ICON_FILES)
foreach(size ${SNACKBOX_ICON_SIZES})
  list(APPEND ICON_FILES ${GEN}/icons/${size}x${size}/apps/snackbox.png)
endforeach()
add_custom_command(OUTPUT ${ICON_FILES}
  COMMAND snackbox-icon ${GEN}/icons ${SNACKBOX_ICON_SIZES}
  DEPENDS snackbox-icon
  COMMENT "Drawing the icons")

# Screenshots, played by the driver through the game's own scenes.
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json)
set(SHOT_FILES)
foreach(shot ${SHOTS})
  list(APPEND SHOT_FILES ${GEN}/screenshots/${shot})
endforeach()
file(MAKE_DIRECTORY ${GEN}/screenshots)
add_custom_command(OUTPUT ${SHOT_FILES}
  COMMAND snackbox --headless --no-ads --script ${CMAKE_SOURCE_DIR}/packaging/screenshots.script
          --assets ${CMAKE_SOURCE_DIR}/assets
  WORKING_DIRECTORY ${GEN}/screenshots
  DEPENDS snackbox ${CMAKE_SOURCE_DIR}/packaging/screenshots.script ${ASSET_FILES}
  COMMENT "Taking the screenshots")

# The software-centre data: the screenshots are named only once there is somewhere to see them.
set(SNACKBOX_METAINFO_SCREENSHOTS "")
if(SNACKBOX_SCREENSHOT_URL)
  set(SNACKBOX_METAINFO_SCREENSHOTS "  <screenshots>\n")
  set(captions "The main menu" "Packing a lunch box")
  foreach(shot caption IN ZIP_LISTS SHOTS captions)
    set(kind "")
    if(shot STREQUAL "lunch-box.png")
      set(kind " type=\"default\"")
    endif()
    string(APPEND SNACKBOX_METAINFO_SCREENSHOTS
      "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
      "      <image>${SNACKBOX_SCREENSHOT_URL}/${shot}</image>\n    </screenshot>\n")
  endforeach()
  string(APPEND SNACKBOX_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()
configure_file(packaging/${SNACKBOX_APP_ID}.metainfo.xml.in
               ${GEN}/${SNACKBOX_APP_ID}.metainfo.xml @ONLY)

# The man page, from the program's own --help and --version.
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
set(MAN_FILES)
if(HELP2MAN AND GZIP)
  set(MAN_FILES ${GEN}/snackbox.6.gz)
  add_custom_command(OUTPUT ${GEN}/snackbox.6.gz
    COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=6
            "--name=touch-screen game for young children"
            --include=${CMAKE_SOURCE_DIR}/packaging/snackbox.h2m
            --output=${GEN}/snackbox.6 $<TARGET_FILE:snackbox>
    COMMAND ${GZIP} -9nf ${GEN}/snackbox.6
    DEPENDS snackbox ${CMAKE_SOURCE_DIR}/packaging/snackbox.h2m
    COMMENT "Writing the man page")
else()
  message(STATUS "help2man not found: the install has no man page")
endif()

# The Debian package's control data (scripts/package-deb.sh), dated with the release.
execute_process(COMMAND date -u -R -d "${SNACKBOX_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE SNACKBOX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(packaging/debian/changelog.in ${GEN}/debian/changelog @ONLY)
configure_file(packaging/debian/control ${GEN}/debian/control COPYONLY)

add_custom_target(snackbox_install_data ALL DEPENDS ${ICON_FILES} ${SHOT_FILES} ${MAN_FILES})

install(TARGETS snackbox RUNTIME DESTINATION ${SNACKBOX_INSTALL_BINDIR})
# AppSupport.h's kInstalledAssetDir: the program looks here, from bin/.
install(DIRECTORY assets/ DESTINATION share/snackbox)
install(DIRECTORY ${GEN}/screenshots/ DESTINATION share/snackbox/screenshots)
install(FILES packaging/${SNACKBOX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${GEN}/${SNACKBOX_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${GEN}/icons/ DESTINATION share/icons/hicolor)
install(FILES packaging/copyright DESTINATION share/doc/snackbox)
if(MAN_FILES)
  install(FILES ${MAN_FILES} DESTINATION share/man/man6)
endif()
