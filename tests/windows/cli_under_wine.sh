#!/usr/bin/env bash
# The command line built for Windows, run under Wine, against what the Linux
# build writes and the golden grids: the same bytes, the same words, nothing
# left behind. One function per row; the rows that need POSIX (signals,
# FIFOs, thread limits, permission bits) are the Linux tests' alone.
# Usage: cli_under_wine.sh WINDOWS_EXE LINUX_CLI EXAMPLES GOLDEN HOLD_OPEN_EXE
set -uo pipefail
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
exe=$(absolute "$1") linux=$(absolute "$2") examples=$(absolute "$3") golden=$(absolute "$4")
hold_open=$(absolute "$5")
here="$(cd "$(dirname "$0")" && pwd)"
wine_run="$here/../../scripts/wine-run.sh"
work=$(mktemp -d)
trap 'cd / && rm -rf "$work"' EXIT
failed=0

windows() { bash "$wine_run" "$exe" "$@"; }

# A fresh folder with the examples, for one row.
fresh() {
  rm -rf "$work/row" && mkdir -p "$work/row" && cp "$examples"/dem-* "$work/row/" && cd "$work/row"
}

check() {
  local name="$1"
  shift
  if "$@"; then
    echo "ok   $name"
  else
    echo "FAIL $name"
    failed=1
  fi
}

same() { cmp -s "$1" "$2" || { echo "     $1 differs from $2"; return 1; }; }

row_golden_grids() {
  fresh
  for image in dem-ascii dem-byte dem-flag dem-integer dem-real; do
    windows "$image" 2>err || return 1
    [[ ! -s err ]] || return 1
    same "$image.grd" "$golden/$image.grd" || return 1
  done
}

row_binary_formats() {
  fresh
  for format in surfer6 surfer7; do
    for image in dem-ascii dem-byte dem-flag dem-integer dem-real; do
      windows -f "$format" -o "win.grd" "$image" || return 1
      "$linux" -f "$format" -o "lin.grd" "$image" || return 1
      same win.grd lin.grd || return 1
    done
  done
}

# Standard output in binary mode: no byte turned into CR LF.
row_standard_output() {
  fresh
  for format in ascii surfer6 surfer7; do
    windows -f "$format" -o - dem-real >"out.$format" || return 1
    "$linux" -f "$format" -o "linux.$format" dem-real || return 1
    same "out.$format" "linux.$format" || return 1
  done
}

# The texts PROJ wrote at build time, byte for byte those of the Linux build.
row_builtin_system_files() {
  fresh
  for system in utm-30n latlong spc83tx1; do
    sed "s/^ref. system : .*/ref. system : $system/" dem-real.doc >sys.doc
    cp dem-real.img sys.img
    windows -o win.grd sys 2>err || return 1
    "$linux" -o lin.grd sys 2>/dev/null || return 1
    for ext in grd prj grd.aux.xml; do
      [[ -e "lin.$ext" ]] || continue
      same "win.$ext" "lin.$ext" || return 1
    done
    [[ ! -s err ]] || { cat err; return 1; }
  done
}

row_other_system_warns() {
  fresh
  windows --crs EPSG:4326 dem-real 2>err
  [[ $? -eq 0 && -e dem-real.grd && ! -e dem-real.prj ]] &&
    grep -q "this build knows the built-in systems only" err
}

# The same words as on Linux, for a file that is not there.
row_missing_image_message() {
  fresh
  windows dme-flag 2>win.err
  local status=$?
  "$linux" dme-flag 2>lin.err
  [[ $status -eq 1 ]] && same win.err lin.err
}

# A conversion that fails keeps the old grid and leaves no other file.
# (Wine runs as root in CI, where a read-only file can be written.)
row_failed_conversion_keeps_the_old_grid() {
  fresh
  printf 'old grid' >dem-real.grd
  head -c 1000 dem-real.img >short.img && mv short.img dem-real.img
  windows dem-real 2>/dev/null
  local status=$?
  [[ $status -eq 1 && "$(cat dem-real.grd)" == "old grid" ]] || return 1
  [[ -z "$(ls -A | grep -v '^dem-')" ]]
}

# A grid another program holds open, sharing it with readers alone (Surfer
# with the grid loaded): refused in the words of a busy file, kept as it
# was, nothing left.
row_grid_held_open() {
  fresh
  printf 'old grid' >dem-real.grd
  coproc HOLDER { bash "$wine_run" "$hold_open" dem-real.grd; }
  local held=""  # with a CR: its output is in Windows' text mode
  read -r held <&"${HOLDER[0]}"
  windows dem-real 2>err
  local status=$?
  eval "exec ${HOLDER[1]}>&-"
  wait "$HOLDER_PID"
  [[ ${held%$'\r'} == held && $status -eq 1 && "$(cat dem-real.grd)" == "old grid" ]] || return 1
  grep -q "dem-real.grd: File busy" err || { cat err; return 1; }
  [[ -z "$(ls -A | grep -v '^dem-' | grep -v '^err$')" ]]
}

# Ctrl-C, which Wine makes of SIGINT, removes the grid in progress. The
# image is sparse: large enough to be interrupted, costing no disk.
row_ctrl_c_removes_the_grid_in_progress() {
  fresh
  sed -e 's/^columns .*/columns     : 60000/' -e 's/^rows .*/rows        : 60000/' \
    -e 's/^data type .*/data type   : byte/' dem-real.doc >big.doc
  truncate -s 3600000000 big.img
  windows big 2>/dev/null &
  local runner=$!
  for _ in $(seq 200); do
    compgen -G '.corvamap-*' >/dev/null && break
    sleep 0.05
  done
  pkill -INT -f 'corvamap-cli.exe big'
  # Not ended by it, it would write gigabytes: ended here, and failed.
  for _ in $(seq 100); do
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$runner" 2>/dev/null; then
    pkill -KILL -f 'corvamap-cli.exe big'
    wait "$runner"
    return 1
  fi
  wait "$runner"
  local status=$?
  [[ $status -ne 0 && ! -e big.grd && -z "$(compgen -G '.corvamap-*')" ]]
}

row_backslash_and_drive_paths() {
  fresh
  mkdir maps && mv dem-real.* maps/
  windows 'maps\dem-real.img' || return 1
  same maps/dem-real.grd "$golden/dem-real.grd" || return 1
  rm maps/dem-real.grd
  windows "Z:${PWD//\//\\}\\maps\\dem-real.img" || return 1
  same maps/dem-real.grd "$golden/dem-real.grd"
}

row_unicode_name() {
  fresh
  cp dem-flag.rdc 'Müller_Höhen.rdc' && cp dem-flag.rst 'Müller_Höhen.rst'
  windows 'Müller_Höhen.rst' || return 1
  same 'Müller_Höhen.grd' "$golden/dem-flag.grd"
}

# cmd leaves * to the program: every image of the folder, once.
row_wildcard_operands() {
  fresh
  windows -q '*.doc' || return 1
  for image in dem-ascii dem-byte dem-integer dem-real; do
    same "$image.grd" "$golden/$image.grd" || return 1
  done
  [[ ! -e dem-flag.grd ]]
}

row_path_over_260_characters() {
  fresh
  local deep=.
  for _ in 1 2 3 4 5 6; do deep="$deep/folder-of-a-long-name-for-a-deep-path-$RANDOM"; done
  mkdir -p "$deep" && cp dem-real.* "$deep/"
  local full="Z:${PWD//\//\\}${deep:1}"
  full="${full//\//\\}\\dem-real.img"
  ((${#full} > 260)) || return 1
  windows "$full" || return 1
  same "$deep/dem-real.grd" "$golden/dem-real.grd"
}

check "each example gives its golden grid, silently" row_golden_grids
check "binary Surfer 6 and 7 grids equal the Linux build's" row_binary_formats
check "-o - writes the same bytes as a file, in every format" row_standard_output
check "built-in systems write the Linux build's .prj and .aux.xml" row_builtin_system_files
check "another system warns and writes the grid alone" row_other_system_warns
check "a missing image fails in the Linux build's words" row_missing_image_message
check "a failed conversion keeps the old grid, leaves nothing" row_failed_conversion_keeps_the_old_grid
check "a grid held open by another program is refused and kept" row_grid_held_open
check "Ctrl-C removes the grid in progress" row_ctrl_c_removes_the_grid_in_progress
check "backslash and drive-letter paths" row_backslash_and_drive_paths
check "a Unicode name" row_unicode_name
check "wildcard operands" row_wildcard_operands
check "a path over 260 characters" row_path_over_260_characters
exit $failed
