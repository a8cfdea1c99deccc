#!/bin/sh
# Starts Kestrova '99 in the user's data folder, $XDG_DATA_HOME/kestrova99
# (~/.local/share/kestrova99 by default), where it reads and writes its
# material library, speed/feed data files and listings. A new user's folder
# is created and given the default material library; a library the user
# already has is never replaced.
set -eu

here=$(dirname -- "$(readlink -f -- "$0")")
prefix=$(dirname -- "$here")
program="$prefix/@KESTROVA_LIBEXEC@/kestrova99"
default_library="$prefix/@KESTROVA_DATA@/material.ini"

# A relative or empty XDG_DATA_HOME is not a valid setting and is ignored.
case "${XDG_DATA_HOME:-}" in
  /*) data_home=$XDG_DATA_HOME ;;
  *) data_home="${HOME:?HOME is not set}/.local/share" ;;
esac
data="$data_home/kestrova99"
library="$data/material.ini"

mkdir -p -- "$data"
if [ ! -e "$library" ] && [ ! -L "$library" ]; then
  # Copied beside it first, then linked into place: a link fails rather than
  # replace a library that appeared meanwhile, and no half copy is left.
  copy="$data/.material.ini.$$"
  rm -f -- "$copy"
  trap 'rm -f -- "$copy"' EXIT
  cp -- "$default_library" "$copy"
  if ! ln -- "$copy" "$library" 2>/dev/null; then
    # A folder without hard links: moved into place, never over a library.
    [ -e "$library" ] || [ -L "$library" ] || mv -n -- "$copy" "$library" || true
  fi
  rm -f -- "$copy"
  trap - EXIT
fi

cd -- "$data"
exec "$program" "$@"
