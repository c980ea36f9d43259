#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zentavo beside other ways of doing the same job on COUNT files (default 100,000, at most
# 100,000 so that every number has five digits): IMG_00000.JPG ... become 00000_img_00000.jpg ...
# (five-digit number in name order, "_", old name in lower case), as a real move run, as a copy
# into a target folder, and as a dry run. Each contender starts every timed run from the same
# files (set-up not timed); the contenders take turns run by run; every result is checked; the
# table gives medians and, for each contender, the median and spread of the ratios of its runs to
# the runs of a C program that does nothing but the file calls (the limit) in the same rounds.
#
# Usage: bench/compare.sh [COUNT]
# Environment: COMPARE_RUNS (timed runs per contender, default 5), COMPARE_FILE_SIZE (bytes per
# file, default 1024), COMPARE_JOBS (which of "rename copy plan" to run, default all), ZENTAVO (the binary; default build/release/src/app/zentavo, the one
# ./scripts/run.sh builds, built here when missing), ZENTAVO_BEFORE (an earlier binary timed
# beside it), TMPDIR (where the folders are made).
set -euo pipefail
shopt -u patsub_replacement 2>/dev/null || true
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
count=${1:-100000}
runs=${COMPARE_RUNS:-5}
size=${COMPARE_FILE_SIZE:-1024}
jobs=" ${COMPARE_JOBS:-rename copy plan} "
if ! [[ "$count" =~ ^[0-9]+$ ]] || ((count < 1 || count > 100000)); then
    echo "COUNT must be a number from 1 to 100000 (the new names have five-digit numbers)" >&2
    exit 2
fi
if ! [[ "$runs" =~ ^[0-9]+$ && "$size" =~ ^[0-9]+$ ]] || ((runs < 1)); then
    echo "COMPARE_RUNS must be 1 or more and COMPARE_FILE_SIZE 0 or more" >&2
    exit 2
fi

zentavo=${ZENTAVO:-$root/build/release/src/app/zentavo}
if [[ ! -x "$zentavo" && -z "${ZENTAVO:-}" ]]; then
    "$root/scripts/release_build.sh" zentavo
fi
[[ -x "$zentavo" ]] || { echo "no zentavo binary at $zentavo" >&2; exit 2; }
python=python3
[[ -x /usr/bin/python3 ]] && python=/usr/bin/python3
check="$python $(printf %q "$root/bench/compare_check.py")"
contender_py="$python $(printf %q "$root/bench/compare_python.py")"

work=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT
# zentavo's undo journals of these runs stay with the folders of the comparison.
export XDG_STATE_HOME="$work/state"
cc -O2 -o "$work/limit" "$root/bench/compare_limit.c"
limit=$(printf %q "$work/limit")
results="$work/results.tsv"
: >"$results"
failed=0
# The same expression for file-rename as the project's actions; names arrive in name order.
perl_expr='our $i; $_ = sprintf("%05d_", $i++) . lc'

# The contenders of each job are timed in rounds, one run of each in turn (the limit first), so
# that a machine that drifts over the minutes weighs on all of them alike; each run is compared
# with the limit's run of the same round. The files are made once per contender; before each
# later run the previous result is checked and undone (renamed back, copies removed); after the
# last round the last result is checked and the folders go.
contenders=()

# Registers a contender of a job. Arguments: job, contender label, folder id, command (may use
# $src, $dst, $out, $log quoted).
measure() {
    contenders+=("$1"$'\t'"$2"$'\t'"$3"$'\t'"$4")
}

# The processor time (user + system, seconds) of this shell's finished children between two
# outputs of the builtin times, which must run in this shell itself (not in a subshell, whose
# children are its own) and so write to files.
cpu_between() {
    awk 'FNR == 2 { gsub("s", ""); split($1, u, "m"); split($2, s, "m");
                    t[++n] = u[1] * 60 + u[2] + s[1] * 60 + s[2] }
         END { printf "%.6f", t[2] - t[1] }' "$1" "$2"
}

# Runs the rounds of one job over the contenders registered for it.
run_job() {
    local job=$1 entry j label id cmd i r
    local -a labels=() ids=() cmds=() verifies=() undos=() broken=()
    local -A wall=() cpu=()
    for entry in "${contenders[@]}"; do
        IFS=$'\t' read -r j label id cmd <<<"$entry"
        [[ "$j" == "$job" ]] || continue
        local base="$work/$id" q
        q=$(printf %q "$base")
        local src="$q/src" dst="$q/dst" out="$q/out.txt" log="$q/zentavo.log"
        cmd=${cmd//'$src'/$src}
        cmd=${cmd//'$dst'/$dst}
        cmd=${cmd//'$out'/$out}
        cmd=${cmd//'$log'/$log}
        local verify="$check verify $job $src $dst $count --output $out"
        [[ "$label" == zentavo* && "$job" != plan ]] && verify+=" --log $log"
        local undo
        case $job in
        rename) undo="$limit restore $src $count" ;;
        copy) undo="rm -rf $dst && mkdir $dst" ;;
        *) undo="rm -f $out" ;;
        esac
        mkdir -p "$base"
        echo "== $job: setting up $label ($(date -u +%H:%M:%S))" >&2
        i=${#labels[@]}
        labels+=("$label") ids+=("$id") cmds+=("$cmd") verifies+=("$verify") undos+=("$undo")
        broken+=(0)
        sh -c "rm -rf $src $dst $out && mkdir -p $src $dst && $limit create $src $count $size && sync" ||
            broken[i]=1
    done
    for ((r = 0; r < runs; ++r)); do
        echo "== $job: round $((r + 1)) of $runs ($(date -u +%H:%M:%S))" >&2
        for i in "${!labels[@]}"; do
            ((broken[i])) && continue
            if ((r > 0)) && ! sh -c "${verifies[i]} && ${undos[i]} && sync"; then
                broken[i]=1
                continue
            fi
            local start end
            times >"$work/times-before.txt"
            start=$EPOCHREALTIME
            if ! sh -c "${cmds[i]}" >/dev/null; then
                echo "failed: ${cmds[i]}" >&2
                broken[i]=1
                continue
            fi
            end=$EPOCHREALTIME
            times >"$work/times-after.txt"
            wall[$i]+="$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }'),"
            cpu[$i]+="$(cpu_between "$work/times-before.txt" "$work/times-after.txt"),"
        done
    done
    for i in "${!labels[@]}"; do
        local json="$work/${ids[i]}/times.json"
        if ((broken[i])) || ! sh -c "${verifies[i]}"; then
            failed=1
            json="$work/${ids[i]}/failed.json"
        else
            printf '{"results": [{"times": [%s], "cpu": [%s]}]}\n' "${wall[$i]%,}" "${cpu[$i]%,}" >"$json"
        fi
        rm -rf "$work/${ids[i]}/src" "$work/${ids[i]}/dst"
        printf '%s\t%s\t%s\n' "$job" "${labels[i]}" "$json" >>"$results"
    done
}

note() {
    printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$results"
}

project() {
    local job=$1 id=$2
    mkdir -p "$work/$id"
    $python "$root/bench/compare_check.py" project "$job" "$work/$id/src" "$work/$id/dst" \
        "$count" "$work/$id/job.zvp" "$work/$id/zentavo.log"
    printf %q "$work/$id/job.zvp"
}

z=$(printf %q "$zentavo")
# ZENTAVO_BEFORE names a second binary (an earlier build) timed beside the first in the same
# rounds, so that a change is measured before and after on one machine at one time.
zb=""
[[ -n "${ZENTAVO_BEFORE:-}" ]] && zb=$(printf %q "$ZENTAVO_BEFORE")
have_perl_rename=0
command -v file-rename >/dev/null && have_perl_rename=1
perl_rename="export LC_ALL=C; cd \$src && printf '%s\\n' IMG_* | file-rename"

wants() {
    [[ "$jobs" == *" $1 "* ]]
}

# Perl's rename is timed like any contender when it is installed, and named as missing otherwise.
perl_contender() {
    if ((have_perl_rename)); then
        measure "$@"
    else
        note "$1" "$2" "not installed (Debian package rename)"
    fi
}

if wants rename; then
    measure rename "C rename(2) loop (limit)" rename-c "$limit rename \$src $count"
    measure rename "zentavo /s /e (log on)" rename-zentavo "$z /s /e $(project rename rename-zentavo)"
    [[ -n "$zb" ]] && measure rename "zentavo before /s /e (log on)" rename-zentavo-before \
        "$zb /s /e $(project rename rename-zentavo-before)"
    perl_contender rename "Perl file-rename" rename-perl "$perl_rename '$perl_expr'"
    measure rename "python3 os.rename loop" rename-python "$contender_py rename \$src"
    run_job rename
fi

if wants copy; then
    measure copy "C copy_file_range loop (limit)" copy-c "$limit copy \$src \$dst $count"
    measure copy "zentavo /s /e (log on)" copy-zentavo "$z /s /e $(project copy copy-zentavo)"
    [[ -n "$zb" ]] && measure copy "zentavo before /s /e (log on)" copy-zentavo-before \
        "$zb /s /e $(project copy copy-zentavo-before)"
    note copy "Perl file-rename" "cannot copy (it only renames)"
    measure copy "python3 shutil.copy2 loop" copy-python "$contender_py copy \$src \$dst"
    run_job copy
fi

if wants plan; then
    measure plan "C lstat + print loop (limit)" plan-c "$limit plan \$src $count >\$out"
    measure plan "zentavo /test" plan-zentavo "$z /test $(project plan plan-zentavo) >\$out"
    [[ -n "$zb" ]] && measure plan "zentavo before /test" plan-zentavo-before \
        "$zb /test $(project plan plan-zentavo-before) >\$out"
    perl_contender plan "Perl file-rename -n" plan-perl "$perl_rename -n '$perl_expr' >\$out 2>&1"
    measure plan "python3 lexists + print loop" plan-python "$contender_py plan \$src >\$out"
    run_job plan
fi

# Photos named by the date they were taken (job "photos", run when COMPARE_JOBS names it):
# COMPARE_PHOTOS JPEGs (default 10,000) of about 140 KB, each with its own Exif date. The dry
# run that names them by date taken beside the two tools that only print the dates (Debian's
# exiv2 and libimage-exiftool-perl), and the real rename by date beside the plain rename of the
# same files by a rule that reads no metadata. The contenders take turns run by run.
photos_job() {
    local photos=${COMPARE_PHOTOS:-10000} dir="$work/photos" q i r label
    local helper="$python $(printf %q "$root/bench/compare_photos.py")"
    local by_date="EXPRESSION:format_date_time(<IMAGE_DATE_TAKEN>, 'yyyy-mm-dd hh-nn-ss');"
    q=$(printf %q "$dir")
    echo "== photos: making $photos photos ($(date -u +%H:%M:%S))" >&2
    $helper make "$dir" "$photos"
    sync
    local -a jobs=() labels=() cmds=() checks=()
    photo() {
        jobs+=("$1") labels+=("$2") cmds+=("$3") checks+=("$4")
    }
    photo photos-dry "exiv2 -g DateTimeOriginal -Pv" "exiv2 -g Exif.Photo.DateTimeOriginal -Pv $q/*.jpg >$q.out" \
        "$helper verify dates $q.out $photos"
    photo photos-dry "exiftool -fast -s3 -DateTimeOriginal" "exiftool -fast -s3 -DateTimeOriginal $q >$q.out" \
        "$helper verify dates $q.out $photos"
    photo photos-dry "zentavo dry run by date taken" \
        "$z $(printf %q "--rule=$by_date") -- $q/*.jpg >$q.out" "$helper verify plan $q.out $photos"
    photo photos-mv "zentavo --execute, plain rule" \
        "$z --rule='REPLACE_SUBSTRING:IMG;REPLACE_WITH:photo;' --execute -- $q/*.jpg >/dev/null" \
        "$helper verify prefixed $q $photos && $helper restore $q"
    photo photos-mv "zentavo --execute by date taken" \
        "$z $(printf %q "--rule=$by_date") --execute -- $q/*.jpg >/dev/null" \
        "$helper verify renamed $q $photos && $helper restore $q"
    local -A wall=() bad=()
    for ((r = 0; r < runs; ++r)); do
        echo "== photos: round $((r + 1)) of $runs ($(date -u +%H:%M:%S))" >&2
        for i in "${!labels[@]}"; do
            [[ -n "${bad[$i]:-}" ]] && continue
            local start end
            start=$EPOCHREALTIME
            sh -c "${cmds[i]}" || bad[$i]=1
            end=$EPOCHREALTIME
            if [[ -n "${bad[$i]:-}" ]] || ! sh -c "${checks[i]}"; then
                echo "failed: ${cmds[i]}" >&2
                bad[$i]=1
                continue
            fi
            wall[$i]+="$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }'),"
        done
    done
    for i in "${!labels[@]}"; do
        local json="$work/photos-$i.times.json"
        if [[ -n "${bad[$i]:-}" ]]; then
            failed=1
            json="$work/photos-$i.failed.json"
        else
            printf '{"results": [{"times": [%s]}]}\n' "${wall[$i]%,}" >"$json"
        fi
        printf '%s\t%s\t%s\n' "${jobs[i]}" "${labels[i]}" "$json" >>"$results"
    done
    rm -rf "$dir" "$dir.out"
}
if wants photos; then
    photos_job
fi

echo
echo "$count files of $size bytes, $runs runs each, $(date -u '+%Y-%m-%d %H:%M UTC'), load:$(uptime | sed 's/.*load average://')"
$python "$root/bench/compare_check.py" table "$results"
exit "$failed"
