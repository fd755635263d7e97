#!/usr/bin/env bash
# Builds the Debian package (scripts/package-deb.sh), installs it on this machine for real
# (dpkg -i, then apt-get install -f for its dependencies), checks the installed game with
# scripts/check-install.sh (it plays from the installed data, its menu entry and software-centre
# data validate), then purges it and checks that none of its files is left. Needs root (or sudo);
# refuses to run when a snackbox package is installed already, so that it never removes one it
# did not install. Not part of run-tests.sh, which checks the same install layout in a temporary
# prefix.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh desktop-file-utils appstream
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if dpkg-query -W -f='${Status}' snackbox 2>/dev/null | grep -qE "ok (installed|half|unpacked)|config-files"; then
  echo "test-package: a snackbox package is installed already; remove it first" >&2
  exit 1
fi

scripts/package-deb.sh
VERSION="$(dpkg-parsechangelog -l build/package/install-data/debian/changelog -S Version)"
DEB="build/snackbox_${VERSION}_$(dpkg --print-architecture).deb"

installed=0
purge() {
  if ((installed)); then $SUDO dpkg --purge snackbox >/dev/null || true; fi
}
trap purge EXIT

echo "== install =="
installed=1
# dpkg leaves the package unconfigured when a dependency is missing; apt-get then brings it in.
$SUDO dpkg -i "$DEB" || true
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -f -y -qq
dpkg-query -W -f='${Status}\n' snackbox | grep -qx "install ok installed"
[ "$(/usr/games/snackbox --version)" = "snackbox $VERSION" ] ||
  { echo "test-package: the installed program is not version $VERSION" >&2; exit 1; }
scripts/check-install.sh /usr /usr/games/snackbox

echo "== remove =="
FILES="$(dpkg-query -L snackbox)"
$SUDO dpkg --purge snackbox
installed=0
left=()
while IFS= read -r f; do
  # Shared folders (/usr/share/icons/...) stay for other packages; the package's own do not.
  if [ -e "$f" ] && { [ ! -d "$f" ] || [[ "$f" == */snackbox* ]]; }; then left+=("$f"); fi
done <<<"$FILES"
if ((${#left[@]})); then
  printf 'test-package: left behind: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "test-package: the package built, installed, played, validated and went without a trace"
