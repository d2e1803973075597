#!/usr/bin/env bash
# The tavorin program, as a user runs it.
set -u
tavorin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

same() { # what; expected; found
    [[ $2 == "$3" ]] && return
    echo "$1: expected '$2', found '$3'"
    failures=$((failures + 1))
}
fails() { # exit status; arguments
    "$tavorin" "${@:2}" </dev/null >/dev/null 2>error.txt
    same "status of: ${*:2}" "$1" $?
    same "lines of the message of: ${*:2}" 1 "$(wc -l <error.txt)"
}
phones() { printf "$1" | "$tavorin" --phones; }

same exports "DllRegisterServer DllUnregisterServer getObject" \
    "$(nm -D --defined-only -j "$(dirname "$tavorin")/libtavorin.so" | LC_ALL=C sort | xargs)"

same transcription '`[h0x.l1o] `[w1Rld]' "$("$tavorin" Hello, world. --phones)"
same 'a line for each line' $'`[h0x.l1o]\n\n`[w1Rld]' "$(phones 'hello\r\n\nworld')"
same 'UTF-8' "$(phones "it's fine, Lodz")" "$(phones 'it’s ﬁne, Łodź 🙂')"
same 'Windows-1252' "$(phones 'café it’s')" "$(phones 'caf\xe9 it\x92s')"
same 'text after ^, \ and NUL' 4 "$(phones 'world ^ world \\\\ world\0world' | grep -o w1Rld | wc -l)"

echo 'Hello, world. Hello again' >text.txt
"$tavorin" -f text.txt -o file.wav
"$tavorin" -o - <text.txt | cat >piped.wav
same 'size in the header' $(($(stat -c %s file.wav) - 44)) "$(od -An -tu4 -j40 -N4 file.wav | xargs)"
same 'samples through a pipe' '' "$(cmp -i 44 file.wav piped.wav)"

fails 2 Hello
fails 2 Hello --loud -o file.wav
fails 2 Hello -f text.txt -o file.wav
fails 1 -f missing.txt -o file.wav
fails 1 -f . -o file.wav
fails 1 -f text.txt -o text.txt
same 'the output of a run that cannot start' '' "$(cmp -i 44 file.wav piped.wav)"
fails 1 Hello -o no/such/folder.wav
fails 1 Hello -o /dev/full
exit "$failures"
