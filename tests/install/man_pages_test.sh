#!/usr/bin/env bash
# The manual pages format without a single warning, through groff and through man.
# Usage: man_pages_test.sh SOURCE_DIR
set -euo pipefail
status=0
for page in "$1"/docs/man/*.[16]; do
  warnings=$(groff -man -ww -b -z -Tutf8 "$page" 2>&1)
  warnings+=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL: $page:" >&2
    echo "$warnings" >&2
    status=1
  fi
  # Each page has the sections a reader looks for.
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES "SEE ALSO"; do
    grep -q "^\.SH $section\$" "$page" || { echo "FAIL: $page has no $section" >&2; status=1; }
  done
done
exit $status
