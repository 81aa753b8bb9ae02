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
# The shared folders (bin, share, the menu's, the icon theme's, the prefix itself) that were not
# there before this install, deepest first; an install over an existing one keeps the first
# record, since those folders were made by the first.
set(folders "${prefix}${MIRUMOA_DATADIR}/mirumoa/installed-folders")
if(NOT EXISTS "${folders}")
  list(JOIN MIRUMOA_FOLDERS_MADE "\n" made)
  if(made)
    string(APPEND made "\n")
  endif()
  file(WRITE "${folders}" "${made}")
endif()
