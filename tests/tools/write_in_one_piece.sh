#!/usr/bin/env bash
# The module is written again after linking: the same bytes and mode under the same name, or an error.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fails() { echo "$1"; failures=$((failures + 1)); }

# Larger than a pipe's or a stream's buffer, so that a short read or write would show.
head -c 3000001 /dev/urandom >"$work/module"
chmod 750 "$work/module"
cp -p "$work/module" "$work/expected"
"$tool" "$work/module" || fails "the rewrite failed"
cmp -s "$work/module" "$work/expected" || fails "the bytes changed"
[[ $(stat -c %a "$work/module") == 750 ]] || fails "the mode changed to $(stat -c %a "$work/module")"

: >"$work/empty"
"$tool" "$work/empty" && [[ ! -s $work/empty ]] || fails "an empty file was not kept empty"

# A file that is missing or cannot be replaced is an error, and leaves nothing behind.
"$tool" "$work/missing" 2>/dev/null && fails "a missing file was not reported"
mkdir "$work/sealed" && cp "$work/expected" "$work/sealed/module" && chmod 500 "$work/sealed"
if [[ $(id -u) != 0 ]]; then
    "$tool" "$work/sealed/module" 2>/dev/null && fails "a file in a folder that may not be written was rewritten"
fi
chmod 700 "$work/sealed"
[[ $(ls "$work/sealed") == module ]] || fails "the rewrite left $(ls "$work/sealed")"
[[ $(ls "$work") == "$(printf 'empty\nexpected\nmodule\nsealed')" ]] || fails "the rewrite left $(ls "$work")"
exit "$failures"
