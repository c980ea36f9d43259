#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the bash completion of zentavo as bash-completion runs it, on a few command lines, with the
# built program first on PATH and a journal of a real run to offer for --undo=; fish's completion
# on some of them too; checks that the zsh completion parses.
set -uo pipefail
binary=${1:?usage: completion_test.sh ZENTAVO_BINARY}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/state" "$work/files/sub"
ln -s "$(realpath "$binary")" "$work/bin/zentavo"
export PATH="$work/bin:$PATH" XDG_STATE_HOME="$work/state"
cd "$work/files" || exit 1
touch job.zvp notes.txt plan.csv report.doc

# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=../../data/completion/zentavo.bash
source "$source_dir/data/completion/zentavo.bash"

# compopt works only while bash itself runs a completion.
compopt() { :; }

failures=0
# expect "WORD|WORD|..." LINE: the line split into words as bash splits it (at blanks, and
# around "=", which COMP_WORDBREAKS holds), the cursor at its end; the completions, sorted, must
# be the expected ones.
expect() {
    local want=$1 line=$2 word
    COMP_WORDS=()
    for word in $line; do
        if [[ $word == *=* ]]; then
            COMP_WORDS+=("${word%%=*}" "=" "${word#*=}")
        else
            COMP_WORDS+=("$word")
        fi
    done
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _zentavo zentavo "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd'|')
    if [[ "$got" != "$want" ]]; then
        echo "FAIL: '$line' completes to '$got', not '$want'" >&2
        failures=$((failures + 1))
    fi
}

zentavo --rule=TO_UPPER --execute notes.txt 2>/dev/null || echo "FAIL: the run for a journal" >&2
journal=$(zentavo --runs | cut -f6)
[[ -f "$journal" ]] || { echo "FAIL: no journal listed" >&2; failures=$((failures + 1)); }

expect "--plan=" "zentavo --pl"
expect "--save|--save-project=|--saveas=" "zentavo --sav"
expect "pairs|rows" "zentavo --plan="
expect "$journal" "zentavo --undo="
expect "NOTES.txt|plan.csv|sub" "zentavo /test --export="
expect "job.zvp|sub" "zentavo /s "
expect "NOTES.txt|job.zvp|plan.csv|report.doc|sub" "zentavo --rule=TO_LOWER "
expect "REGEX_REPLACE:|REPLACE_SUBSTRING:" "zentavo --rule=RE"
expect "CHANGE_EXTENSION:|CUT_PREFIX:|CUT_SUFFIX:|CYRILLIC_TO_TRANSLIT" "zentavo --ext-rule=C"
expect "sub" "zentavo --copy-to="

# fish completes a command line itself with complete -C.
expect_fish() {
    local want=$1 line=$2 got
    got=$(fish -c "source $(printf %q "$source_dir/data/completion/zentavo.fish")
                   complete -C $(printf %q "$line")" | cut -f1 | LC_ALL=C sort | paste -sd'|')
    if [[ "$got" != "$want" ]]; then
        echo "FAIL: fish completes '$line' to '$got', not '$want'" >&2
        failures=$((failures + 1))
    fi
}
expect_fish "--plan=pairs|--plan=rows" "zentavo --plan="
expect_fish "--undo=$journal" "zentavo --undo="
expect_fish "--export=NOTES.txt|--export=plan.csv|--export=sub/" "zentavo --export="
expect_fish "job.zvp|sub/" "zentavo "
expect_fish "NOTES.txt|job.zvp|plan.csv|report.doc|sub/" "zentavo --rule=TO_LOWER "

zsh -n "$source_dir/data/completion/_zentavo" || failures=$((failures + 1))

if ((failures)); then
    echo "$failures completion checks failed" >&2
    exit 1
fi
echo "the completions of bash and fish answer as expected and zsh's parses"
