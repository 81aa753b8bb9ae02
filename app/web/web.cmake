# The browser build (`make web`): the same engine and game, compiled by emscripten against the
# libraries scripts/web/build-deps.sh built from Debian's sources (MIRUMOA_WEB_DEPS, its prefix),
# packed with the assets a native build rendered (MIRUMOA_WEB_ASSETS). Tests, benchmarks, tools
# and packaging are the native build's; this one makes the page and nothing else.

set(MIRUMOA_WEB_DEPS "" CACHE PATH "The prefix scripts/web/build-deps.sh printed")
set(MIRUMOA_WEB_ASSETS "" CACHE PATH "A native build's assets folder (build/assets)")
if(NOT IS_DIRECTORY "${MIRUMOA_WEB_DEPS}/lib")
  message(FATAL_ERROR "MIRUMOA_WEB_DEPS is not a prefix of scripts/web/build-deps.sh: '${MIRUMOA_WEB_DEPS}'")
endif()
if(NOT IS_DIRECTORY "${MIRUMOA_WEB_ASSETS}")
  message(FATAL_ERROR "MIRUMOA_WEB_ASSETS is not a built assets folder: '${MIRUMOA_WEB_ASSETS}'")
endif()

# Linked in this order: each library before the ones it needs.
set(web_libraries SDL2_ttf harfbuzz freetype SDL2_image webp SDL2_mixer vorbisfile vorbis ogg
  SDL2 sqlite3 lz4 vpx)
# By their files: emscripten reads -lSDL2, -logg and the like as asking for its own ports, which
# download their sources.
set(web_library_files)
foreach(lib ${web_libraries})
  if(NOT EXISTS "${MIRUMOA_WEB_DEPS}/lib/lib${lib}.a")
    message(FATAL_ERROR "${MIRUMOA_WEB_DEPS} has no lib${lib}.a: run scripts/web/build-deps.sh")
  endif()
  list(APPEND web_library_files "${MIRUMOA_WEB_DEPS}/lib/lib${lib}.a")
endforeach()

# The JSON library is headers only and the same on every platform: the Debian package the native
# build uses serves, seen through a folder of its own so that no other native header is in reach.
set(native_headers "${CMAKE_BINARY_DIR}/native-headers")
file(MAKE_DIRECTORY "${native_headers}")
file(CREATE_LINK /usr/include/nlohmann "${native_headers}/nlohmann" SYMBOLIC)

set(web_compile_options
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  # The toolchain's coroutines are the experimental ones, which it warns about using.
  -Wno-deprecated-experimental-coroutine
  # JavaScript inside EM_ASM names the arguments $0, $1, ...
  -Wno-dollar-in-identifier-extension
  # The native compiler has no such warning, so the code is not written to it.
  -Wno-unused-lambda-capture
  # The loader reports a malformed file by throwing; without this the throw aborts the page.
  # (The toolchain's libraries are built for JavaScript's exceptions, not WebAssembly's.)
  -fexceptions
  # A routine that ends hands over to the one awaiting it by a tail call (symmetric transfer),
  # which WebAssembly has since Chrome 112, Firefox 121 and Safari 18.2.
  -mtail-call)
if(MIRUMOA_WERROR)
  list(APPEND web_compile_options -Werror)
endif()

file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/core/*.cpp
  ${CMAKE_SOURCE_DIR}/content/*.cpp ${CMAKE_SOURCE_DIR}/garden/*.cpp ${CMAKE_SOURCE_DIR}/ui/*.cpp
  ${CMAKE_SOURCE_DIR}/screens/*.cpp ${CMAKE_SOURCE_DIR}/services/*.cpp
  ${CMAKE_SOURCE_DIR}/popups/*.cpp ${CMAKE_SOURCE_DIR}/shop/*.cpp
  ${CMAKE_SOURCE_DIR}/collection/*.cpp ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
list(FILTER web_sources EXCLUDE REGEX "_test\\.cpp$")
# The desktop's own: libraries opened on first use, fontconfig, the session bus and the user's
# service manager. The browser links its libraries, ships its faces and has its own reminders.
list(FILTER web_sources EXCLUDE REGEX
  "/engine/device/(deferred_libraries|notification_bus)\\.cpp$")
list(FILTER web_sources EXCLUDE REGEX "/engine/text/font_finder\\.cpp$")
# Until the line-breaking library's sources can be fetched (scripts/web/build-deps.sh).
list(FILTER web_sources EXCLUDE REGEX "/engine/text/line_breaks\\.cpp$")
list(APPEND web_sources ${CMAKE_SOURCE_DIR}/app/game.cpp ${CMAKE_SOURCE_DIR}/app/initializer.cpp)

add_executable(mirumoa ${web_sources})
set_target_properties(mirumoa PROPERTIES OUTPUT_NAME mirumoa SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_include_directories(mirumoa PRIVATE ${CMAKE_SOURCE_DIR})
# The toolchain's stand-ins for what its C++ library lacks (engine/web/std_compat.h).
target_include_directories(mirumoa SYSTEM BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/engine/web/include)
target_include_directories(mirumoa SYSTEM PRIVATE ${MIRUMOA_WEB_DEPS}/include ${MIRUMOA_WEB_DEPS}/include/SDL2 ${native_headers})
target_compile_options(mirumoa PRIVATE ${web_compile_options}
  "SHELL:-include ${CMAKE_SOURCE_DIR}/engine/web/std_compat.h")
target_compile_definitions(mirumoa PRIVATE MIRUMOA_WEB=1)

set(web_link_options
  -fexceptions
  -mtail-call
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s TOTAL_STACK=1048576"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['ccall','FS','UTF8ToString']"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_mirumoa_drive','_mirumoa_look','_malloc','_free']"
  "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:-s MIN_WEBGL_VERSION=2"
  -lidbfs.js
  "SHELL:--preload-file ${MIRUMOA_WEB_ASSETS}@/assets"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/pre.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/app/web/library.js")
target_link_options(mirumoa PRIVATE ${web_link_options})
target_link_libraries(mirumoa PRIVATE ${web_library_files})
# assets.list: what the packed folder holds, written by scripts/web/build-web.sh when it changes.
set_property(TARGET mirumoa APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/pre.js
  ${CMAKE_SOURCE_DIR}/app/web/library.js ${CMAKE_BINARY_DIR}/assets.list)

# The page around the module: copied beside it, the service worker stamped with the build so that
# an old script is never served with a new module.
configure_file(${CMAKE_SOURCE_DIR}/app/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/app/web/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest COPYONLY)

# The yardstick of the page's start (benchmarks/web_bench.py, `make bench-web`): one frame of
# SDL, built with the same toolchain, libraries and options.
add_executable(minimal_sdl_page EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/benchmarks/web/minimal_sdl_page.cpp)
set_target_properties(minimal_sdl_page PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_include_directories(minimal_sdl_page SYSTEM PRIVATE ${MIRUMOA_WEB_DEPS}/include/SDL2)
target_compile_options(minimal_sdl_page PRIVATE ${web_compile_options})
target_link_options(minimal_sdl_page PRIVATE -fexceptions -mtail-call "SHELL:-s MIN_WEBGL_VERSION=2"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/app/web/library.js")
target_link_libraries(minimal_sdl_page PRIVATE ${MIRUMOA_WEB_DEPS}/lib/libSDL2.a)
configure_file(${CMAKE_SOURCE_DIR}/benchmarks/web/minimal.html ${CMAKE_BINARY_DIR}/bench/index.html COPYONLY)
