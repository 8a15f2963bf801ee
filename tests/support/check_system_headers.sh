#!/bin/sh
# Fails when a source under one of the given folders includes a C or system
# header (<name.h>, <sys/...>) outside a posix/ or windows/ folder: the
# operating system is reached through the engine's face in engine/base only.
# Usage: check_system_headers.sh FOLDER...
status=0
for folder in "$@"; do
  for file in $(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) \
      -not -path '*/posix/*' -not -path '*/windows/*' | sort); do
    if grep -Hn '^#include <[^>]*\.h>' "$file"; then status=1; fi
  done
done
exit $status
