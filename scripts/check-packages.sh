#!/usr/bin/env bash
# CI, after scripts/test.sh: makes the two Debian packages from the release
# build and checks them: lintian, the menu entry and AppStream file, the
# programs run from the packages unpacked into a throwaway root, and the
# completion of corvamap-cli.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/apt-install-missing.sh cmake g++ libproj-dev qt6-base-dev dpkg-dev file lintian \
  desktop-file-utils appstream
start=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

fail() {
  echo "check-packages: $*" >&2
  exit 1
}

build_packages() {
  echo "== packages =="
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)"
  rm -f build/release/*.deb
  (cd build/release && cpack -G DEB >/dev/null)
  cli_deb=$(echo build/release/corvamap-cli_*.deb)
  window_deb=$(echo build/release/corvamap_*.deb)
  for deb in "$cli_deb" "$window_deb"; do
    [ -f "$deb" ] || fail "no package $deb"
    echo "$deb: $(stat -c %s "$deb") bytes; Depends: $(dpkg-deb -f "$deb" Depends)"
  done
}

check_dependencies() {
  dpkg-deb -f "$cli_deb" Depends | grep -q 'libproj25' || fail "corvamap-cli does not depend on libproj25"
  if dpkg-deb -f "$cli_deb" Depends | grep -qi 'qt'; then fail "corvamap-cli depends on Qt"; fi
  local version
  version=$(dpkg-deb -f "$cli_deb" Version)
  dpkg-deb -f "$window_deb" Depends | grep -qF "corvamap-cli (= $version)" ||
    fail "corvamap does not depend on corvamap-cli $version"
}

check_lint() {
  echo "== lintian =="
  lintian --fail-on error --tag-display-limit 0 "$cli_deb" "$window_deb"
  echo "== desktop entry, AppStream =="
  dpkg -x "$cli_deb" "$root"
  dpkg -x "$window_deb" "$root"
  desktop-file-validate "$root/usr/share/applications/corvamap.desktop"
  appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
}

# Each program from the unpacked root: its version is the package's, and
# every file of the root's programs and module is stripped.
check_programs() {
  echo "== the unpacked programs =="
  local version
  version=$(dpkg-deb -f "$cli_deb" Version)
  [ "$("$root/usr/bin/corvamap-cli" --version)" = "corvamap-cli $version" ] || fail "corvamap-cli --version"
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/corvamap" --version)" = \
    "corvamap $version" ] || fail "corvamap --version without a display"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/corvamap" --help |
    grep -qF "Help page: $root/usr/share/corvamap/help/Corvamap.html" || fail "corvamap finds no help page"
  for binary in "$root/usr/bin/corvamap-cli" "$root/usr/bin/corvamap" "$root"/usr/lib/corvamap/*.so; do
    file "$binary" | grep -q ', stripped' || fail "$binary is not stripped"
  done
}

# An image naming utm-30n: the module is found beside the unpacked program
# and writes the system files.
check_conversion() {
  sed 's/^\(ref\. system : \)plane/\1utm-30n/' examples/dem-byte.doc >"$work/dem.doc"
  grep -q 'utm-30n' "$work/dem.doc" || fail "no utm-30n header"
  cp examples/dem-byte.img "$work/dem.img"
  "$root/usr/bin/corvamap-cli" "$work/dem.img"
  for file in dem.grd dem.prj dem.grd.aux.xml; do [ -s "$work/$file" ] || fail "no $file"; done
  grep -q 'UTM_Zone_30N' "$work/dem.prj" || fail "dem.prj names no UTM zone 30N: $(cat "$work/dem.prj")"
}

# Every option of a program's help stands in its manual page.
check_man_page() {
  local program=$1 page=$2 option
  for option in $(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -o -- '--[a-z-]*[a-z]' | sort -u); do
    zcat "$page" | grep -qF -- "${option//-/\\-}" || fail "$page lacks $option"
  done
}

completions() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _corvamap_cli
    printf "%s\n" "${COMPREPLY[@]}"' - "$root/usr/share/bash-completion/completions/corvamap-cli" "$@"
}

# -f s completes to the two Surfer formats; every option of the help is offered.
check_completion() {
  echo "== completion =="
  [ "$(completions corvamap-cli -f s | tr '\n' ' ')" = "surfer6 surfer7 " ] || fail "-f s completes wrongly"
  local offered option
  offered=$(completions corvamap-cli -)
  for option in $("$root/usr/bin/corvamap-cli" --help | grep -o -- ' --[a-z-]*[a-z]' | sort -u); do
    grep -qx -- "$option" <<<"$offered" || fail "the completion lacks $option"
  done
}

build_packages
check_dependencies
check_lint
check_programs
check_conversion
check_man_page "$root/usr/bin/corvamap-cli" "$root/usr/share/man/man1/corvamap-cli.1.gz"
check_man_page "$root/usr/bin/corvamap" "$root/usr/share/man/man1/corvamap.1.gz"
check_completion
echo "== packages checked in $((SECONDS - start)) s =="
