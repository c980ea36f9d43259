# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion of zentavo: its switches, the journals "zentavo --runs" lists for --undo=, the
# export formats for --export=, rule keywords for --rule= and --ext-rule=, and project files
# (*.zvp) as the argument of a project job; after a rule, any file.

_zentavo_switches='--silent --execute --test --dry-run --export= --clearfiles --addfile= --save
    --saveas= --undo --undo= --runs --help --version --rule= --ext-rule= --copy-to= --log=
    --plan= --files-from= --save-project='
_zentavo_rules='TO_UPPER TO_LOWER FIRST_TO_UPPER CYRILLIC_TO_TRANSLIT USE_NUMERIC_SCHEMA:
    REPLACE_SUBSTRING: ADD_PREFIX: ADD_SUFFIX: CUT_PREFIX: CUT_SUFFIX: REGEX_REPLACE: EXPRESSION:'

# The journals of the user's runs, newest first: the last field of each line of --runs (a journal
# path never holds a tab; zentavo shows one escaped).
_zentavo_journals() {
    "${COMP_WORDS[0]}" --runs 2>/dev/null | cut -f6
}

_zentavo() {
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --undo)
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$(_zentavo_journals)" -- "$cur"))
            return
            ;;
        --export)
            _filedir '@(txt|csv|slk|html|htm|xml|xls|xlsx)'
            return
            ;;
        --saveas | --save-project)
            _filedir zvp
            return
            ;;
        --addfile | --log | --files-from)
            _filedir
            return
            ;;
        --copy-to)
            _filedir -d
            return
            ;;
        --plan)
            COMPREPLY=($(compgen -W 'pairs rows' -- "$cur"))
            return
            ;;
        --rule)
            COMPREPLY=($(compgen -W "$_zentavo_rules" -- "$cur"))
            [[ ${COMPREPLY-} == *: ]] && compopt -o nospace
            return
            ;;
        --ext-rule)
            COMPREPLY=($(compgen -W "$_zentavo_rules CHANGE_EXTENSION:" -- "$cur"))
            [[ ${COMPREPLY-} == *: ]] && compopt -o nospace
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$_zentavo_switches" -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    # With rules on the line the arguments are the files to rename; otherwise a project.
    local word
    for word in "${words[@]}"; do
        if [[ $word == --rule || $word == --ext-rule || $word == --rule=* ||
            $word == --ext-rule=* ]]; then
            _filedir
            return
        fi
    done
    _filedir zvp
}
complete -F _zentavo zentavo
