#!/bin/sh
# Runs a command as an ordinary user: root runs it as nobody, since process
# limits do not hold root. Exits 77 (skipped) when root cannot switch.
if [ "$(id -u)" -ne 0 ]; then exec "$@"; fi
command -v setpriv >/dev/null || exit 77
exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
