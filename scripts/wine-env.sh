# Sourced: sets up Wine to run the Windows build's console programs, with a
# throwaway prefix of its own made on first use and no display.
# Sets WINE64 to the 64-bit loader.
WINE64="$(command -v wine64 || echo /usr/lib/wine/wine64)"
WINESERVER="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
export WINEPREFIX="${CORVAMAP_WINEPREFIX:-${TMPDIR:-/tmp}/corvamap-wine-$(id -u)}"
export WINEARCH=win64 WINEDEBUG=-all
# No .NET or Internet Explorer installers on the prefix's first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY=""
mkdir -p "$WINEPREFIX"
# A process costs about 0.2 s while the server and the prefix's services
# live, 2.5 s after they have stopped: keep them 30 s past the last program.
# They start here, apart from the program's output, which ctest reads to its
# end: services started by the program would hold it open for those 30 s.
# Tests start in parallel: one starts them (and makes the prefix the first
# time), the others wait.
(
  flock 9
  # Nor may they hold the lock.
  if "$WINESERVER" -p30 </dev/null >/dev/null 2>&1 9>&-; then
    "$WINE64" wineboot -i </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$WINEPREFIX.lock"
