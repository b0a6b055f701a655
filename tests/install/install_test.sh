#!/bin/sh
# Installs the build into a scratch prefix and checks that everything is where it belongs: the
# program (which runs), the help text, every sample font of fonts/, the manual page, which names
# the prefix's folders and whose every example runs as it stands (the line that starts the editor
# aside), pasted into a shell in a scratch folder.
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

examples=$(sed -n '/^\.EX$/,/^\.EE$/p' "$manual" | sed -e '/^\.E[XE]$/d' -e 's/\\-/-/g' -e 's/\\e/\\/g' \
  -e "s/\\\\(aq/'/g" | grep -v '^tessalum [^ -][^ ]*$')
[ -n "$examples" ] || fail "the manual page has no examples"
if ! output=$(cd "$work" && PATH="$prefix/bin:$PATH" TERM=xterm sh -e -c "$examples" </dev/null 2>&1); then
  echo "$output" >&2
  fail "an example of the manual page fails:
$examples"
fi
echo "installed and checked in $prefix"
