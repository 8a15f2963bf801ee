#!/bin/sh
# Runs a command as an ordinary user: root runs it as nobody, since process
# limits do not hold root. Exits 77 (skipped) when root cannot switch, or
# when that user cannot reach the command (a build inside a folder closed to
# others).
if [ "$(id -u)" -ne 0 ]; then exec "$@"; fi
command -v setpriv >/dev/null || exit 77
as_nobody="setpriv --reuid=nobody --regid=nogroup --clear-groups"
$as_nobody test -x "$1" || { echo "skipped: nobody cannot run $1" >&2; exit 77; }
exec $as_nobody "$@"
