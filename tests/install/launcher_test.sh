#!/bin/bash
# The launcher starts the program in the user's data folder, creating it and
# giving it the default material library when it has none, and never
# replaces a library the user already has.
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

[ "$failures" -eq 0 ] || exit 1
echo "launcher: all cases passed"
