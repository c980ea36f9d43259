# SPDX-License-Identifier: GPL-3.0-or-later
# Fish completion of zentavo: its switches, the journals "zentavo --runs" lists for --undo=, the
# export formats for --export=, rule keywords for --rule= and --ext-rule=, and project files
# (*.zvp) as the argument of a project job.

function __zentavo_journals
    command -q zentavo; and zentavo --runs 2>/dev/null | cut -f6
end

# The folders, and the files whose names end in one of the extensions given (without the dot,
# in any letter case), that begin with the word being completed (after "--name=").
function __zentavo_paths
    set -l word (commandline -ct | string replace -r -- '^--[^=]*=' '')
    set -l pattern '\.('(string join '|' -- $argv)')$'
    for path in $word*
        if test -d $path
            echo $path/
        else if set -q argv[1]; and string match -qir -- $pattern $path
            echo $path
        end
    end
end

# Whether the command line holds a rule: its arguments are then the files to rename.
function __zentavo_has_rules
    commandline -opc | string match -qr -- '^--(ext-)?rule(=|$)'
end

set -l __zentavo_rules TO_UPPER TO_LOWER FIRST_TO_UPPER CYRILLIC_TO_TRANSLIT USE_NUMERIC_SCHEMA: \
    REPLACE_SUBSTRING: ADD_PREFIX: ADD_SUFFIX: CUT_PREFIX: CUT_SUFFIX: REGEX_REPLACE: EXPRESSION:

# Files only where an argument takes one: a project, or after a rule any file.
complete -c zentavo -f
complete -c zentavo -n __zentavo_has_rules -F
complete -c zentavo -n 'not __zentavo_has_rules' -a '(__zentavo_paths zvp)'

complete -c zentavo -s s -l silent -d 'Batch mode: run without a window'
complete -c zentavo -s e -l execute -d 'Execute the project or the rules'
complete -c zentavo -l test -l dry-run -d 'Show what a run would do'
complete -c zentavo -l export -x -d 'Write the dry run to a file' \
    -a '(__zentavo_paths txt csv slk html htm xml xls xlsx)'
complete -c zentavo -l clearfiles -d 'Remove all files from the project'
complete -c zentavo -l addfile -r -F -d 'Add a file to the project'
complete -c zentavo -l save -d 'Save the project to its own file'
complete -c zentavo -l saveas -x -a '(__zentavo_paths zvp)' -d 'Save the project to a file'
complete -c zentavo -l undo -f -a '(__zentavo_journals)' -d 'Undo the last run or a journal'
complete -c zentavo -l runs -d 'List the journals of the runs'
complete -c zentavo -l help -d 'Show the usage'
complete -c zentavo -l version -d 'Show the version and the licence'
complete -c zentavo -l rule -x -a "$__zentavo_rules" -d 'A rule for the file names'
complete -c zentavo -l ext-rule -x -a "$__zentavo_rules CHANGE_EXTENSION:" -d 'A rule for the extensions'
complete -c zentavo -l copy-to -x -a '(__zentavo_paths)' -d 'Copy the files to a folder'
complete -c zentavo -l log -r -F -d 'Write the log of the run to a file'
complete -c zentavo -l plan -x -a 'pairs rows' -d 'How the dry run is shown'
complete -c zentavo -l files-from -r -F -d 'Take the files of a NUL-separated list'
complete -c zentavo -l save-project -x -a '(__zentavo_paths zvp)' \
    -d 'Write the equivalent project'
