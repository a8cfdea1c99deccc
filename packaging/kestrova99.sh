#!/bin/sh
# Starts Kestrova '99 in the user's data folder, $XDG_DATA_HOME/kestrova99
# (~/.local/share/kestrova99 by default), where it reads and writes its
# material library, speed/feed data files and listings. A new user's folder
# is created and given the default material library; a library the user
# already has is never replaced. When the folder cannot be set up the
# program does not start, and the user is told why: on standard error and in
# a message the desktop shows.
set -eu

here=$(dirname -- "$(readlink -f -- "$0")")
prefix=$(dirname -- "$here")
program="$prefix/@KESTROVA_LIBEXEC@/kestrova99"
default_library="$prefix/@KESTROVA_DATA@/material.ini"

title="Kestrova '99"
# Says why the program cannot start, and ends.
cannot_start() {
  message="$title cannot start: $1"
  echo "kestrova99: $message" >&2
  if command -v notify-send >/dev/null 2>&1 &&
     notify-send -a "$title" -i example.harnwick.Kestrova99 "$title cannot start" "$1" 2>/dev/null; then
    :
  elif command -v zenity >/dev/null 2>&1 && zenity --error --title="$title" --text="$message" 2>/dev/null; then
    :
  elif command -v kdialog >/dev/null 2>&1 && kdialog --title "$title" --error "$message" 2>/dev/null; then
    :
  elif command -v xmessage >/dev/null 2>&1; then
    xmessage -center "$message" 2>/dev/null || true
  fi
  exit 1
}

# A relative or empty XDG_DATA_HOME is not a valid setting and is ignored.
case "${XDG_DATA_HOME:-}" in
  /*) data_home=$XDG_DATA_HOME ;;
  *) data_home="${HOME:?HOME is not set}/.local/share" ;;
esac
data="$data_home/kestrova99"
library="$data/material.ini"

mkdir -p -- "$data" || cannot_start "the data folder $data cannot be made."
if [ ! -e "$library" ] && [ ! -L "$library" ]; then
  # Copied beside it first, then linked into place: a link fails rather than
  # replace a library that appeared meanwhile, and no half copy is left.
  copy="$data/.material.ini.$$"
  rm -f -- "$copy"
  trap 'rm -f -- "$copy"' EXIT
  cp -- "$default_library" "$copy" ||
    cannot_start "the material library $default_library cannot be copied into $data."
  if ! ln -- "$copy" "$library" 2>/dev/null; then
    # A folder without hard links: moved into place, never over a library.
    [ -e "$library" ] || [ -L "$library" ] || mv -n -- "$copy" "$library" || true
  fi
  rm -f -- "$copy"
  trap - EXIT
  [ -e "$library" ] || [ -L "$library" ] ||
    cannot_start "the material library $default_library cannot be copied into $data."
fi

cd -- "$data" || cannot_start "the data folder $data cannot be opened."
# The windows place themselves, which a desktop lets them do on X: on a
# Wayland session with an X server beside it, the program runs on that.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -n "${DISPLAY:-}" ]; then
  QT_QPA_PLATFORM=xcb
  export QT_QPA_PLATFORM
fi
exec "$program" "$@"
