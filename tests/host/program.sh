#!/usr/bin/env bash
# The tavorin program, as a user runs it.
set -u
tavorin=$1
manual=$(cd "$(dirname "$0")/../../docs" && pwd)/tavorin.1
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
ln -s "$tavorin" linked
same 'through a link in another folder' '`[h0x.l1o]' "$(./linked Hello --phones)"
same 'a line for each line' $'`[h0x.l1o]\n\n`[w1Rld]' "$(phones 'hello\r\n\nworld')"
same 'UTF-8' "$(phones "it's fine, Lodz")" "$(phones 'it’s ﬁne, Łodź 🙂')"
same 'Windows-1252' "$(phones 'café it’s')" "$(phones 'caf\xe9 it\x92s')"
same 'text after ^, \ and NUL' 4 "$(phones 'world ^ world \\\\ world\0world' | grep -o w1Rld | wc -l)"

echo 'Hello, world. Hello again' >text.txt
"$tavorin" -f text.txt -o file.wav
"$tavorin" -o - <text.txt | cat >piped.wav
same 'size in the header' $(($(stat -c %s file.wav) - 44)) "$(od -An -tu4 -j40 -N4 file.wav | xargs)"
same 'samples through a pipe' '' "$(cmp -i 44 file.wav piped.wav)"

# A file is written over in place. What is left of a longer one is cut away, and a run that is killed leaves
# a valid WAV of the samples written so far, whatever of the old file follows them.
header_sizes() { echo $(($(stat -c %s "$1") - 44)) "$(od -An -tu4 -j4 -N4 "$1" | xargs)" "$(od -An -tu4 -j40 -N4 "$1" | xargs)"; }
for i in 1 2 3 4 5 6; do echo 'Hello, world. Hello again, and again.'; done >long.txt
"$tavorin" -f long.txt -o long.wav
"$tavorin" Hello -o hello.wav
cp long.wav over.wav
"$tavorin" Hello -o over.wav
same 'a short file over a long one' '' "$(cmp hello.wav over.wav)"
"$tavorin" Hello -o - >over.wav
same 'standard output in a file' '' "$(cmp hello.wav over.wav)"
"$tavorin" -f long.txt -o over.wav
same 'a long file over a short one' '' "$(cmp long.wav over.wav)"
n=$(header_sizes hello.wav | cut -d' ' -f1)
same 'the sizes in the header' "$n $((n + 36)) $n" "$(header_sizes hello.wav)"
mkfifo feed
cp long.wav killed.wav
# The old file's header counts nothing, so that the wait below sees only what the new run counts.
printf '\0\0\0\0' | dd of=killed.wav bs=1 seek=40 conv=notrunc status=none
"$tavorin" -f feed -o killed.wav 2>/dev/null &
speaker=$!
exec 3<>feed  # read and write, so that opening it cannot wait for the reader
echo 'Spoken at once. ' >&3
for _ in $(seq 200); do
    spoken=$(od -An -tu4 -j40 -N4 killed.wav | xargs)
    ((spoken > 0)) && break
    sleep 0.05
done
kill -9 $speaker
wait $speaker 2>/dev/null
exec 3>&-
"$tavorin" 'Spoken at once.' -o whole.wav
same 'a killed run: the file keeps its old length' "$(stat -c %s long.wav)" "$(stat -c %s killed.wav)"
same 'a killed run: the header counts what was written' "1 1 $((spoken + 36))" \
    "$((spoken > 0)) $((spoken + 44 <= $(stat -c %s killed.wav))) $(od -An -tu4 -j4 -N4 killed.wav | xargs)"
same 'a killed run: the samples written' '' "$(cmp -i 44 -n "$spoken" whole.wav killed.wav)"

fails 2 Hello
fails 2 Hello --loud -o file.wav
fails 2 Hello -f text.txt -o file.wav
fails 1 -f missing.txt -o file.wav
fails 1 -f . -o file.wav
fails 1 -f text.txt -o text.txt
same 'the output of a run that cannot start' '' "$(cmp -i 44 file.wav piped.wav)"
fails 1 Hello -o no/such/folder.wav
fails 1 Hello -o /dev/full
# Options that reach the engine's settings.
samples() { echo $(($(stat -c %s "$1") - 44)); }
"$tavorin" 'A short sentence to time.' -o plain.wav
"$tavorin" --rate 400 'A short sentence to time.' -o fast.wav
same 'faster at 400 words a minute' 1 $(($(samples fast.wav) < $(samples plain.wav) * 3 / 4))
"$tavorin" --sample-rate 8000 'A short sentence to time.' -o narrow.wav
same 'the rate in the header' 8000 "$(od -An -tu4 -j24 -N4 narrow.wav | xargs)"
# A rate chosen in the text is the header's; one that changes midway ends the file there.
"$tavorin" '`ohz0 A short sentence to time.' -o chosen.wav
same 'a rate from the text' '' "$(cmp chosen.wav narrow.wav)"
"$tavorin" 'Hello. `ohz0 There.' -o mixed.wav 2>error.txt
status=$?
same 'a rate changed midway' "1 11025 1 $(($(stat -c %s mixed.wav) - 44))" \
    "$status $(od -An -tu4 -j24 -N4 mixed.wav | xargs) $(grep -c '8000 samples a second midway' error.txt) $(od -An -tu4 -j40 -N4 mixed.wav | xargs)"
"$tavorin" --volume 10 --voice lark --pitch 70 'A short sentence to time.' -o quiet.wav
same 'a quiet voice differs' 1 $(cmp -s -i 44 plain.wav quiet.wav; echo $?)
same 'voices listed' 12 "$("$tavorin" --list-voices | wc -l)"
"$tavorin" --voice pip 'Hi.' -o pip.wav
for options in '--voice pip --pitch 50' '--voice PiP' '--voice pip --rate=178' '--voice=pip'; do
    # shellcheck disable=SC2086  # the options are several words
    same "$options is --voice pip" '' "$("$tavorin" $options 'Hi.' -o - | cmp -i 44 - pip.wav 2>&1)"
done
"$tavorin" --voice nobody Hello -o kept.wav 2>error.txt
same 'an unknown voice, with the stored ones' 1 "$(grep -c 'orin, reeve, lark.*dunstan' error.txt)"
cp plain.wav kept.wav
fails 2 --voice nobody Hello -o kept.wav
fails 2 --volume=50 --phones=yes Hello
fails 2 --pitch 101 Hello -o kept.wav
fails 2 --rate fast Hello -o kept.wav
fails 2 --sample-rate 16000 Hello -o kept.wav
fails 2 --dict 3=words.txt Hello -o kept.wav
fails 1 --dict 1=missing.txt Hello -o kept.wav
same 'the output of a refused run' '' "$(cmp plain.wav kept.wav)"

# User dictionaries, and the word whose translation is refused.
printf 'banana\t`[b0x.n1a.n0x]\nplover\tqxz\n' >words.txt
same 'a dictionary word' '`[b0x.n1a.n0x]' "$("$tavorin" --dict 1=words.txt --phones banana)"
"$tavorin" --dict 1=words.txt --phones plover >/dev/null 2>error.txt
same 'a refused translation, reported' 1 "$(grep -c plover error.txt)"

# Events: positions, phone labels and sentence ends, each after the samples made before it; the kinds that
# the manual page lists.
"$tavorin" --events 'Hi there. Bye.' -o events.wav 2>events.txt
same 'events in order of their samples' '' "$(cut -d' ' -f1 events.txt | sort -n -c 2>&1)"
same 'phone labels' 1 $(($(grep -c ' phone ' events.txt) >= 4))
same 'sentence ends' 2 "$(grep -c ' sentence$' events.txt)"
same 'positions add up' 15 "$(grep ' position ' events.txt | awk '{ s += $3 } END { print s }')"
same 'the events of the manual page' "$(sed -n 's/^\.IB samples " \([a-z]*\).*/\1/p' "$manual" | sort | xargs)" \
    "$(cut -d' ' -f2 events.txt | sort -u | xargs)"

# Standard input: lines that follow each other fast are one paragraph, and a line without a full stop is
# spoken once the input pauses. A blank line ends a paragraph.
spoken_phones() { "$tavorin" --events -o /dev/null 2>&1 | awk '$2 == "phone" { printf "%s", $3 } $2 == "sentence" { printf "|" }'; }
same 'an abbreviation at the end of a line' 'kcldaktRdZonztxde#|' \
    "$( (printf 'Call Dr.\n'; sleep 0.03; printf 'Jones today.\n') | spoken_phones)"
same 'a blank line' 'tSAptRwHn#|Itwxzlet#|' "$(printf 'Chapter One\n \nIt was late.\n' | spoken_phones)"
(printf 'No full stop here\n'; sleep 4; printf 'end\n') | "$tavorin" -o waiting.wav &
speaker=$!
sleep 2.5
spoken=$(od -An -tu4 -j40 -N4 waiting.wav | xargs)
wait $speaker
same 'a line without a full stop, before the input ends' 1 $((spoken > 11025))

# The registry lives beneath TAVORIN_HOME.
export TAVORIN_HOME=$work/home
mkdir -p "$TAVORIN_HOME/c/copy"
"$tavorin" --dict 0=words.txt --phones word >/dev/null
same 'the trace of the current dictionary' $'Current dict getting set to non-null\nCurrent dict getting set to NULL ' \
    "$(cat "$TAVORIN_HOME/c/copy/dcttrace.txt")"
engines="$TAVORIN_HOME/registry/HKEY_LOCAL_MACHINE/Software/Quenrik/Tavorin 4.0/SynEngines"
"$tavorin" --register
same 'registered' $'4.7\\0' "$(od -An -c "$engines/1/0/Version Number.REG_SZ" | tr -d ' ')"
"$tavorin" --unregister
same 'unregistered' '' "$(ls "$engines")"
fails 2 --register extra

exit "$failures"
