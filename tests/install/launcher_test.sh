#!/bin/bash
# Catches a launcher that starts the program in the wrong folder, replaces the
# user's library, or starts it silently when its folder cannot be set up.
#
# The launcher starts the program in the user's data folder, creating it and
# giving it the default material library when it has none, and never
# replaces a library the user already has. When the folder cannot be set up
# it says why, on standard error and through the desktop's message tool, and
# starts nothing; it starts the program on X whenever there is an X display
# and the user has not chosen a platform.
#   launcher_test.sh LAUNCHER LIBEXEC-DIR DATA-DIR
set -euo pipefail

launcher=$1 libexec=$2 datadir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL ($case): $*"
  failures=$((failures + 1))
}

# An installed tree with a stand-in program that notes where it was started.
prefix="$work/prefix"
mkdir -p "$prefix/bin" "$prefix/$libexec" "$prefix/$datadir"
cp "$launcher" "$prefix/bin/kestrova99"
cat >"$prefix/$libexec/kestrova99" <<'PROGRAM'
#!/bin/sh
pwd -P >"$STARTED_IN"
echo "${QT_QPA_PLATFORM-unset}" >"$STARTED_IN.platform"
PROGRAM
chmod +x "$prefix/bin/kestrova99" "$prefix/$libexec/kestrova99"
printf '"Brass",300,600,75,150,.0038\r\n' >"$prefix/$datadir/material.ini"
# Started through a link on the search path, as a desktop entry does.
mkdir -p "$work/path"
ln -s "$prefix/bin/kestrova99" "$work/path/kestrova99"

# Each case: its name, XDG_DATA_HOME ("-" for unset), what the data folder
# already holds (none, library, link), and where the program must start
# (relative to the case's home).
cases=(
  "new user|-|none|.local/share/kestrova99"
  "own data home|/xdg|none|xdg/kestrova99"
  "relative data home ignored|rel/data|none|.local/share/kestrova99"
  "library kept|-|library|.local/share/kestrova99"
  "link kept|-|link|.local/share/kestrova99"
)
for c in "${cases[@]}"; do
  IFS='|' read -r case xdg holds folder <<<"$c"
  home="$work/$RANDOM$RANDOM"
  mkdir -p "$home"
  data="$home/$folder"
  case $holds in
    library)
      mkdir -p "$data"
      printf '"My Steel",90,300,40,120,.002\r\n' >"$home/mine"
      cp "$home/mine" "$data/material.ini"
      ;;
    link)
      mkdir -p "$data"
      ln -s "$home/elsewhere/material.ini" "$data/material.ini"
      ;;
  esac
  env_xdg=()
  if [ "$xdg" = "-" ]; then
    env_xdg=(-u XDG_DATA_HOME)
  elif [ "${xdg#/}" != "$xdg" ]; then
    env_xdg=("XDG_DATA_HOME=$home$xdg")
  else
    env_xdg=("XDG_DATA_HOME=$xdg")
  fi
  if ! (cd "$home" && env "${env_xdg[@]}" HOME="$home" STARTED_IN="$home/started" PATH="$work/path:$PATH" \
        kestrova99); then
    fail "the launcher failed"
    continue
  fi
  [ -d "$data" ] || { fail "no folder $folder"; continue; }
  [ "$(cat "$home/started" 2>/dev/null)" = "$(cd "$data" && pwd -P)" ] || fail "started in $(cat "$home/started")"
  case $holds in
    none) cmp -s "$data/material.ini" "$prefix/$datadir/material.ini" || fail "the default library was not copied" ;;
    library) cmp -s "$data/material.ini" "$home/mine" || fail "the user's library was replaced" ;;
    link) [ -L "$data/material.ini" ] && [ ! -e "$home/elsewhere/material.ini" ] || fail "the link was replaced" ;;
  esac
  left=$(ls -A "$data")
  [ "$left" = "material.ini" ] || fail "the folder holds: $left"
done

# A second start changes nothing the user has edited since the first.
case="second start"
home="$work/again"
mkdir -p "$home"
run() { (cd "$home" && env -u XDG_DATA_HOME HOME="$home" STARTED_IN="$home/started" "$prefix/bin/kestrova99"); }
run
printf '"Edited",1,2,3,4,.005\r\n' >"$home/mine"
cp "$home/mine" "$home/.local/share/kestrova99/material.ini"
run
cmp -s "$home/.local/share/kestrova99/material.ini" "$home/mine" || fail "the edited library was replaced"

# The platform the program is started on: X when there is an X display,
# unless the user has chosen one; without X, whatever the toolkit picks.
# Each case: DISPLAY and QT_QPA_PLATFORM ("-" for unset), and the platform
# the program sees.
platforms=(
  ":0|-|xcb"
  ":0||xcb"
  ":0|wayland|wayland"
  ":0|offscreen|offscreen"
  "-|-|unset"
  "-|wayland|wayland"
)
for c in "${platforms[@]}"; do
  IFS='|' read -r display platform expected <<<"$c"
  case="DISPLAY=$display QT_QPA_PLATFORM=$platform"
  home="$work/$RANDOM$RANDOM"
  mkdir -p "$home"
  env_platform=(-u DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME)
  [ "$display" = "-" ] || env_platform+=("DISPLAY=$display")
  [ "$platform" = "-" ] || env_platform+=("QT_QPA_PLATFORM=$platform")
  (cd "$home" && env "${env_platform[@]}" WAYLAND_DISPLAY=wayland-0 HOME="$home" \
     STARTED_IN="$home/started" "$prefix/bin/kestrova99") || fail "the launcher failed"
  [ "$(cat "$home/started.platform" 2>/dev/null)" = "$expected" ] ||
    fail "started on $(cat "$home/started.platform" 2>/dev/null), not $expected"
done

# A folder that cannot be set up: the launcher says why and starts nothing.
# The commands it may use, and stand-ins for the desktop's message tools
# that note what they were asked to show.
tools="$work/tools"
mkdir -p "$tools"
for t in sh dirname readlink mkdir rm cp ln mv cat; do ln -s "$(command -v "$t")" "$tools/$t"; done
notifiers="$work/notifiers"
mkdir -p "$notifiers"
for n in notify-send zenity kdialog xmessage; do
  printf '#!/bin/sh\necho "%s $*" >>"$SHOWN"\n' "$n" >"$notifiers/$n"
  printf '#!/bin/sh\necho "%s failed" >>"$SHOWN"\nexit 1\n' "$n" >"$notifiers/$n-failing"
  chmod +x "$notifiers/$n" "$notifiers/$n-failing"
done
# An installed tree whose default library is missing.
broken="$work/broken"
mkdir -p "$broken/bin" "$broken/$libexec"
cp "$launcher" "$broken/bin/kestrova99"
cp "$prefix/$libexec/kestrova99" "$broken/$libexec/kestrova99"
chmod +x "$broken/bin/kestrova99"

# Each case: what cannot be done (folder: the data folder's place is a file;
# library: no default library to copy), the message tools the desktop has
# (a "!" marks one that fails, as notify-send does with no notification
# service), and the one that shows the message ("-" for none).
refusals=(
  "folder|notify-send zenity|notify-send"
  "folder|zenity kdialog|zenity"
  "folder|kdialog|kdialog"
  "folder|xmessage|xmessage"
  "folder|!notify-send xmessage|xmessage"
  "folder||-"
  "library|notify-send|notify-send"
  "library|xmessage|xmessage"
  "library||-"
)
for c in "${refusals[@]}"; do
  IFS='|' read -r what have shows <<<"$c"
  case="$what cannot be set up, tools: ${have:-none}"
  home="$work/$RANDOM$RANDOM"
  mkdir -p "$home" "$home/path"
  for n in $have; do
    if [ "${n#!}" != "$n" ]; then
      ln -s "$notifiers/${n#!}-failing" "$home/path/${n#!}"
    else
      ln -s "$notifiers/$n" "$home/path/$n"
    fi
  done
  tree="$prefix"
  env_xdg=(-u XDG_DATA_HOME)
  if [ "$what" = folder ]; then
    : >"$home/blocked"
    env_xdg=("XDG_DATA_HOME=$home/blocked")
  else
    tree="$broken"
  fi
  before=$(cd "$home" && find . | sort)
  status=0
  (cd "$home" && env "${env_xdg[@]}" HOME="$home" STARTED_IN="$home/started" SHOWN="$work/shown" \
     PATH="$home/path:$tools" "$tree/bin/kestrova99") 2>"$work/stderr" || status=$?
  [ "$status" -ne 0 ] || fail "the launcher reported success"
  [ ! -e "$home/started" ] || fail "the program was started"
  grep -q "^kestrova99: Kestrova '99 cannot start: the .* cannot be" "$work/stderr" ||
    fail "standard error says: $(cat "$work/stderr")"
  case $what in
    folder) grep -q "data folder $home/blocked/kestrova99 cannot be made" "$work/stderr" || fail "no reason given" ;;
    library) grep -q "material library .* cannot be copied into $home/.local/share/kestrova99" "$work/stderr" ||
      fail "no reason given" ;;
  esac
  shown=$(grep -v ' failed$' "$work/shown" 2>/dev/null || true)
  if [ "$shows" = "-" ]; then
    [ -z "$shown" ] || fail "shown: $shown"
  else
    [ "${shown%% *}" = "$shows" ] && [ "$(printf '%s\n' "$shown" | wc -l)" -eq 1 ] || fail "shown: $shown"
    case $shown in *"cannot be"*) ;; *) fail "the message gives no reason: $shown" ;; esac
  fi
  rm -f "$work/shown"
  # Nothing is left anywhere but in the data folder's own place.
  after=$(cd "$home" && find . | sort)
  [ "$what" = library ] && after=$(printf '%s\n' "$after" | grep -v '^\./\.local')
  [ "$what" = library ] && before=$(printf '%s\n' "$before" | grep -v '^\./\.local')
  [ "$after" = "$before" ] || fail "the home now holds: $after"
  if [ "$what" = library ] && [ -d "$home/.local/share/kestrova99" ]; then
    left=$(ls -A "$home/.local/share/kestrova99")
    [ -z "$left" ] || fail "the data folder holds: $left"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "launcher: all cases passed"
