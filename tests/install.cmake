cmake_minimum_required(VERSION 3.25)
# Installs BUILD into a fresh prefix (with a space in its path, as a home folder may have) the way
# `make install` does, then requires exactly the expected files, a desktop entry that validates
# and names the installed program, an installed game that finds its assets, and an uninstall that
# leaves no file of its own behind, nor a folder it made.
file(REMOVE_RECURSE ${WORK})
set(prefix "${WORK}/my prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --strip
  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the install failed:\n${errors}")
endif()

set(expected
  bin/mirumoa
  share/applications/mirumoa.desktop
  share/doc/mirumoa/changelog.gz
  share/doc/mirumoa/copyright
  share/icons/hicolor/scalable/apps/mirumoa.svg
  share/mirumoa/installed-files
  share/mirumoa/installed-folders)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/mirumoa.png)
endforeach()
file(GLOB_RECURSE assets RELATIVE ${BUILD}/assets ${BUILD}/assets/*.json ${BUILD}/assets/*.webp ${BUILD}/assets/*.pixels ${BUILD}/assets/*.png
  ${BUILD}/assets/*.wav ${BUILD}/assets/*.ogg ${BUILD}/assets/*.ivf)
list(FILTER assets EXCLUDE REGEX "^CMakeFiles/")
foreach(f ${assets})
  list(APPEND expected share/mirumoa/assets/${f})
endforeach()
file(GLOB_RECURSE installed RELATIVE ${prefix} LIST_DIRECTORIES false ${prefix}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  message(FATAL_ERROR "installed files differ\nunexpected: ${extra}\nmissing: ${missing}")
endif()

# The list the uninstall reads names every file but itself.
file(STRINGS ${prefix}/share/mirumoa/installed-files listed)
list(SORT listed)
set(others ${expected})
list(REMOVE_ITEM others share/mirumoa/installed-files share/mirumoa/installed-folders)
if(NOT listed STREQUAL others)
  message(FATAL_ERROR "the list of installed files is not what was installed")
endif()

set(entry ${prefix}/share/applications/mirumoa.desktop)
execute_process(COMMAND desktop-file-validate ${entry} OUTPUT_VARIABLE said ERROR_VARIABLE said
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "the desktop entry does not validate:\n${said}")
endif()
file(STRINGS ${entry} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${prefix}/bin/mirumoa\"")
  message(FATAL_ERROR "the desktop entry starts ${exec}, not the installed program")
endif()

# Started from its prefix, with nothing telling it where its assets are.
file(WRITE ${WORK}/script.txt "frames 3\nscene\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/data
                        XDG_CONFIG_HOME=${WORK}/config ${prefix}/bin/mirumoa
                        --script ${WORK}/script.txt
  OUTPUT_VARIABLE answers ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT answers STREQUAL "ok\nok TitleScene\n")
  message(FATAL_ERROR "the installed game did not start (${status}):\n${answers}\n${errors}")
endif()

# With the default prefix, ~/.local, the player's save lies in the same folder as the assets: the
# uninstall removes what it installed and keeps the save, and with it the folders that hold it;
# the others it made for the game's files go with them, as the prefix was new.
file(WRITE ${prefix}/share/mirumoa/save.db "progress")
execute_process(COMMAND bash ${SOURCE}/scripts/uninstall.sh ${prefix}
  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
file(GLOB_RECURSE left RELATIVE ${prefix} LIST_DIRECTORIES false ${prefix}/*)
if(NOT status EQUAL 0 OR NOT left STREQUAL "share/mirumoa/save.db")
  message(FATAL_ERROR "the uninstall left other files than the save (${status}): ${left}\n${errors}")
endif()
file(GLOB_RECURSE left RELATIVE ${prefix} LIST_DIRECTORIES true ${prefix}/*)
if(NOT left STREQUAL "share;share/mirumoa;share/mirumoa/save.db")
  message(FATAL_ERROR "the uninstall left folders it made: ${left}")
endif()
