#!/usr/bin/env bash
# A mistake in a dictionary stops the build with its file and line.
set -u
compiler=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'lexicon roots\nlists names\n' >"$work/index.txt"
failures=0

refuses() { # expected message; the file comes on standard input
    cat >"$work/words.txt"
    if message=$("$compiler" "$work/index.txt" "$work/out" "$work/words.txt" 2>&1) ||
        [[ $message != *"words.txt:"$1* ]]; then
        echo "expected '$1', got '$message'"
        failures=$((failures + 1))
    fi
}

refuses '4: duplicate key' <<<$'[names]\nnew york\n\nnew york'
refuses '2: unknown character' <<<$'[names]\nžeta'
refuses '1: unknown dictionary' <<<'[verbs]'
refuses '2: unknown phone j' <<<$'[roots]\njam : j A m'
refuses '2: nown is no value of category' <<<$'[roots]\njam : J A m ; category=nown'
refuses '3: unknown test' <<<$'[roots]\nuse : y u s\n | sometimes : y u z'
refuses '2: unknown word list' <<<$'[roots]\nrefuse | word+next in verbs : r I f y u z'
refuses '2: word+next takes in' <<<$'[roots]\nrefuse | word+next is refuse : r I f y u z'
refuses '2: the value is out of range' <<<$'[roots]\njam : J A m ; stress_level=-1'
refuses '2: the value is out of range' <<<$'[roots]\njam | prev.stress_level=70000 : J A m'
refuses '3: stress=abc is no stress pattern' <<<$'@setting stress pattern\n[roots]\njam : J A m ; stress=abc'
refuses '3: stress=12x is no stress pattern' <<<$'@setting stress pattern\n[roots]\njam : J A m ; stress=12x'
refuses '3: the stress pattern 01 stresses a vowel past the 1' <<<$'@setting stress pattern\n[roots]\njam : J A m ; stress=01'
refuses '3: stress needs a value' <<<$'@setting stress pattern\n[roots]\njam : J A m ; stress'
refuses '2: split=3 lies outside the key jam' <<<$'[roots]\njam : J A m ; split=3'
refuses '2: split2=0 lies outside the key jam' <<<$'[roots]\njam : J A m ; split2=0'
refuses '2: x is no number' <<<$'[roots]\njam : J A m ; split=x'
refuses '2: category needs a value' <<<$'[roots]\njam : J A m ; category'
refuses '*: roots is overfull' < <(echo '[roots]' && seq -f 'key%06g : k i' 3000)
exit "$failures"
