#!/usr/bin/env bash
# Runs a test binary against a local CUPS scheduler with the cups-pdf virtual
# printer "PDF". Starts cupsd when none is running and stops it (by its PID)
# afterwards. Needs root and the packages cups and printer-driver-cups-pdf.
set -euo pipefail
test_binary=$1
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps test"; exit 1; }
done
[ -e /usr/lib/cups/backend/cups-pdf ] || { echo "cups-pdf backend is missing: run scripts/deps test"; exit 1; }

started_pid=""
cleanup() {
  if [ -n "$started_pid" ]; then
    kill "$started_pid" 2>/dev/null || true
    wait "$started_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  cupsd -f >/dev/null 2>&1 &
  started_pid=$!
  for _ in $(seq 1 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
  lpstat -r 2>/dev/null | grep -q "is running" || { echo "cupsd did not start"; exit 1; }
fi
lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
lpadmin -d PDF
export HOME=${HOME:-/root}
export LADARIT_CUPS_PRINTER=PDF
"$test_binary"
