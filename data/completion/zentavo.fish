# SPDX-License-Identifier: GPL-3.0-or-later
# Fish completion of zentavo: its switches, the journals "zentavo --runs" lists for --undo=, the
# export formats for --export=, rule keywords for --rule= and --ext-rule=, and project files
# (*.zvp) as the argument of a project job.

function __zentavo_journals
    zentavo --runs 2>/dev/null | cut -f6
end

set -l __zentavo_rules TO_UPPER TO_LOWER FIRST_TO_UPPER CYRILLIC_TO_TRANSLIT USE_NUMERIC_SCHEMA: \
    REPLACE_SUBSTRING: ADD_PREFIX: ADD_SUFFIX: CUT_PREFIX: CUT_SUFFIX: REGEX_REPLACE: EXPRESSION:

complete -c zentavo -s s -l silent -d 'Batch mode: run without a window'
complete -c zentavo -s e -l execute -d 'Execute the project or the rules'
complete -c zentavo -l test -l dry-run -d 'Show what a run would do'
complete -c zentavo -l export -r -d 'Write the dry run to a file' \
    -a '(__fish_complete_suffix .txt .csv .slk .html .htm .xml .xls .xlsx)'
complete -c zentavo -l clearfiles -d 'Remove all files from the project'
complete -c zentavo -l addfile -r -F -d 'Add a file to the project'
complete -c zentavo -l save -d 'Save the project to its own file'
complete -c zentavo -l saveas -r -a '(__fish_complete_suffix .zvp)' -d 'Save the project to a file'
complete -c zentavo -l undo -f -a '(__zentavo_journals)' -d 'Undo the last run or a journal'
complete -c zentavo -l runs -d 'List the journals of the runs'
complete -c zentavo -l help -d 'Show the usage'
complete -c zentavo -l version -d 'Show the version and the licence'
complete -c zentavo -l rule -x -a "$__zentavo_rules" -d 'A rule for the file names'
complete -c zentavo -l ext-rule -x -a "$__zentavo_rules CHANGE_EXTENSION:" -d 'A rule for the extensions'
complete -c zentavo -l copy-to -x -a '(__fish_complete_directories)' -d 'Copy the files to a folder'
complete -c zentavo -l log -r -F -d 'Write the log of the run to a file'
complete -c zentavo -l plan -x -a 'pairs rows' -d 'How the dry run is shown'
complete -c zentavo -l files-from -r -F -d 'Take the files of a NUL-separated list'
complete -c zentavo -l save-project -r -a '(__fish_complete_suffix .zvp)' -d 'Write the equivalent project'
complete -c zentavo -a '(__fish_complete_suffix .zvp)'
