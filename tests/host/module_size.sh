#!/usr/bin/env bash
# The module, stripped, with all its data, stays under 1.6 MB: the size of a small speech module for one
# language.
set -eu
strip=$1 module=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$strip" -o "$work/module" "$module"
size=$(stat -c %s "$work/module")
limit=1600000
if ((size >= limit)); then
    echo "the stripped module takes $size bytes, $((size - limit)) more than $limit"
    exit 1
fi
# Nor does it load the mathematics library, which took longer to load than the first word takes to speak.
if readelf -d "$module" | grep -q 'NEEDED.*libm\.so'; then
    echo "the module loads the mathematics library"
    exit 1
fi
