#!/bin/sh
# The README's GNU parallel example, as written there, on a few images of
# the newer layout: every grid must be the one a single run makes.
# Usage: parallel_example.sh CORVAMAP_CLI EXAMPLES GOLDEN
cli="$1" examples="$2" golden="$3"
command -v parallel >/dev/null || { echo "GNU parallel is not installed"; exit 77; }
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin" "$dir/tiles"
ln -s "$cli" "$dir/bin/corvamap-cli"
for tile in north south east; do
  cp "$examples/dem-flag.rdc" "$dir/tiles/$tile.rdc"
  cp "$examples/dem-flag.rst" "$dir/tiles/$tile.rst"
done
cd "$dir/tiles" || exit 1
PATH="$dir/bin:$PATH" parallel -j 2 corvamap-cli ::: *.rst || exit 1
status=0
for tile in north south east; do
  cmp "$tile.grd" "$golden/dem-flag.grd" || status=1
done
[ "$(ls | wc -l)" -eq 9 ] || { ls -A; status=1; }
exit $status
