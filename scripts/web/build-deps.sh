#!/usr/bin/env bash
# Builds the C libraries the browser build links, from Debian's source packages, with Debian's
# emscripten, into a cache outside the work tree (static libraries, headers, pkg-config files).
#
# Emscripten's own ports download their sources while building, which this project never does:
# every source here comes from the Debian archive through `apt-get source`, fetched with private
# apt folders under the cache (the machine's apt configuration is left alone). The prefix is keyed
# by the compiler's version, each source package's version and the recipes' revision below, so a
# second run finds it and does nothing; a change to any of them builds a new prefix beside the old
# one. A run that stops half way (an error, ^C) goes on from the last library it finished.
#
#   scripts/web/build-deps.sh            builds what is missing, prints the prefix on stdout
#   MIRUMOA_WEB_CACHE=DIR                the cache (default ~/.cache/mirumoa-web)
#   JOBS=N                               parallel compile jobs (default 4)
#
# Everything it says goes to stderr; stdout is only the prefix, for the Makefile.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache=${MIRUMOA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mirumoa-web}
jobs=${JOBS:-4}
# Emscripten's tools are Node programs; Debian's packages put their modules here, and a Node that
# is not Debian's does not look there by itself.
export NODE_PATH=/usr/share/nodejs

say() { echo "web deps: $*" >&2; }
# A command that fails where nothing else says so still says where the build stopped.
trap 'say "stopped: line $LINENO: $BASH_COMMAND"' ERR

# Raised by hand whenever a recipe below changes what it builds.
recipes=2

# Source package names as the Debian archive calls them. libunibreak is not among them yet: the
# archive this machine reaches lists its source but does not hold its files, so the browser build
# breaks lines with engine/web/web_line_breaks.cpp until it does.
packages=(libsdl2 libogg libvorbis libwebp freetype harfbuzz libsdl2-ttf libsdl2-image
  libsdl2-mixer sqlite3 lz4 libvpx)

bash "$here/install-tools.sh" >&2

apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "Debug::NoDropPrivs=true" -o "APT::Sandbox::User=root")
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$cache/src"
if [ ! -f "$apt_dir/sources.list" ]; then
  cat >"$apt_dir/sources.list" <<'LIST'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
LIST
fi
# The source lists are read once a day at most: the versions, and so the key, stay put between
# runs of the same day, and a run without network uses the lists it has.
if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 2>/dev/null)" ]; then
  say "reading Debian's source lists"
  apt-get "${apt_opts[@]}" update >&2 || say "could not refresh the source lists; using the ones kept"
fi

declare -A version
for p in "${packages[@]}"; do
  version[$p]=$(apt-cache "${apt_opts[@]}" showsrc "$p" 2>/dev/null |
    awk '/^Version:/ {print $2}' | sort -V | tail -n 1)
  [ -n "${version[$p]}" ] || { say "no source package $p in the lists"; exit 1; }
done

# sed, not head: head stops reading after the first line, and emcc, writing the rest into a
# closed pipe, fails the whole pipeline now and then (pipefail), which ended this script silently.
emcc_version=$(emcc --version 2>/dev/null | sed -n 1p)
key=$( {
  echo "$emcc_version"
  for p in "${packages[@]}"; do echo "$p=${version[$p]}"; done
  echo "recipes=$recipes"
} | sha256sum | cut -c1-16)
prefix=$cache/$key

if [ -f "$prefix/.complete" ]; then
  say "reusing $prefix"
  echo "$prefix"
  exit 0
fi

say "building into $prefix (${#packages[@]} libraries, -j $jobs); kept for later builds"
out=$prefix.partial
mkdir -p "$out"/{include,lib/pkgconfig}
work=$cache/work-$key
mkdir -p "$work"

# Every source is fetched first, one after the other (apt takes a lock), and only once.
for p in "${packages[@]}"; do
  if [ ! -f "$cache/src/${p}_${version[$p]#*:}.dsc" ]; then
    say "fetching the source of $p ${version[$p]}"
    (cd "$cache/src" && apt-get "${apt_opts[@]}" source --download-only "$p=${version[$p]}" >&2)
  fi
done

# Unpacks one source package and prints its folder.
unpack() {
  local p=$1 v=${version[$1]} dsc
  dsc=$cache/src/${p}_${v#*:}.dsc
  local dir=$work/$p
  rm -rf "$dir"
  dpkg-source --no-check --no-copy -x "$dsc" "$dir" >/dev/null
  echo "$dir"
}

# True when the step NAME finished in an earlier run into this prefix.
done_before() {
  if [ -f "$out/.done-$1" ]; then
    say "$1: built before"
    return 0
  fi
  return 1
}
finished() { touch "$out/.done-$1"; }

cflags="-O2"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out"
  -DCMAKE_PREFIX_PATH="$out" -DCMAKE_FIND_ROOT_PATH="$out" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

# cmake_build NAME SOURCE_PACKAGE CMAKE_OPTIONS...
cmake_build() {
  local name=$1 package=$2
  shift 2
  done_before "$name" && return 0
  local b=$work/build-$name start=$SECONDS
  rm -rf "$b"
  local src
  src=$(unpack "$package")
  say "$name: configuring"
  emcmake cmake -S "$src" -B "$b" "${cmake_common[@]}" "$@" >"$work/$name.log" 2>&1 ||
    { tail -n 30 "$work/$name.log" >&2; exit 1; }
  say "$name: building"
  cmake --build "$b" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -n 30 "$work/$name.log" >&2; exit 1; }
  cmake --install "$b" >>"$work/$name.log" 2>&1 || { tail -n 30 "$work/$name.log" >&2; exit 1; }
  say "$name: done in $((SECONDS - start)) s"
  finished "$name"
}

export PKG_CONFIG_LIBDIR=$out/lib/pkgconfig
export PKG_CONFIG_PATH=

total_start=$SECONDS

# Writes a pkg-config file for a library built without its own build system.
write_pc() {
  local name=$1 description=$2 version=$3 lib=$4
  cat >"$out/lib/pkgconfig/$name.pc" <<PC
prefix=$out
Name: $name
Description: $description
Version: $version
Libs: -L\${prefix}/lib -l$lib
Cflags: -I\${prefix}/include
PC
}

# SQLite's Debian source is its full tree: its own configure (run natively, with tclsh) writes the
# one-file amalgamation, which is then compiled for the browser. One thread, no extensions.
build_sqlite3() {
  done_before sqlite3 && return 0
  local start=$SECONDS src b=$work/build-sqlite3 log=$work/sqlite3.log
  src=$(unpack sqlite3)
  rm -rf "$b" && mkdir -p "$b"
  say "sqlite3: writing the amalgamation"
  (cd "$b" && "$src/configure" --disable-tcl && make sqlite3.c) >"$log" 2>&1 ||
    { tail -n 30 "$log" >&2; return 1; }
  say "sqlite3: building"
  (cd "$b" && emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -c sqlite3.c -o sqlite3.o &&
    emar rcs "$out/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$out/include/") \
    >>"$log" 2>&1 || { tail -n 30 "$log" >&2; return 1; }
  write_pc sqlite3 "SQL database engine" "${version[sqlite3]%%-*}" sqlite3
  say "sqlite3: done in $((SECONDS - start)) s"
  finished sqlite3
}

# lz4's library is four C files; its make files would also build the command-line tool.
build_lz4() {
  done_before lz4 && return 0
  local start=$SECONDS src b=$work/build-lz4 log=$work/lz4.log f
  src=$(unpack lz4)
  rm -rf "$b" && mkdir -p "$b"
  say "lz4: building"
  (cd "$b" && for f in lz4 lz4hc lz4frame xxhash; do emcc -O2 -c "$src/lib/$f.c" -o "$f.o" || exit 1; done &&
    emar rcs "$out/lib/liblz4.a" ./*.o &&
    cp "$src/lib/lz4.h" "$src/lib/lz4hc.h" "$src/lib/lz4frame.h" "$out/include/") >"$log" 2>&1 ||
    { tail -n 30 "$log" >&2; return 1; }
  write_pc liblz4 "lossless compression library" "${version[lz4]%%-*}" lz4
  say "lz4: done in $((SECONDS - start)) s"
  finished lz4
}

# libvpx: only the decoders (the clips are VP8 or VP9), plain C, no threads.
build_vpx() {
  done_before libvpx && return 0
  local start=$SECONDS src b=$work/build-vpx log=$work/vpx.log
  src=$(unpack libvpx)
  rm -rf "$b" && mkdir -p "$b"
  say "libvpx: configuring and building"
  (cd "$b" && emconfigure "$src/configure" --target=generic-gnu --prefix="$out" \
    --disable-examples --disable-tools --disable-docs --disable-unit-tests --disable-vp9-encoder \
    --disable-vp8-encoder --enable-static --disable-shared --disable-multithread \
    --disable-runtime-cpu-detect --disable-install-bins --disable-install-srcs &&
    emmake make -j "$jobs" && emmake make install && emranlib "$out/lib/libvpx.a") >"$log" 2>&1 ||
    { tail -n 30 "$log" >&2; return 1; }
  say "libvpx: done in $((SECONDS - start)) s"
  finished libvpx
}

# Libraries that need none of the others are built side by side, each with a share of the jobs;
# the SDL libraries that need them come after.
jobs_all=$jobs
jobs=$(((jobs_all + 1) / 2))
pids=()
(cmake_build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF) &
pids+=($!)
(
  # CMake reads a type's size out of a test program, which emscripten writes as JavaScript with
  # the numbers elsewhere: the sizes of wasm32 are given instead.
  sizes=()
  for t in INT16:2 UINT16:2 U_INT16:2 SHORT:2 INT32:4 UINT32:4 U_INT32:4 INT:4 LONG:4 INT64:8 \
    LONG_LONG:8; do
    sizes+=("-D${t%:*}_SIZE=${t#*:}" "-DHAVE_${t%:*}_SIZE=TRUE")
  done
  cmake_build ogg libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
  cmake_build vorbis libvorbis -DBUILD_TESTING=OFF
  cmake_build webp libwebp -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
    -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
    -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
    -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF -DWEBP_ENABLE_SIMD=OFF
) &
pids+=($!)
(
  # FreeType without HarfBuzz first (HarfBuzz's FreeType helpers need it): SDL_ttf shapes with
  # HarfBuzz and rasterises with FreeType.
  cmake_build freetype freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON
  cmake_build harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_UTILS=OFF \
    -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
) &
pids+=($!)
(build_sqlite3 && build_lz4 && build_vpx) &
pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" = 0 ] || { say "a library failed to build; the logs are in $work"; exit 1; }
jobs=$jobs_all

cmake_build sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
# Pictures: WebP through libwebp, PNG (the driver's screenshots, the packed title) through the
# decoder and writer SDL_image carries in its own sources.
cmake_build sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_WEBP=ON \
  -DSDL2IMAGE_WEBP_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF
# Sound: WAV effects and Ogg Vorbis music through libvorbisfile; nothing else is played.
cmake_build sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF

# The pkg-config and CMake files name the folder they were built in; the prefix moves into place
# last, so a prefix without .complete is never used.
grep -rl "$out" "$out/lib/pkgconfig" "$out/lib/cmake" 2>/dev/null | xargs -r sed -i "s|$out|$prefix|g"
rm -f "$out"/.done-*
rm -rf "$prefix"
mv "$out" "$prefix"
touch "$prefix/.complete"
rm -rf "$work"
say "built in $((SECONDS - total_start)) s: $prefix"
echo "$prefix"
