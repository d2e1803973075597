#!/usr/bin/env bash
# Runs the examples of README.md and docs/, so that none of them goes stale:
# - in a ```console block, each line "$ COMMAND" is run and must print the lines that follow it;
# - a ```c block is compiled against the public header and the module, and run (a block without a main
#   runs as the body of one, after an engine has been made and opened); a ```python block is run;
# - a ```cpp block must be the rules' own code;
# - each example in a table of docs/commands.md is spoken and must succeed without a message;
# - each word of phonetic input in a table of docs/commands.md reads back as itself.
# Build commands (scripts/say, cmake --install) are left to CI and scripts/install-check.
#
# When a change of the rules changes what a console example prints, `examples.sh --update ...` writes the new
# output into the page; read the difference before committing it.
#
#     examples.sh [--update] SOURCE_FOLDER TAVORIN CHART_WALK
set -u
update=false
[[ ${1-} == --update ]] && update=true && shift
root=$1
tavorin=$2
chart_walk=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$tavorin" "$work/bin/tavorin"
ln -s "$chart_walk" "$work/bin/chart_walk"
failures=0

fail() {
    echo "$1"
    failures=$((failures + 1))
}

# The blocks of one kind in a file, each written to "$work/block.N"; prints how many.
blocks() { # kind, file
    awk -v kind="$1" -v out="$work/block" '
        /^```/ { if (inside) { inside = 0; close(name) } else if ($0 == "```" kind) { inside = 1; name = out "." ++n; printf "" > name }; next }
        inside { print > name }
        END { print n + 0 }' "$2"
}

# Checks the console blocks of a file, or with --update writes what the commands print into them.
run_console() { # file
    local inside=false command="" expected="" line rewritten=$work/rewritten.md name=${1#"$root"/}
    finish() {
        [[ -z $command ]] && return
        local found
        found=$(cd "$work/run" && PATH="$work/bin:$PATH" bash -c "$command" 2>&1)
        printf '$ %s\n' "$command" >>"$rewritten"
        [[ -n $found ]] && printf '%s\n' "$found" >>"$rewritten"
        [[ $found == "$expected" || $update == true ]] ||
            fail "$1: \$ $command"$'\n'"  expected: $expected"$'\n'"  found:    $found"
        command=""
    }
    : >"$rewritten"
    while IFS= read -r line; do
        if [[ $inside == false ]]; then
            [[ $line == '```console' ]] && inside=true && rm -rf "$work/run" && mkdir "$work/run"
            printf '%s\n' "$line" >>"$rewritten"
        elif [[ $line == '```' ]]; then
            finish "$name"
            inside=false
            printf '%s\n' "$line" >>"$rewritten"
        elif [[ $line == '$ '* ]]; then
            finish "$name"
            command=${line#\$ }
            expected=""
        else
            expected+=${expected:+$'\n'}$line
        fi
    done <"$1"
    if [[ $update == true ]] && ! cmp -s "$rewritten" "$1"; then
        cp "$rewritten" "$1"
        echo "updated ${1#"$root"/}"
    fi
}

# A fragment uses `engine` and `op`, and may hand `on_audio` and `my_context` to the engine.
c_prelude='#include <stdio.h>
#include <tavorin/engine.h>
static void on_audio(int32_t count, const int32_t* samples, void* context) {
    (void)samples;
    *(long*)context += count;
}
static long my_context_samples;
static void* my_context = &my_context_samples;'

run_c() { # file, block
    local program=$work/example.c
    if grep -q 'int main' "$2"; then
        cp "$2" "$program"
    else
        {
            echo "$c_prelude"
            echo 'int main(void) {'
            grep -q 'getObject' "$2" || echo '    void* object = NULL;
    getObject(TAVORIN_ENGINE, &object);
    TavorinEngine* engine = object;
    const TavorinEngineOperations* op = engine->operations;
    op->engine_open(engine);'
            cat "$2"
            echo '    (void)on_audio;
    (void)my_context;
    op->engine_release(engine);
    return 0;
}'
        } >"$program"
    fi
    local library
    library=$(dirname "$tavorin")
    # shellcheck disable=SC2086  # the flags are several words
    if ! cc -std=c99 -Wall -Wextra -Werror ${EXAMPLE_CFLAGS-} -I "$root/include" "$program" -L "$library" -ltavorin \
        -Wl,-rpath,"$library" -o "$work/example" 2>"$work/cc.txt"; then
        fail "$1: a C example does not compile: $(cat "$work/cc.txt")"
    elif ! (cd "$work/run" && "$work/example" >/dev/null 2>"$work/run.txt"); then
        fail "$1: a C example fails: $(cat "$work/run.txt")"
    fi
}

# The public header alone, in C and in C++, with every warning that a host may turn on.
printf '#include <tavorin/engine.h>\nint main(void) { return 0; }\n' >"$work/header.c"
for compiler in "cc -std=c99 -pedantic" "c++ -x c++ -std=c++11 -pedantic"; do
    # shellcheck disable=SC2086  # the compiler and its flags are several words
    $compiler -Wall -Wextra -Wunused-const-variable -Werror -I "$root/include" -c "$work/header.c" \
        -o /dev/null 2>"$work/cc.txt" || fail "the header warns in ${compiler%% *}: $(cat "$work/cc.txt")"
done

# A python block is a host of its own: it loads the module by its name, from the build folder.
run_python() { # file, block
    local preload=""
    # A module built with sanitizers needs their runtimes loaded first.
    for runtime in asan ubsan; do
        [[ ${EXAMPLE_CFLAGS-} == *sanitize* ]] && preload+="$(cc -print-file-name="lib$runtime.so") "
    done
    if ! (cd "$work/run" && LD_LIBRARY_PATH="$(dirname "$tavorin")" LD_PRELOAD="$preload" \
        ASAN_OPTIONS=detect_leaks=0 python3 "$2" >/dev/null 2>"$work/run.txt"); then
        fail "$1: a Python example fails: $(cat "$work/run.txt")"
    fi
}

for file in "$root/README.md" "$root"/docs/*.md; do
    run_console "$file"
    for kind in c python; do
        count=$(blocks "$kind" "$file")
        for ((n = 1; n <= count; ++n)); do
            rm -rf "$work/run" && mkdir "$work/run"
            "run_$kind" "${file#"$root"/}" "$work/block.$n"
        done
    done
done

# A ```cpp block is the rules' own code, so that the build compiles it: its lines, blanks aside, stand in
# one file of rules/ in that order, a "// ..." line standing for lines left out.
cpp_found=$(python3 - "$root" <<'PYTHON'
import pathlib, re, sys
root = pathlib.Path(sys.argv[1])
def lines(text):
    return [line.strip() for line in text.splitlines() if line.strip()]
sources = {path: lines(path.read_text(errors="replace")) for path in sorted(root.glob("rules/**/*.[ch]*"))}
def contains(source, parts):
    start = 0
    for part in parts:
        for at in range(start, len(source) - len(part) + 1):
            if source[at:at + len(part)] == part:
                start = at + len(part)
                break
        else:
            return False
    return True
for page in [root / "README.md", *sorted(root.glob("docs/*.md"))]:
    for number, block in enumerate(re.findall(r"^```cpp\n(.*?)^```$", page.read_text(), re.M | re.S), 1):
        parts = [lines(part) for part in re.split(r"^\s*// \.\.\.$", block, flags=re.M)]
        if not any(contains(source, parts) for source in sources.values()):
            print(f"{page.relative_to(root)}: C++ block {number} is in no file of rules/")
PYTHON
)
[[ -z $cpp_found ]] || fail "$cpp_found"

# The last cell of each table row of commands.md, and in the table of phones every example.
commands=$root/docs/commands.md
# shellcheck disable=SC2016  # the backquotes are the commands' own
while IFS= read -r example; do
    [[ -z $example ]] && continue
    message=$(cd "$work" && "$tavorin" --phones -- "$example" 2>&1 >/dev/null)
    status=$?
    if ((status != 0)) || [[ -n $message ]]; then
        fail "docs/commands.md: '$example' gives $status: $message"
    fi
done < <(sed -n 's/^|.*| `` \(.*\) `` |$/\1/p' "$commands" | grep -v '^`\[')
# shellcheck disable=SC2016
while IFS= read -r word; do
    found=$("$tavorin" --phones -- "$word" 2>&1)
    [[ $found == "$word" ]] || fail "docs/commands.md: $word reads back as $found"
done < <(grep -o '`` `\[[^]]*\] ``' "$commands" | sed 's/^`` //; s/ ``$//')

((failures == 0)) || echo "$failures examples failed"
exit $((failures != 0))
