#!/bin/bash
# Catches an installed tree that lacks a part, a delivered material library
# that differs by a byte, an icon of the wrong size, metadata that does not validate.
#
# `cmake --install` lays out the program as a desktop application: the
# program, its launcher, the default material library exactly as delivered,
# the desktop entry, the icon at every size and the AppStream metainfo.
#   install_test.sh BUILD-DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

id=example.harnwick.Kestrova99
for f in bin/kestrova99 libexec/kestrova99/kestrova99; do
  [ -f "$prefix/$f" ] && [ -x "$prefix/$f" ] || fail "$f is not an installed program"
done
for f in share/kestrova99/material.ini share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
  [ -s "$prefix/$f" ] || fail "$f is missing"
done

# Each PNG icon is a picture of its own size.
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  if [ ! -s "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "${size}x${size} icon is no PNG"
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$dims" = "${size}x${size}" ] || fail "${size}x${size} icon is $dims"
done

# The delivered library, byte for byte: 38 records, each line ended CR LF,
# a blank after the chip load .012, nothing after the last line.
rows=(
  '"Wrought Aluminum Alloys",425,850,106,212,.006'
  '"Cast Aluminum Alloys",500,1000,62,125,.008'
  '"Die-Cast Aluminum Alloys",75,350,38,175,.002'
  '"Wrought Magnesium Alloys",600,1500,75,225,.007'
  '"Cast Magnesium Alloys",600,1500,75,225,.007'
  '"Brass",300,600,75,150,.0038'
  '"Bronze",200,500,100,250,.0029'
  '"Beryllium Copper",100,200,75,150,.0026'
  '"Tool Steels Type W",65,200,48,150,.0025'
  '"Tool Steels Type S",40,160,30,120,.0019'
  '"Tool Steels Type O",35,150,26,113,.0018'
  '"Tool Steels Type D",30,115,23,86,.0018'
  '"Tool Steels Type A",30,105,23,79,.0015'
  '"Tool Steels Type H(Chromium)",35,150,26,113,.0015'
  '"Tool Steels Type H(Tungsten)",30,130,23,98,.0013'
  '"Tool Steels Type H(Molybdenum)",30,105,23,79,.0014'
  '"Tool Steels Type L",50,225,38,169,.0018'
  '"Tool Steels Type P",45,200,34,150,.0021'
  '"Tool Steels Type M",30,120,23,90,.0019'
  '"Free Machining Stainless(Fer)",75,280,56,210,.0021'
  '"Free Machining Stainless(Aus)",58,225,43,169,.0019'
  '"Free Machining Stainless(Mar)",65,256,49,192,.002'
  '"Stainless Steels(Fer)",56,205,42,154,.0025'
  '"Stainless Steels(Aus)",38,135,29,101,.002'
  '"Stainless Steels(Mar)",30,125,22,94,.0019'
  '"Stainless Steels(Precip.Hard)",43,116,32,87,.0019'
  '"Gray Cast Iron",70,315,53,236,.0031'
  '"Malleable Iron",75,356,56,267,.0035'
  '"Ductile Iron",56,318,42,238,.0024'
  '"Low Carbon Steels",75,281,56,211,.0027'
  '"Free Machining Steels",100,325,75,244,.0025'
  '"Nickel Alloys",20,75,15,56,.0008'
  '"Titanium",68,225,34,113,.0012'
  '"Titanium Alpha Alloys",38,150,19,75,.0011'
  '"Titanium Beta Alloys",20,75,15,56,.0001'
  '"Graphite-High Abrasivity",210,412.5,33.75,93.75,.008'
  '"Graphite-Medium Abrasivity",255,435,41.25,108.75,.012 '
  '"Graphite-Low Abrasivity",297.25,492.5,52.5,131.25,.0154'
)
printf '%s\r\n' "${rows[@]}" >"$work/expected.ini"
if ! cmp "$work/expected.ini" "$prefix/share/kestrova99/material.ini"; then
  fail "the delivered material.ini differs:"
  diff <(od -c "$work/expected.ini") <(od -c "$prefix/share/kestrova99/material.ini") | head -20
fi

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { fail "the metainfo does not validate"; cat "$work/appstream.log"; }
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
# The release the metainfo describes is the version the About box shows.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -q '<release version="4.0.6"' "$metainfo" || fail "the metainfo's release is not 4.0.6"
grep -q '<p>Version 4.0.6 of the shop calculators.</p>' "$metainfo" || fail "the metainfo's release notes do not say 4.0.6"

[ "$failures" -eq 0 ] || exit 1
echo "install: the installed tree is complete"
