#!/bin/sh
# Fails when a tier of the engine includes one above it or beside it.
# The tiers, lowest first: base; numbers; reading and writing (apart);
# front. Each line: a tier and the tiers it may include besides itself.
engine="$1"
status=0
while read -r tier allowed; do
  for file in "$engine/$tier"/*; do
    for included in $(sed -n 's|^#include "engine/\([a-z_]*\)/.*|\1|p' "$file"); do
      case " $tier $allowed " in
        *" $included "*) ;;
        *) echo "$file includes engine/$included/"; status=1 ;;
      esac
    done
  done
done <<'TIERS'
base
numbers base
reading base numbers
writing base numbers
front base numbers reading writing
TIERS
if ls "$engine"/*.h "$engine"/*.cpp >/dev/null 2>&1; then
  echo "loose files at $engine: give each a tier"; status=1
fi
exit $status
