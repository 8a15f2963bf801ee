#!/bin/sh
# Fails when a folder of a source tree includes one its rules do not allow,
# when a folder with sources has no rule, or when a source lies loose at the
# top. Usage: check_layers.sh ROOT RULES; includes name ROOT's folder name
# first ("engine/base/...").
# Each line of RULES: a folder and the folders it may include besides
# itself; "top" and the files that may lie at ROOT; # starts a comment.
root="$1"
rules="$2"
prefix=$(basename "$root")
if [ ! -r "$rules" ]; then
  echo "no rules at $rules"; exit 2
fi
status=0
folders=""
top=""
while read -r folder allowed; do
  case "$folder" in
    "" | "#"*) continue ;;
    top) top="$allowed"; continue ;;
  esac
  folders="$folders $folder"
  if [ ! -d "$root/$folder" ]; then
    echo "no folder $root/$folder"; status=1; continue
  fi
  for file in $(find "$root/$folder" -type f \( -name '*.h' -o -name '*.cpp' \) | sort); do
    for included in $(sed -n "s|^#include \"$prefix/\([^/\"]*\).*|\1|p" "$file"); do
      case " $folder $allowed " in
        *" $included "*) ;;
        *) echo "$file includes $prefix/$included"; status=1 ;;
      esac
    done
  done
done <"$rules"
if [ -z "$folders" ]; then
  echo "no folders in $rules"; exit 2
fi
# A folder the rules miss would escape the check.
for folder in "$root"/*/; do
  name=$(basename "$folder")
  case " $folders " in
    *" $name "*) ;;
    *)
      if [ -n "$(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \))" ]; then
        echo "$folder has no rule in $rules"; status=1
      fi
      ;;
  esac
done
for file in "$root"/*.h "$root"/*.cpp; do
  [ -e "$file" ] || continue
  case " $top " in
    *" $(basename "$file") "*) ;;
    *) echo "$file lies loose at $root: give it a folder"; status=1 ;;
  esac
done
exit $status
