#!/usr/bin/env bash
# Whole-process cost of printing through a spooler: the program, headless, printing a
# score sheet to the printer and quitting, against a bare `lp` of the same bytes, both on
# one private CUPS server (raw queue, capture backend) started here and stopped after.
# Needs root (or sudo), cupsd, lp and hyperfine.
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
hyperfine -N --warmup 3 --runs 30 \
  -n program "env MARDOVEX_PRINTER='|lp -d Q' $binary --headless -s keys.txt GAME.GAM" \
  -n "bare lp" "sh -c 'lp -d Q < $work/sheet.bin > /dev/null'"
