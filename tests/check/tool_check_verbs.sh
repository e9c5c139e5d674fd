#!/bin/sh
# The check verbs of taviolin-tool on a copy of a damaged data file: the
# report lines and summary as the error window forms them, a repair only with
# --repair, and exit status 0 whatever the checks report.
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$2" "$work/D.KVB"

"$tool" integrity "$work/D.KVB" >"$work/found" 2>/dev/null
cat >"$work/expected" <<'END'
Person 1 has unreadable lines of notes
Person 2 is after the last recorded person
Person 3 is after the last recorded person
Event 4 has no associated people
Event 4 is an event with too many people
Event 4 has a corrupt person list
Person 2 has inconsistent birth year, it will be corrected
The count of used people slots was wrong
The check reported 8 errors and warnings
END
diff "$work/expected" "$work/found"
# Without --repair the file was not changed.
cmp "$2" "$work/D.KVB"

"$tool" integrity "$work/D.KVB" --repair >/dev/null 2>&1
"$tool" integrity "$work/D.KVB" >"$work/found" 2>/dev/null
cat >"$work/expected" <<'END'
Event 4 has no associated people
Event 4 is an event with too many people
Event 4 has a corrupt person list
The check reported 3 errors and warnings
END
diff "$work/expected" "$work/found"

"$tool" check "$work/D.KVB" --level full >"$work/found"
cat >"$work/expected" <<'END'
Person 1 has birth details with no parents
Person 2 has no birth details
The check reported 2 errors and warnings
END
diff "$work/expected" "$work/found"

"$tool" extract "$work/D.KVB" "$work/E.KVB" --title Part --relations 3 --people 60 --events 120 \
  >"$work/found"
echo "Copied 3 people and 3 events" | diff - "$work/found"
