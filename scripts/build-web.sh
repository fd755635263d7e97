#!/usr/bin/env bash
# Builds Snackbox for the browser into build/web/ (index.html, snackbox.js, snackbox.wasm and the
# assets with their fonts as a preloaded package). Installs what is missing from Debian's
# packages: the Emscripten compiler, and the sources of SDL2, SDL2_ttf, SDL2_mixer, SDL2_image,
# FreeType, libpng and zlib, which it builds once for WebAssembly into the user's cache folder
# (~/.cache/snackbox/web-deps, or $SNACKBOX_WEB_DEPS), shared by every checkout.
#
#   scripts/build-web.sh            build (deps only the first time)
#   scripts/build-web.sh --serve    build, then serve build/web/ on localhost
set -euo pipefail
cd "$(dirname "$0")/.."
TOP="$PWD"
SERVE=0
for a in "$@"; do
  case "$a" in
    --serve) SERVE=1 ;;
    *) echo "build-web.sh: unknown option $a" >&2; exit 2 ;;
  esac
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
scripts/install-packages.sh emscripten node-acorn dpkg-dev cmake python3 nlohmann-json3-dev fonttools \
  fonts-noto-color-emoji fonts-comic-neue

DEPS="${SNACKBOX_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/snackbox/web-deps}"
SRC="$DEPS/src"
PREFIX="$DEPS/prefix"
mkdir -p "$SRC" "$PREFIX/include" "$PREFIX/lib"

# The package's compiler cache is read-only and frozen; a writable copy lets it build its own
# system libraries once.
export EM_CACHE="$DEPS/emcache"
if [ ! -d "$EM_CACHE/sysroot" ]; then
  cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
fi
export EM_FROZEN_CACHE=0
# Emscripten's JavaScript optimiser runs under node and needs acorn.
NODE_PATH="$(dirname "$(dpkg -L node-acorn | grep -m1 -E '/(node_modules|nodejs)/acorn$')")"
export NODE_PATH

# Debian's sources of the libraries, fetched with apt once.
fetch_source() {  # package, folder glob
  if [ -z "$(find "$SRC" -maxdepth 1 -type d -name "$2")" ]; then
    if ! (cd "$SRC" && apt-get source -qq "$1" >/dev/null 2>&1); then
      echo "Adding Debian's source packages to apt (deb-src)" >&2
      codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$codename" "$codename" | $SUDO tee /etc/apt/sources.list.d/snackbox-src.sources >/dev/null
      $SUDO apt-get update -qq >&2
      (cd "$SRC" && apt-get source -qq "$1" >/dev/null 2>&1)
    fi
  fi
  find "$SRC" -maxdepth 1 -type d -name "$2" | head -n1
}

JOBS="$(nproc)"
CFLAGS_WEB="-O2 -fPIC"

build_zlib() {
  [ -f "$PREFIX/lib/libz.a" ] && return
  local d; d="$(fetch_source zlib 'zlib-*')"
  echo "Building zlib for the web"
  (cd "$d" && emcc $CFLAGS_WEB -DHAVE_UNISTD_H -c adler32.c crc32.c deflate.c infback.c inffast.c inflate.c \
    inftrees.c trees.c zutil.c compress.c uncompr.c &&
    emar rcs "$PREFIX/lib/libz.a" ./*.o && rm -f ./*.o && cp zlib.h zconf.h "$PREFIX/include/")
}

build_png() {
  [ -f "$PREFIX/lib/libpng.a" ] && return
  local d; d="$(fetch_source libpng1.6 'libpng1.6-*')"
  echo "Building libpng for the web"
  cp "$d/scripts/pnglibconf.h.prebuilt" "$d/pnglibconf.h"
  (cd "$d" && emcc $CFLAGS_WEB -I"$PREFIX/include" -DPNG_ARM_NEON_OPT=0 -c png.c pngerror.c \
    pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c \
    pngwio.c pngwrite.c pngwtran.c pngwutil.c &&
    emar rcs "$PREFIX/lib/libpng.a" ./*.o && rm -f ./*.o &&
    cp png.h pngconf.h pnglibconf.h "$PREFIX/include/")
}

build_freetype() {
  [ -f "$PREFIX/lib/libfreetype.a" ] && return
  local d; d="$(fetch_source freetype 'freetype-*')"
  echo "Building FreeType for the web"
  emcmake cmake -S "$d" -B "$DEPS/build-freetype" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DPNG_LIBRARY="$PREFIX/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$PREFIX/include" \
    -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" >/dev/null
  cmake --build "$DEPS/build-freetype" -j "$JOBS" >/dev/null
  cmake --install "$DEPS/build-freetype" >/dev/null
}

build_sdl() {
  [ -f "$PREFIX/lib/libSDL2.a" ] && return
  local d; d="$(fetch_source libsdl2 'libsdl2-2*')"
  echo "Building SDL2 for the web"
  emcmake cmake -S "$d" -B "$DEPS/build-sdl" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null
  cmake --build "$DEPS/build-sdl" -j "$JOBS" >/dev/null
  cmake --install "$DEPS/build-sdl" >/dev/null
}

# SDL2_ttf's and SDL2_mixer's own builds do not find a static SDL2; each is a handful of C files.
build_ttf() {
  [ -f "$PREFIX/lib/libSDL2_ttf.a" ] && return
  local d; d="$(fetch_source libsdl2-ttf 'libsdl2-ttf-*')"
  echo "Building SDL2_ttf for the web"
  (cd "$d" && emcc $CFLAGS_WEB -I"$PREFIX/include" -I"$PREFIX/include/SDL2" \
    -I"$PREFIX/include/freetype2" -c SDL_ttf.c -o SDL_ttf.o &&
    emar rcs "$PREFIX/lib/libSDL2_ttf.a" SDL_ttf.o && rm -f SDL_ttf.o &&
    cp SDL_ttf.h "$PREFIX/include/SDL2/")
}

build_mixer() {
  [ -f "$PREFIX/lib/libSDL2_mixer.a" ] && return
  local d; d="$(fetch_source libsdl2-mixer 'libsdl2-mixer-*')"
  echo "Building SDL2_mixer for the web (WAV only: the game synthesises its sounds)"
  (cd "$d/src" && emcc $CFLAGS_WEB -I"$PREFIX/include/SDL2" -I../include -I. -Icodecs \
    -DMUSIC_WAV -c mixer.c music.c effect_position.c effect_stereoreverse.c effects_internal.c \
    utils.c codecs/load_aiff.c codecs/load_voc.c codecs/music_wav.c codecs/mp3utils.c &&
    emar rcs "$PREFIX/lib/libSDL2_mixer.a" ./*.o && rm -f ./*.o &&
    cp ../include/SDL_mixer.h "$PREFIX/include/SDL2/")
}

# SDL2_image only writes the PNG screenshots; every other format is left out.
build_image() {
  [ -f "$PREFIX/lib/libSDL2_image.a" ] && return
  local d; d="$(fetch_source libsdl2-image 'libsdl2-image-*')"
  echo "Building SDL2_image for the web (PNG only)"
  (cd "$d" && emcc $CFLAGS_WEB -I"$PREFIX/include" -I"$PREFIX/include/SDL2" -DLOAD_PNG -DSAVE_PNG \
    -c $(ls IMG*.c | grep -v IMG_WIC) &&
    emar rcs "$PREFIX/lib/libSDL2_image.a" ./*.o && rm -f ./*.o &&
    cp SDL_image.h "$PREFIX/include/SDL2/")
}

build_zlib
build_png
build_freetype
build_sdl
build_ttf
build_mixer
build_image
# JSON for Modern C++ is header-only: the system's copy serves.
[ -d "$PREFIX/include/nlohmann" ] || cp -r /usr/include/nlohmann "$PREFIX/include/"

# The emoji font is most of the download: only the characters the game shows are kept.
mkdir -p build/web-build/fonts
EMOJI="build/web-build/fonts/NotoColorEmoji.ttf"
if [ ! -f "$EMOJI" ] || [ -n "$(find assets src -newer "$EMOJI" -name '*.json' -o -newer "$EMOJI" -name '*.cpp' | head -n1)" ]; then
  scripts/subset-emoji.py /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf "$EMOJI" "$TOP"
fi

# The game, with the same sources and scenes as the desktop.
emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release -DSNACKBOX_WEB=ON \
  -DSNACKBOX_WEB_PREFIX="$PREFIX" -DSNACKBOX_WEB_OUT="$TOP/build/web" \
  -DSNACKBOX_WEB_EMOJI_FONT="$TOP/$EMOJI" >/dev/null
cmake --build build/web-build -j "$JOBS" --target snackbox_web
echo "Built: build/web/ ($(du -sh build/web | cut -f1))"

if [ "$SERVE" = 1 ]; then exec scripts/serve-web.sh; fi
