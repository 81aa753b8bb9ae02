# Install step: writes the desktop entry with the program's installed path, which only the
# install knows (`cmake --install --prefix` chooses it after the build). Menus start the game
# from that path, so it works whether or not the prefix's bin folder is on the PATH.
set(program "${CMAKE_INSTALL_PREFIX}/${MIRUMOA_BINDIR}/mirumoa")
if(program MATCHES "[\"`$\\\\]")
  message(FATAL_ERROR "the install prefix cannot hold \", `, $ or \\: ${CMAKE_INSTALL_PREFIX}")
endif()
# The desktop's rules: a path with spaces or other reserved characters is quoted.
if(program MATCHES "[ \t'<>~|&;*?#()]")
  set(program "\"${program}\"")
endif()
file(READ "${MIRUMOA_DESKTOP_TEMPLATE}" entry)
string(REPLACE "@EXEC@" "${program}" entry "${entry}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${MIRUMOA_DATADIR}/applications/mirumoa.desktop")
message(STATUS "Installing: ${target}")
get_filename_component(folder "${target}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
