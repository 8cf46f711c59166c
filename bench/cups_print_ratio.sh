#!/usr/bin/env bash
# Whole-process cost of printing through a spooler: the program, headless, printing a
# score sheet to the printer and quitting, against a bare `lp` of the same job, both on one
# private CUPS server started here and stopped after: a raw queue (the raw bytes) and a
# PDF printer's queue behind CUPS's filters (the default printer, which gets PDF, against
# `lp -o document-format=application/pdf` of the same PDF). Capture backends.
# Needs root (or sudo), cupsd, lp, cups-filters and hyperfine.
#   bench/cups_print_ratio.sh build/dev/src/mardovex
set -euo pipefail
binary="$(realpath "${1:?path to mardovex}")"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo -n -E"
work="$(mktemp -d /tmp/mdx-cups-bench-XXXXXX)"
cleanup() {
  [ -f "$work/pid" ] && $sudo kill "$(cat "$work/pid")" 2>/dev/null || true
  sleep 0.5
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work"/{conf,spool,cache,state,log,run,tmp,bin/backend,game}
chmod 0755 "$work"
chmod 1777 "$work/tmp"  # the filters run as an unprivileged user
for part in daemon filter; do
  [ -d "/usr/lib/cups/$part" ] && ln -s "/usr/lib/cups/$part" "$work/bin/$part"
done
cat > "$work/bin/backend/capture" <<'SH'
#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Capture"'; exit 0; fi
out="${DEVICE_URI#capture:}"
if [ -n "$6" ]; then cat "$6" >> "$out"; else cat >> "$out"; fi
SH
chmod 0700 "$work/bin/backend/capture"
cat > "$work/conf/cupsd.conf" <<CONF
Listen $work/run/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat > "$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
ServerBin $work/bin
TempDir $work/tmp
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
SystemGroup root
CONF
$sudo /usr/sbin/cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" \
  > "$work/log/stdout" 2>&1 &
echo $! > "$work/pid"
export CUPS_SERVER="$work/run/cups.sock"
for _ in $(seq 100); do [ -S "$CUPS_SERVER" ] && break; sleep 0.1; done
$sudo lpadmin -p Q -E -v "capture:$work/captured.bin" -m raw 2>/dev/null
$sudo lpadmin -p P -E -v "capture:$work/captured-pdf.bin" \
  -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd 2>/dev/null
$sudo lpadmin -d P

# A 40-move game with a board annotation, and the settings.
cd "$work/game"
printf './\r\nOwner\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 \r\n 6 \r\n' > mardovex.dat
{
  printf 'Club\r\n1989-12\r\nSmith\r\n2100\r\nRuy Lopez\r\nWhite\r\n?\r\n1900\r\nOwner\r\n'
  printf ' 1 \r\n 81 \r\n 1 \r\n 81 \r\n'
  printf ' 21 :Board = 23456432111111110000000000000000000000000000000077777777'
  printf '89:;<:98\r\n'
  for i in $(seq 20); do printf 'Nf3\r\nNf6\r\nNg1\r\nNg8\r\n'; done
  printf 'Stop\r\n'
  for c in 2 3 4 5 6 4 3 2; do printf '%s\r\n' $c; done
  for _ in $(seq 8); do printf '1\r\n'; done
  for _ in $(seq 32); do printf '0\r\n'; done
  for _ in $(seq 8); do printf '7\r\n'; done
  for c in 8 9 : ';' '<' : 9 8; do printf '%s\r\n' "$c"; done
} > GAME.GAM
printf 'PSPQQ<CR>' > keys.txt
MARDOVEX_PRINTER="$work/sheet.bin" "$binary" --headless -s keys.txt GAME.GAM
MARDOVEX_PRINTER='|lp -d Q' "$binary" --headless -s keys.txt GAME.GAM
for _ in $(seq 100); do
  [ "$(stat -c %s "$work/captured.bin" 2>/dev/null || echo 0)" -ge "$(stat -c %s "$work/sheet.bin")" ] && break
  sleep 0.1
done
cmp "$work/sheet.bin" "$work/captured.bin" && echo "the spooler delivered the same bytes"
hyperfine -N --warmup 3 --runs 30 --export-json "$work/raw.json" \
  -n "program, raw queue" "env MARDOVEX_PRINTER='|lp -d Q' $binary --headless -s keys.txt GAME.GAM" \
  -n "bare lp, raw queue" "sh -c 'lp -d Q < $work/sheet.bin > /dev/null'"
"$binary" print -o "$work/sheet.pdf" GAME.GAM
hyperfine -N --warmup 3 --runs 30 --export-json "$work/pdf.json" \
  -n "program, default printer (PDF)" \
  "env -u MARDOVEX_PRINTER LPDEST=P $binary --headless -s keys.txt GAME.GAM" \
  -n "bare lp of the PDF" \
  "sh -c 'LPDEST=P lp -o document-format=application/pdf < $work/sheet.pdf > /dev/null'"
# The medians and their ratio (the goal: the program within 2 x the bare lp).
for run in raw pdf; do
  python3 - "$work/$run.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
medians = [r["median"] * 1000 for r in results]
print(f"{results[0]['command']}: median {medians[0]:.1f} ms; {results[1]['command']}: "
      f"median {medians[1]:.1f} ms; ratio {medians[0] / medians[1]:.2f}")
PY
done
