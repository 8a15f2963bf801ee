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
# A process costs about 0.2 s while the server and the prefix's services
# live, 2.5 s after they have stopped: keep them 30 s past the last program.
# Started here, apart from the program's output, which ctest reads to its
# end: services started by the program would hold it open for those 30 s.
if "$WINESERVER" -p30 </dev/null >/dev/null 2>&1; then
  "$WINE64" wineboot </dev/null >/dev/null 2>&1
fi
