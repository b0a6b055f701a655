#!/bin/sh
# Installs the build into a scratch prefix and checks that everything is where it belongs: the
# program (which runs), the help text, every sample font of fonts/, the manual page, which names
# the prefix's folders; then every example of the README and of the manual page (the lines that
# start the editor aside) pasted twice in a row into a shell in a fresh folder, with the output the
# README shows.
# Usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -eu
cmake=$1 build=$2 source=$3
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/tessalum" ] || fail "no executable bin/tessalum"
version=$("$prefix/bin/tessalum" --version) || fail "bin/tessalum --version failed"
case $version in "tessalum "*) ;; *) fail "unexpected version text: $version" ;; esac

cmp -s "$source/TESSHELP.TXT" "$prefix/share/tessalum/TESSHELP.TXT" || fail "share/tessalum/TESSHELP.TXT missing or different"
for font in "$source"/fonts/*.LCF "$source"/fonts/*.flf; do
  [ -e "$font" ] || continue
  name=$(basename "$font")
  cmp -s "$font" "$prefix/share/tessalum/fonts/$name" || fail "share/tessalum/fonts/$name missing or different"
  case $name in
    *.LCF) "$prefix/bin/tessalum" info "$prefix/share/tessalum/fonts/$name" >/dev/null || fail "info $name failed" ;;
  esac
done

manual="$prefix/share/man/man1/tessalum.1"
[ -s "$manual" ] || fail "no manual page share/man/man1/tessalum.1"
grep -q '^\.TH TESSALUM 1' "$manual" || fail "share/man/man1/tessalum.1 is not the manual page"
grep -q "$prefix/share/tessalum/fonts" "$manual" || fail "the manual page does not name $prefix/share/tessalum/fonts"
! grep -q '/usr/local' "$manual" || fail "the manual page names /usr/local, not the prefix"


# Every example of the README (its sh blocks; the bash blocks are the build's own steps, run in the
# source tree) and of the manual page, pasted into a shell in a fresh folder twice in a row, as a
# reader pastes them: each must run both times, and an example followed by a text block must print
# exactly that text.
readme_examples=$work/readme
mkdir "$readme_examples"
awk -v dir="$readme_examples" '
  function strip(line) { return substr(line, 1, length(indent)) == indent ? substr(line, length(indent) + 1) : line }
  match($0, /^ *```sh$/) { n++; indent = substr($0, 1, RLENGTH - 5); block = dir "/" n ".sh"; kind = "sh"; next }
  match($0, /^ *```text$/) && last == n && kind == "" { indent = substr($0, 1, RLENGTH - 7); block = dir "/" n ".out"; kind = "text"; printf "" > block; next }
  /^ *```/ { if (kind == "sh") last = n; else last = -1; kind = ""; next }
  kind != "" { print strip($0) > block; next }
  NF > 0 { last = -1 }
' "$source/README.md"
ls "$readme_examples"/*.sh >/dev/null 2>&1 || fail "the README has no examples"
paste_twice() {  # FOLDER LABEL SCRIPT [EXPECTED]
  for round in 1 2; do
    if ! (cd "$1" && PATH="$prefix/bin:$PATH" TERM=xterm sh -e "$3" </dev/null >"$work/printed" 2>"$work/stderr"); then
      cat "$work/stderr" >&2
      fail "$2 fails when pasted (round $round):
$(cat "$3")"
    fi
    if [ -n "${4:-}" ] && ! cmp -s "$4" "$work/printed"; then
      diff "$4" "$work/printed" >&2 || true
      fail "$2 prints other than the README shows (round $round):
$(cat "$3")"
    fi
  done
}
fresh=$work/fresh
for example in "$readme_examples"/*.sh; do
  rm -rf "$fresh" && mkdir "$fresh"
  expected=${example%.sh}.out
  [ -e "$expected" ] || expected=
  paste_twice "$fresh" "a README example" "$example" "$expected"
done

sed -n '/^\.EX$/,/^\.EE$/p' "$manual" | sed -e '/^\.E[XE]$/d' -e 's/\\-/-/g' -e 's/\\e/\\/g' \
  -e "s/\\\\(aq/'/g" | grep -v '^tessalum [^ -][^ ]*$' >"$work/manual.sh" || true
[ -s "$work/manual.sh" ] || fail "the manual page has no examples"
rm -rf "$fresh" && mkdir "$fresh"
paste_twice "$fresh" "an example of the manual page" "$work/manual.sh"
echo "installed and checked in $prefix"
