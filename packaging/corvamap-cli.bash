# bash completion for corvamap-cli: its options, the values of --format,
# --blank and --crs, and IDRISI images by extension in any case.

# The image files (.doc .img .rdc .rst in any case) and folders that
# start with $1.
_corvamap_cli_images() {
  local name
  while IFS= read -r name; do
    if [[ -d $name ]]; then
      COMPREPLY+=("$name")
      continue
    fi
    case ${name,,} in
      *.doc | *.img | *.rdc | *.rst) COMPREPLY+=("$name") ;;
    esac
  done < <(compgen -f -- "$1")
}

# Parameter files (.ref in any case), folders, and the names a header may give.
_corvamap_cli_systems() {
  local name
  mapfile -t COMPREPLY < <(compgen -W "none plane latlong" -- "$1")
  while IFS= read -r name; do
    if [[ -d $name || ${name,,} == *.ref ]]; then COMPREPLY+=("$name"); fi
  done < <(compgen -f -- "$1")
}

_corvamap_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  # --format=VALUE: bash splits the word at "=".
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  COMPREPLY=()
  compopt -o filenames 2>/dev/null
  local word
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    if [[ $word == -- ]]; then
      _corvamap_cli_images "$cur"
      return
    fi
  done
  case $prev in
    -f | --format)
      mapfile -t COMPREPLY < <(compgen -W "ascii surfer6 surfer7" -- "$cur")
      return ;;
    -b | --blank)
      mapfile -t COMPREPLY < <(compgen -W "nan flag none" -- "$cur")
      return ;;
    -c | --contract) return ;;
    -o | --output)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return ;;
    --crs)
      _corvamap_cli_systems "$cur"
      return ;;
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "-o --output -c --contract -f --format -b --blank
      --cell-centers --crs -q --quiet -h --help --version --" -- "$cur")
    return
  fi
  _corvamap_cli_images "$cur"
}
complete -F _corvamap_cli corvamap-cli
