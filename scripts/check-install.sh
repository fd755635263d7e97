#!/usr/bin/env bash
# Checks an installed Snackbox under PREFIX (a `cmake --install` prefix, or /usr for the package):
# the program, run from a folder outside the source tree on the first-visit driver script, must
# take the data installed beside it and find its fonts; the menu entry and the software-centre data
# must validate; every icon size must be there. Usage: check-install.sh PREFIX PROGRAM
# (PROGRAM: the installed program's path, bin/ or games/ below PREFIX).
set -euo pipefail
SOURCE="$(cd "$(dirname "$0")/.." && pwd)"
PREFIX="$1"
PROGRAM="$2"
APP_ID=com.snackbox.game

RUN="$(mktemp -d)"
trap 'rm -rf "$RUN"' EXIT
cp "$SOURCE/tests/install/first_visit.script" "$RUN/"
cd "$RUN"

fail() {
  echo "check-install: $*" >&2
  exit 1
}

"$PROGRAM" --version | grep -qx "snackbox [0-9][0-9.]*" || fail "--version does not print a version"
if ! "$PROGRAM" --headless --verbose --script first_visit.script --settings "$RUN/settings.json" \
  >run.out 2>run.err; then
  cat run.out run.err >&2
  fail "the installed program did not play the first visit through"
fi
# The program knows its folder with links resolved.
grep -qxF "[debug] assets from $(realpath "$PREFIX")/share/snackbox" run.err ||
  fail "the program did not take the installed data: $(grep 'assets from' run.err || echo none)"
if grep -q "font found" run.err; then fail "$(grep 'font found' run.err)"; fi
[ -s first-visit.png ] || fail "no screenshot"

desktop-file-validate "$PREFIX/share/applications/$APP_ID.desktop"
appstreamcli validate --no-net --pedantic "$PREFIX/share/metainfo/$APP_ID.metainfo.xml"
for size in 16 22 24 32 48 64 128 256 512; do
  [ -s "$PREFIX/share/icons/hicolor/${size}x${size}/apps/snackbox.png" ] ||
    fail "no ${size}x${size} icon"
done
[ -s "$PREFIX/share/man/man6/snackbox.6.gz" ] || fail "no man page"
echo "check-install: the installed game under $PREFIX plays, finds its data and validates"
