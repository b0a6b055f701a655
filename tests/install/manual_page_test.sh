#!/bin/sh
# Formats the manual page with every groff warning on (and checks it with mandoc where that is
# installed); any message fails the test.
# Usage: manual_page_test.sh PAGE
set -eu
page=$1
command -v groff >/dev/null || { echo "manual page test: groff is not installed (groff-base)" >&2; exit 1; }
messages=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$messages" ] || { echo "$messages" >&2; exit 1; }
if command -v mandoc >/dev/null; then
  mandoc -Tlint -W warning "$page" >&2 || exit 1
fi
echo "manual page formats cleanly"
