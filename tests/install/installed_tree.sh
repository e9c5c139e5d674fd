#!/bin/sh
# Installs the build into a scratch prefix and checks the tree as the desktop
# and its tools will read it: the programs answer from there, the help topics
# are found from the installed binary, and the desktop entry, the AppStream
# file, the MIME description, the icons and the manual pages are sound.
# Arguments: cmake, the build folder, the help probe, the expected version.
set -eu
cmake=$1 build=$2 probe=$3 title=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
prefix=$root/usr
# The component keeps the manifest of a real install (install_manifest.txt) apart.
"$cmake" --install "$build" --prefix "$prefix" --component taviolin >/dev/null
fail() { echo "installed tree: $*" >&2; exit 1; }

# Both programs name the version, with no display.
for program in taviolin taviolin-tool; do
  shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version)
  [ "$shown" = "$title" ] || fail "$program --version printed '$shown', not '$title'"
done

# A program in bin/ finds the topics where the install put them.
cp "$probe" "$prefix/bin/help_probe"
folder=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/help_probe" 2>/dev/null) || fail "no help topic opened from $prefix/bin"
[ "$(realpath "$folder")" = "$(realpath "$prefix/share/taviolin/help")" ] ||
  fail "the help topics were looked for in $folder"
rm "$prefix/bin/help_probe"

desktop=$prefix/share/applications/taviolin.desktop
# Categories Office and Education draw a hint (the entry shows in both menus): hints are no fault.
desktop-file-validate --no-hints "$desktop" >"$work/desktop" 2>&1 || { cat "$work/desktop"; fail "desktop entry"; }
appstreamcli validate-tree --no-net "$root" >"$work/appstream" 2>&1 || { cat "$work/appstream"; fail "AppStream"; }
xmllint --noout "$prefix/share/mime/packages/taviolin.xml"

# The desktop entry names what the install holds.
grep -qx 'Exec=taviolin %f' "$desktop" || fail "the entry does not start taviolin on a file"
[ -x "$prefix/bin/taviolin" ] || fail "no taviolin in bin/"
grep -qx 'MimeType=application/x-taviolin-data;' "$desktop" || fail "the entry names no data file type"
grep -q 'type="application/x-taviolin-data"' "$prefix/share/mime/packages/taviolin.xml" ||
  fail "the MIME description is of another type"

# The MIME database takes the description: a name in any case, or the word at the start.
mkdir -p "$work/mime/packages"
cp "$prefix/share/mime/packages/taviolin.xml" "$work/mime/packages/"
XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>"$work/mime.err"
[ ! -s "$work/mime.err" ] || { cat "$work/mime.err"; fail "update-mime-database complained"; }
grep -q '^[0-9]*:application/x-taviolin-data:\*\.kvb$' "$work/mime/globs2" || fail "no *.kvb glob"
grep -q '^[0-9]*:application/x-taviolin-data:\*\.kvb:cs' "$work/mime/globs2" &&
  fail "the *.kvb glob minds the case"
grep -aq 'Kovabin' "$work/mime/magic" || fail "no magic for the data file"

# Each icon is drawn at the size of its folder (the width and height of the PNG header).
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/taviolin.png
  [ -f "$icon" ] || fail "no $size pixel icon"
  set -- $(od -An -tu1 -j16 -N8 "$icon")
  [ $(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4)) = "$size" ] &&
    [ $(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8)) = "$size" ] || fail "$icon is not $size pixels"
done

# The manual pages format without a warning, and name every verb and option
# that the programs' own --help names.
man=$prefix/share/man/man1
for page in taviolin taviolin-tool; do
  warnings=$(groff -man -ww -z "$man/$page.1" 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  "$prefix/bin/$page" --help | grep -o -- '--[a-z]*' | sort -u | while read -r option; do
    grep -qF -- "$(echo "$option" | sed 's/-/\\-/g')" "$man/$page.1" || fail "$page.1 lacks $option"
  done
done
"$prefix/bin/taviolin-tool" --help | sed -n 's/^  taviolin-tool \([a-z][a-z]*\) .*/\1/p' | while read -r verb; do
  grep -q "^\.B $verb " "$man/taviolin-tool.1" || fail "taviolin-tool.1 lacks the verb $verb"
done
