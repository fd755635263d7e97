#!/usr/bin/env bash
# Builds Snackbox for the browser into build/web/ (index.html, snackbox.js, snackbox.wasm and the
# assets with their fonts as a preloaded package). Installs what is missing from Debian's
# packages: the Emscripten compiler, and the sources of SDL2, SDL2_ttf, SDL2_mixer, SDL2_image,
# FreeType, HarfBuzz, libpng, zlib and Flite, which it builds once for WebAssembly into the
# user's cache folder (~/.cache/snackbox/web-deps, or $SNACKBOX_WEB_DEPS), shared by every
# checkout. JOBS sets how many compilers run at once (all cores by default).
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
  python3-pil fonts-noto-color-emoji fonts-comic-neue espeak-ng vorbis-tools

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
      (cd "$SRC" && apt-get source -qq "$1" >/dev/null 2>&1) || true
    fi
  fi
  # A mirror may lack a package's Debian patches while it has the upstream tarball: unpack that.
  if [ -z "$(find "$SRC" -maxdepth 1 -type d -name "$2")" ]; then
    local orig; orig="$(find "$SRC" -maxdepth 1 -name "$1_*.orig.tar.*" | head -n1)"
    [ -n "$orig" ] && tar -xf "$orig" -C "$SRC"
  fi
  find "$SRC" -maxdepth 1 -type d -name "$2" | head -n1
}

JOBS="${JOBS:-$(nproc)}"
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

# Text shaping, as the desktop's SDL2_ttf has it: keycaps (1️⃣) and emoji written with a
# presentation selector (▶️) are sequences that only shaping turns into one glyph. The library's
# single-file build needs nothing but FreeType.
build_harfbuzz() {
  [ -f "$PREFIX/lib/libharfbuzz.a" ] && return
  local d; d="$(fetch_source harfbuzz 'harfbuzz-*')"
  echo "Building HarfBuzz for the web"
  (cd "$d/src" && em++ $CFLAGS_WEB -std=c++17 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT \
    -I"$PREFIX/include/freetype2" -c harfbuzz.cc -o harfbuzz.o &&
    emar rcs "$PREFIX/lib/libharfbuzz.a" harfbuzz.o && rm -f harfbuzz.o &&
    mkdir -p "$PREFIX/include/harfbuzz" && cp hb.h hb-*.h "$PREFIX/include/harfbuzz/")
}

# SDL2_ttf's and SDL2_mixer's own builds do not find a static SDL2; each is a handful of C files.
# A library built before HarfBuzz was is built again with it.
build_ttf() {
  [ "$PREFIX/lib/libSDL2_ttf.a" -nt "$PREFIX/lib/libharfbuzz.a" ] && return
  local d; d="$(fetch_source libsdl2-ttf 'libsdl2-ttf-*')"
  echo "Building SDL2_ttf for the web (with HarfBuzz)"
  (cd "$d" && emcc $CFLAGS_WEB -I"$PREFIX/include" -I"$PREFIX/include/SDL2" \
    -I"$PREFIX/include/freetype2" -I"$PREFIX/include/harfbuzz" -DTTF_USE_HARFBUZZ=1 \
    -c SDL_ttf.c -o SDL_ttf.o &&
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

# Flite speaks the game's lines, as on the desktop: the library, the US English language and
# lexicon, and the voice the game uses. No sound output of its own: the game plays the samples.
build_flite() {
  [ -f "$PREFIX/lib/libflite_cmu_us_slt.a" ] && return
  local d; d="$(fetch_source flite 'flite-*')"
  echo "Building Flite for the web"
  local obj="$DEPS/build-flite"
  rm -rf "$obj"
  flite_lib() {  # library name, sources relative to the source folder
    local lib="$1"; shift
    mkdir -p "$obj/$lib"
    printf '%s\n' "$@" | (cd "$d" && xargs -P "$JOBS" -I{} sh -c \
      'emcc -O2 -DCST_AUDIO_NONE -DCST_NO_SOCKETS -Iinclude -Ilang/usenglish -Ilang/cmulex -w \
         -c "$1" -o "$2/$(echo "$1" | tr / _).o"' sh {} "$obj/$lib")
    emar rcs "$PREFIX/lib/lib$lib.a" "$obj/$lib"/*.o
  }
  # The file lists of Flite's own makefiles, with its null audio driver and no sockets.
  flite_lib flite $(cd "$d" && printf 'src/utils/%s.c ' cst_alloc cst_error cst_string cst_wchar \
      cst_tokenstream cst_val cst_features cst_endian cst_socket cst_val_const cst_val_user \
      cst_args cst_url cst_mmap_none cst_file_stdio &&
    printf 'src/audio/%s.c ' auclient auserver audio au_streaming au_none &&
    ls src/hrg/*.c src/lexicon/*.c src/regex/*.c src/stats/*.c src/speech/*.c src/synth/*.c \
      src/wavesynth/*.c src/cg/*.c)
  flite_lib flite_usenglish $(cd "$d" && ls lang/usenglish/*.c)
  flite_lib flite_cmulex $(printf 'lang/cmulex/%s.c ' cmu_lts_rules cmu_lts_model cmu_lex \
    cmu_lex_entries cmu_lex_data cmu_postlex)
  flite_lib flite_cmu_us_slt $(cd "$d" && ls lang/cmu_us_slt/*.c)
  mkdir -p "$PREFIX/include/flite"
  cp "$d"/include/*.h "$PREFIX/include/flite/"
  rm -rf "$obj"
}

build_zlib
build_png
build_freetype
build_harfbuzz
build_sdl
build_ttf
build_mixer
build_image
build_flite
# The decoder of the voice clips: SDL2_mixer's source carries stb_vorbis, one file.
if [ ! -f "$PREFIX/include/stb/stb_vorbis.h" ]; then
  mkdir -p "$PREFIX/include/stb"
  cp "$(fetch_source libsdl2-mixer 'libsdl2-mixer-*')/src/codecs/stb_vorbis/stb_vorbis.h" "$PREFIX/include/stb/"
fi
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
# Installable and playable offline: icons, manifest and the service worker for this build.
/usr/bin/python3 scripts/make-web-offline.py build/web /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf \
  src/platform/web/sw.js
echo "Built: build/web/ ($(du -sh build/web | cut -f1))"

if [ "$SERVE" = 1 ]; then exec scripts/serve-web.sh; fi
