#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The overwrite question of a copy run started from the real window (zentavo /e job.zvp) on a
# virtual X display, with the openbox window manager and without one: the question comes up over
# the run's progress dialog and takes the keyboard and the mouse, and Yes, No and Cancel each
# reach the run, as the files on disk show. Every wait is for a window or a state to come, with a
# generous limit; everything started here is ended and removed when the script ends.
set -euo pipefail
zentavo=$(realpath "${1:?usage: run_questions_test.sh ZENTAVO_BINARY}")
# Seconds that any one window may take to come or to go.
limit=${ZENTAVO_WINDOW_LIMIT:-90}
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (scripts/deps.sh installs it)" >&2
        exit 1
    }
done

work=$(mktemp -d)
pids=()
cleanup() {
    local i
    # Every child of this script by its parent id (a wait inside a command substitution too), then
    # a wait for each process it started.
    pkill -TERM -P $$ 2>/dev/null || true
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The program under test while it runs; a wait for its windows ends when it has ended.
app=""

# Runs the command until it succeeds; false when the limit passes first or the program ended.
wait_for() {
    local deadline=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        [[ -z "$app" ]] || kill -0 "$app" 2>/dev/null || return 1
        sleep 0.05
    done
}

# The visible windows whose title matches the pattern, one id a line.
windows() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

# The message boxes of the program are captioned with its name alone.
readonly box_title='^Zentavo Pro$'
readonly progress_title='^Copying / Renaming in progress\.\.\.$'
seen_boxes=" "

# A message box not answered before, when there is one.
new_box() {
    local id
    for id in $(windows "$box_title"); do
        [[ "$seen_boxes" == *" $id "* ]] || {
            echo "$id"
            return 0
        }
    done
    return 1
}

window_gone() {
    ! windows "$1" | grep -qx "$2"
}

# Waits for the next message box and prints its id.
next_box() {
    wait_for new_box || {
        echo "no message box came up" >&2
        return 1
    }
    local id
    id=$(new_box)
    seen_boxes+="$id "
    echo "$id"
}

# Whether the window has the input focus.
has_focus() {
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

# Answers the message box with keys typed on the keyboard, that is to the window that has the
# input focus, and waits until it has gone. The keys are typed once the box has the focus. With a
# window manager the box must take it itself. Without one, only the program's own request gives a
# new window the focus, and the X server drops a request that carries an older time than the last
# change of focus, which happens on a loaded machine; there the box is given the focus as a window
# manager (or a user's click) would.
answer_with_keys() {
    local id=$1
    shift
    [[ "${mode:-}" != bare ]] || has_focus "$id" || xdotool windowfocus "$id" 2>/dev/null || true
    wait_for has_focus "$id" || {
        fail "the box did not take the keyboard focus"
        return 1
    }
    xdotool key --clearmodifiers "$@"
    wait_for window_gone "$box_title" "$id" || {
        fail "the box did not take the keys $*"
        return 1
    }
}

# Answers the three-button overwrite question by a click on its rightmost button (Cancel) and
# waits until it has gone. A click goes to whatever window is on top at that point.
answer_with_click() {
    local id=$1 WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove --window "$id" $((WIDTH - 55)) $((HEIGHT - 25)) click 1
    wait_for window_gone "$box_title" "$id" || {
        fail "the box did not take the click"
        return 1
    }
}

start_display() {
    mkfifo "$work/display"
    # -noreset: without it the server resets each time its last client has gone (a run's program
    # ended without a window manager), and the next program may come while it does and find no
    # display.
    Xvfb -displayfd 3 -noreset -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    local number
    read -r -t "$limit" number <"$work/display" || {
        cat "$work/xvfb.log" >&2
        exit 1
    }
    export DISPLAY=":$number"
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# One copy run of a.txt, b.txt and c.txt into out/, where a.txt exists, with the overwrite
# question answered as asked: Yes, No or Cancel.
run_with_answer() {
    local mode=$1 answer=$2
    local dir="$work/$mode-$answer"
    mkdir -p "$dir/src" "$dir/out" "$dir/home" "$dir/config" "$dir/state" "$dir/data" \
        "$dir/cache" "$dir/runtime"
    chmod 700 "$dir/runtime"
    printf a >"$dir/src/a.txt"
    printf b >"$dir/src/b.txt"
    printf c >"$dir/src/c.txt"
    printf old >"$dir/out/a.txt"
    printf '%s\r\n' "object TZentavoProject" \
        "  Files = '$dir/src/a.txt'#13#10'$dir/src/b.txt'#13#10'$dir/src/c.txt'#13#10" \
        "  TargetDir = '$dir/out'" \
        "  OverwriteExisting = True" \
        "  Renaming = False" \
        "end" >"$dir/job.zvp"

    seen_boxes=" "
    (cd "$dir" && exec env HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" \
        XDG_STATE_HOME="$dir/state" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" \
        XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=xcb "$zentavo" /e "$dir/job.zvp") \
        >"$dir/out.log" 2>&1 &
    app=$!
    pids+=("$app")

    # Each step needs the one before; after a failed step the rest of the run is skipped.
    local id
    # "Execute specified actions...?": OK is its default button.
    if ! id=$(next_box) || ! answer_with_keys "$id" Return; then
        end_program "$mode $answer: the question before the run was not answered"
        return
    fi
    if ! wait_for windows "$progress_title" || ! id=$(next_box); then
        end_program "$mode $answer: no progress dialog with the overwrite question"
        return
    fi
    [[ -n "$(windows "$progress_title")" ]] ||
        fail "$mode $answer: the progress dialog is gone while the question is up"
    local answered=0
    case $answer in
    Yes) answer_with_keys "$id" Return && answered=1 ;;
    No) answer_with_keys "$id" n && answered=1 ;;
    Cancel) answer_with_click "$id" && answered=1 ;;
    esac
    # The run's last message: the count of files processed.
    if ((!answered)) || ! id=$(next_box) || ! answer_with_keys "$id" Return; then
        end_program "$mode $answer: the run did not come to its last message"
        return
    fi

    local expected files
    case $answer in
    Yes) expected="a b c" ;;
    No) expected="old b c" ;;
    Cancel) expected="old" ;;
    esac
    files="$(cat "$dir/out/a.txt")"
    [[ -f "$dir/out/b.txt" ]] && files+=" $(cat "$dir/out/b.txt")"
    [[ -f "$dir/out/c.txt" ]] && files+=" $(cat "$dir/out/c.txt")"
    [[ "$files" == "$expected" ]] || fail "$mode $answer: out/ holds '$files', not '$expected'"
    [[ "$(cat "$dir/src/a.txt" "$dir/src/b.txt" "$dir/src/c.txt")" == abc ]] ||
        fail "$mode $answer: the sources changed"

    end_program
}

# Ends the program under test; with a message, a failure that shows what the program wrote.
end_program() {
    if (($#)); then
        fail "$1"
        cat "$dir/out.log" >&2
    fi
    kill "$app" 2>/dev/null || fail "the program ended by itself"
    wait "$app" 2>/dev/null || true
    unset 'pids[-1]'
    app=""
}

start_display

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
pids+=("$wm_pid")
wait_for wm_running || fail "openbox did not start"
for answer in Yes No Cancel; do
    run_with_answer openbox "$answer"
done
kill "$wm_pid"
wait "$wm_pid" 2>/dev/null || true
unset 'pids[-1]'

for answer in Yes No Cancel; do
    run_with_answer bare "$answer"
done

if ((failures)); then
    echo "$failures checks of the run's questions in the real window failed" >&2
    exit 1
fi
