#!/usr/bin/env bash
# Builds the Debian package build/snackbox_<version>_<arch>.deb from this checkout, in a build
# folder of its own made afresh (build/package), and checks it with lintian. The program is built
# in Release with Debian's hardening flags and installed into a staging root the way
# `cmake --install` lays it out for /usr; its dependencies come from the libraries it links
# (dpkg-shlibdeps) plus the two fonts it draws with, which stay packages of their own. Fails when
# lintian reports an error; its warnings are printed.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake pkg-config ccache nlohmann-json3-dev libgtest-dev libgmock-dev
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev flite1-dev
          espeak-ng
          fonts-noto-color-emoji fonts-comic-neue help2man dpkg-dev lintian)
scripts/install-packages.sh "${PACKAGES[@]}"

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
BUILD="$PWD/build/package"
# dpkg-shlibdeps and dpkg-gencontrol expect the package's tree at debian/<package>.
WORK="$BUILD/install-data"
ROOT="$WORK/debian/snackbox"
rm -rf "$BUILD"

# Debian's flags for packages (hardening included), as a package build would set them.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DSNACKBOX_SDL=ON -DSNACKBOX_BENCH=OFF -DSNACKBOX_INSTALL_BINDIR=games >/dev/null
cmake --build "$BUILD" -j "${JOBS:-4}" --target snackbox snackbox_install_data
DESTDIR="$ROOT" cmake --install "$BUILD" >/dev/null
# As Debian's own package builds strip: symbols, and the compiler's notes.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$ROOT/usr/games/snackbox"

# The package's own files: the changelog and the control data.
gzip -9n <"$WORK/debian/changelog" >"$ROOT/usr/share/doc/snackbox/changelog.gz"
mkdir -p "$ROOT/DEBIAN"
(
  cd "$WORK"
  dpkg-shlibdeps -Tdebian/substvars debian/snackbox/usr/games/snackbox
  dpkg-gencontrol -psnackbox -Pdebian/snackbox -Tdebian/substvars
)
(cd "$ROOT" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)

VERSION="$(dpkg-parsechangelog -l "$WORK/debian/changelog" -S Version)"
ARCH="$(dpkg --print-architecture)"
DEB="build/snackbox_${VERSION}_${ARCH}.deb"
find "$ROOT" -type d -exec chmod 0755 {} +
dpkg-deb --root-owner-group -Zxz --build "$ROOT" "$DEB" >/dev/null
echo "Built $DEB"
dpkg-deb --field "$DEB" Depends

echo "== lintian =="
lintian --fail-on error --display-info "$DEB"
echo "lintian: no errors"
