# Sourced: sets up Wine to run the Windows build's console programs, with a
# throwaway prefix of its own made once (wineboot) and no display.
# Sets WINE64 to the 64-bit loader.
WINE64="$(command -v wine64 || echo /usr/lib/wine/wine64)"
WINESERVER="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
export WINEPREFIX="${CORVAMAP_WINEPREFIX:-${TMPDIR:-/tmp}/corvamap-wine-$(id -u)}"
export WINEARCH=win64 WINEDEBUG=-all
# No .NET or Internet Explorer installers on the prefix's first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY=""
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # Tests start in parallel: one of them makes the prefix, the others wait.
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || "$WINE64" wineboot -i >/dev/null 2>&1
  ) 9>"$WINEPREFIX.lock"
fi
# A process costs about 0.2 s while the server and its services live, 2.5 s
# after they have stopped: keep them 30 s past the last program.
"$WINESERVER" -p30 2>/dev/null || true
