# Install step, last of all: keeps the list of what this install put in the prefix, relative to
# it, inside the game's own share folder, so `make uninstall PREFIX=...` removes exactly that,
# whichever build or user made it. Packages leave it out: the package manager keeps its own.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/")
set(list "${prefix}${MIRUMOA_DATADIR}/mirumoa/installed-files")
set(lines "")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  string(FIND "${file}" "${prefix}" at)
  if(at EQUAL 0)
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${file}" ${length} -1 file)
    string(APPEND lines "${file}\n")
  endif()
endforeach()
message(STATUS "Installing: ${list}")
file(WRITE "${list}" "${lines}")
