#!/usr/bin/env bash
# Runs a test program against a private CUPS scheduler that serves one cups-pdf
# virtual printer "PDF".
#
# Everything the scheduler uses lives in a scratch folder: its cupsd.conf and
# cups-files.conf, spool, logs, cache, state, the socket it listens on, and the
# folder cups-pdf writes the printed PDFs into. The test program reaches it
# through CUPS_SERVER (read by Qt's CUPS client). The machine's own scheduler,
# its printers, /etc/cups and the users' homes are never touched, whether or
# not a system scheduler runs. The scheduler is stopped by its PID and the
# scratch folder removed on every exit.
#
# cups-pdf works only as root. For any other user the scheduler still runs
# and the test program checks that the printer lists in the print dialog;
# printing is skipped and the test reported as skipped.
#
# Usage: with_cups_pdf.sh TEST_PROGRAM [ARGS...]
# Exit status: the test program's; 77 when the test cannot run here (a CTest
# skip); 1 for a set-up fault.
set -euo pipefail
test_program=$1
shift

skip() {
  echo "tst_cups skipped: $*" >&2
  exit 77
}
fail() {
  echo "tst_cups: $*" >&2
  exit 1
}

# The scheduler and lpadmin live in sbin, which a normal user's PATH lacks.
PATH=$PATH:/usr/sbin:/sbin
cupsd=$(command -v cupsd) || fail "cupsd not found: install the Debian package cups (scripts/deps test does)"
command -v lpadmin >/dev/null && command -v lpstat >/dev/null ||
  fail "lpadmin or lpstat not found: install the Debian package cups-client (scripts/deps test does)"
cups_pdf=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -e "$cups_pdf" ] && [ -e "$ppd" ] ||
  fail "cups-pdf not found: install the Debian package printer-driver-cups-pdf (scripts/deps test does)"
[ -d /usr/lib/cups/filter ] || fail "/usr/lib/cups/filter not found: install the Debian package cups"

# Debian's AppArmor profile for cupsd (when enforced) keeps the scheduler in
# the system's own folders, so a private one cannot read its scratch set-up.
if [ -r /sys/kernel/security/apparmor/profiles ] &&
   grep -q "^${cupsd} (enforce)" /sys/kernel/security/apparmor/profiles; then
  skip "AppArmor confines $cupsd to the system's CUPS folders; a private scheduler cannot run here"
fi

as_root=false
[ "$(id -u)" -eq 0 ] && as_root=true
unshare=$(command -v unshare) || fail "unshare not found (Debian package util-linux)"
mount=$(command -v mount) || fail "mount not found (Debian package mount)"
# cups-pdf reads its settings only from /etc/cups/cups-pdf.conf; it gets the
# scratch settings in a mount namespace of its own (see its backend below).
# That needs a root file system that is a mount point: a bare chroot is not.
if $as_root && ! unshare_error=$("$unshare" --mount -- true 2>&1); then
  skip "no private mount namespace for cups-pdf here (unshare --mount: $unshare_error)"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/ladarit-cups.XXXXXX")
cupsd_pid=""
cleanup() {
  local status=$?
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Filters run as the unprivileged user "lp" when the scheduler is root: they
# must be able to pass through the scratch folder to the spool.
chmod 755 "$scratch"
mkdir -p "$scratch/etc" "$scratch/spool/tmp" "$scratch/log" "$scratch/cache" "$scratch/state" \
         "$scratch/bin/backend" "$scratch/out" "$scratch/cups-pdf/etc"
# The scheduler's program folder: the system's filters and helpers, and a
# backend folder with cups-pdf only.
for part in filter daemon cgi-bin monitor notifier driver; do
  [ -e "/usr/lib/cups/$part" ] && ln -s "/usr/lib/cups/$part" "$scratch/bin/$part"
done

socket=$scratch/cups.sock
if $as_root; then
  run_user=lp
  run_group=lp
  system_group=root
else
  run_user=$(id -un)
  run_group=$(id -gn)
  system_group=$run_group
fi

cat >"$scratch/etc/cups-files.conf" <<EOF
ServerRoot $scratch/etc
StateDir $scratch/state
CacheDir $scratch/cache
RequestRoot $scratch/spool
TempDir $scratch/spool/tmp
ServerBin $scratch/bin
AccessLog $scratch/log/access_log
ErrorLog $scratch/log/error_log
PageLog $scratch/log/page_log
LogFileGroup $run_group
User $run_user
Group $run_group
SystemGroup $system_group
FileDevice No
Printcap $scratch/state/printcap
EOF

cat >"$scratch/etc/cupsd.conf" <<EOF
LogLevel info
Listen $socket
Browsing No
WebInterface No
PreserveJobHistory No
PreserveJobFiles No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

# cups-pdf reads its settings only from /etc/cups/cups-pdf.conf. The backend
# the scheduler starts is this wrapper: in a mount namespace of its own it
# puts the scratch settings in place of /etc/cups, so cups-pdf writes into
# the scratch folder while the machine's /etc/cups stays as it is.
cat >"$scratch/cups-pdf/etc/cups-pdf.conf" <<EOF
Out $scratch/out
AnonDirName $scratch/out
Spool $scratch/cups-pdf/spool
Log $scratch/log
LogType 3
Grp $run_group
EOF
cat >"$scratch/bin/backend/cups-pdf" <<EOF
#!/bin/bash
exec "$unshare" --mount -- /bin/bash -c \
  '"$mount" --bind "$scratch/cups-pdf/etc" /etc/cups && exec -a "\$0" "$cups_pdf" "\$@"' "\$0" "\$@"
EOF
# Mode 0700: the scheduler runs such a backend as root, as cups-pdf needs.
chmod 700 "$scratch/bin/backend/cups-pdf"

export CUPS_SERVER=$socket
"$cupsd" -f -c "$scratch/etc/cupsd.conf" -s "$scratch/etc/cups-files.conf" \
  >"$scratch/log/cupsd.out" 2>&1 &
cupsd_pid=$!

show_logs() {
  for log in "$scratch/log/cupsd.out" "$scratch/log/error_log" "$scratch/log"/cups-pdf*_log; do
    [ -s "$log" ] || continue
    echo "--- $log (last lines)" >&2
    tail -n 40 "$log" >&2
  done
}

# lpstat exits 0 whether or not the scheduler answers: read its words, in
# English whatever the user's locale.
scheduler_running() { LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"; }
for _ in $(seq 1 100); do
  scheduler_running && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.1
done
if ! scheduler_running; then
  show_logs
  fail "the private CUPS scheduler did not start"
fi

if ! lpadmin -p PDF -v cups-pdf:/ -P "$ppd" -E 2>"$scratch/log/lpadmin.out"; then
  cat "$scratch/log/lpadmin.out" >&2
  show_logs
  fail "could not add the PDF printer to the private scheduler"
fi

# Where cups-pdf writes; left unset where it cannot print, and the test
# program then stops after the printer list.
export LADARIT_CUPS_PRINTER=PDF
unset LADARIT_CUPS_OUTPUT
if $as_root; then
  export LADARIT_CUPS_OUTPUT=$scratch/out
fi

status=0
"$test_program" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  show_logs
  exit "$status"
fi
$as_root || skip "printing needs root (cups-pdf); the printer list was checked as $(id -un)"
