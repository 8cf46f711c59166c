#!/usr/bin/env bash
# Builds the Debian package from the tree, installs it into an empty root of its own (its own
# dpkg database, nothing of the machine's touched), checks the installed files and runs the
# installed program from there: --version, and a headless game recorded, saved and read back.
# Also checks the manual page with groff's warnings and the desktop entry.
set -euo pipefail
# (grep reads its whole input here, never -q: under pipefail a reader that stops early
# would fail the writer with SIGPIPE.)
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/package"
jobs="$(nproc)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "package test: $*" >&2
  exit 1
}

# The manual page: no warning from groff at the usual widths.
for width in 80 100; do
  warnings="$(MANWIDTH=$width man --warnings -E UTF-8 -l "$root/doc/mardovex.1" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man --warnings at width $width: $warnings"
done
desktop-file-validate "$root/packaging/mardovex.desktop" || fail "desktop entry"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMDX_TESTS=OFF -DMDX_BENCH=OFF \
  -DMDX_SOURCE_DATA=OFF >/dev/null
cmake --build "$build" -j"$jobs"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/mardovex_*.deb)"
dpkg-deb --info "$deb" | grep '^ Depends: .*libncursesw6' >/dev/null || fail "no run-time dependencies declared"
dpkg-deb --info "$deb" | grep '^ Depends: .*libcairo2' >/dev/null || fail "the PDF module's libraries are not declared"

inst="$work/root"
mkdir -p "$inst/var/lib/dpkg/info" "$inst/var/lib/dpkg/updates"
touch "$inst/var/lib/dpkg/status"
# The root has no other package, so the declared dependencies are reported unmet there.
dpkg --instdir="$inst" --admindir="$inst/var/lib/dpkg" --force-not-root --force-depends \
  --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg: $(cat "$work/dpkg.log")"
for f in usr/bin/mardovex usr/share/man/man1/mardovex.1 usr/share/applications/mardovex.desktop \
  usr/share/icons/hicolor/64x64/apps/mardovex.png usr/share/mardovex/openings/a.tsv \
  usr/share/doc/mardovex/COPYING.txt usr/lib/mardovex/mardovex-window.so \
  usr/lib/mardovex/mardovex-pdf.so; do
  [ -e "$inst/$f" ] || fail "$f is not installed"
done
file "$inst/usr/share/icons/hicolor/64x64/apps/mardovex.png" | grep 'PNG image data, 64 x 64' >/dev/null ||
  fail "the icon is not a 64 x 64 PNG"
MANWIDTH=80 man -l "$inst/usr/share/man/man1/mardovex.1" | grep 'Game editor' >/dev/null || fail "man page"

bin="$inst/usr/bin/mardovex"
"$bin" --version | grep '^MARDOVEX Version 6.00$' >/dev/null || fail "--version"

# The window module loads from the installed tree (and then finds no display here).
status=0
DISPLAY= "$bin" --ui window >/dev/null 2>"$work/err" </dev/null || status=$?
grep -q 'mardovex-window.so' "$work/err" && fail "the installed window module was not found: $(cat "$work/err")"
[ "$status" = 1 ] || fail "--ui window without a display ended with $status"

# A game recorded and saved headlessly by the installed program, then read back.
cd "$work"
printf './\r\nTester\r\nMonochrome\r\nNone\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 \r\n 6 \r\n' >mardovex.dat
printf 'ENEnglish Open<CR><CR><CR><CR><CR><CR><CR><CR><CR>c4<CR>e5<CR>q<CR>FSPKGTEST1<CR>QY' >keys
status=0
"$bin" --headless -s keys --screen-dump screen.txt || status=$?
[ "$status" = 0 ] || fail "the headless run ended with $status"
[ -f PKGTEST1.GAM ] || fail "no game file saved: $(ls)"
"$bin" fen PKGTEST1.GAM | grep '^rnbqkbnr/pppp1ppp/8/4p3/2P5/8/PP1PPPPP/RNBQKBNR w KQkq e6 0 2$' >/dev/null ||
  fail "the saved game does not replay"
# The score sheet as PDF, made by the installed PDF module.
"$bin" print -o sheet.pdf PKGTEST1.GAM 2>"$work/err" || fail "print as PDF: $(cat "$work/err")"
pdfinfo sheet.pdf | grep '^Pages: *1$' >/dev/null || fail "the printed PDF: $(pdfinfo sheet.pdf 2>&1)"
pdftotext sheet.pdf - | grep 'c4' >/dev/null || fail "the printed PDF lacks the moves"
# The opening names come from the installed data set (this build has no other to fall on).
"$bin" classify PKGTEST1.GAM | grep -P "\tA2\d\tEnglish Opening" >/dev/null || fail "no opening name from the installed data"
rm -rf "$inst/usr/share/mardovex/openings"
status=0
"$bin" classify PKGTEST1.GAM >/dev/null 2>"$work/err" || status=$?
[ "$status" = 2 ] && grep -q 'opening names' "$work/err" || fail "missing data: status $status, $(cat "$work/err")"
echo "package test: $(basename "$deb") builds, installs and runs"
