#!/usr/bin/env bash
# Whole-program runs of bench_scale's report against Qt's cheapest floor (bench_scale --floor),
# timed from outside with /usr/bin/time: wall seconds and peak memory of each run, the median of
# RUNS runs (floor and report in turn), and the ratio of the medians. Rows are generated once into WORK.
#   bench/scale-runs.sh BUILD_DIR [WORK] [RUNS]     BUILD_DIR: a Release build with QS_BUILD_BENCH=ON
# Set SCALE_ROWS to choose the row counts (default "10000 100000"), SCALE_MILLION=1 to add the
# 1,000,000-row runs from JSON, CSV and SQLite (one run each; minutes, and about 400 MB in WORK).
# The spreadsheet and CSV copies are timed against the PDF run of the same rows.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="${2:-${TMPDIR:-/tmp}/quillstone-scale}"
runs="${3:-3}"
bench="$build/bench/bench_scale"
program="$build/apps/quillstone/quillstone"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$work"

# One run: prints "SECONDS KIB".
timed() { /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" >/dev/null 2>&1 && cat "$work/time.txt"; }
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

measure() { # NAME ROWS COMMAND...: RUNS runs of the command and of the floor in turn
    local name="$1" rows="$2"
    shift 2
    local a=() am=() b=() bm=()
    for _ in $(seq "$runs"); do
        read -r s m < <(timed "$@")
        a+=("$s") am+=("$m")
        read -r s m < <(timed "$bench" --floor "$rows" "$work/floor.pdf")
        b+=("$s") bm+=("$m")
    done
    local t f tm fm
    t=$(printf '%s\n' "${a[@]}" | median) f=$(printf '%s\n' "${b[@]}" | median)
    tm=$(printf '%s\n' "${am[@]}" | median) fm=$(printf '%s\n' "${bm[@]}" | median)
    awk -v n="$name" -v t="$t" -v f="$f" -v tm="$tm" -v fm="$fm" 'BEGIN {
        printf "%-34s %7.2f s  floor %6.2f s  ratio %4.2fx  peak %6.1f MiB / floor %5.1f MiB\n",
               n, t, f, t / f, tm / 1024, fm / 1024 }'
}

single() { # NAME COMMAND...: one run
    local name="$1"
    shift
    read -r s m < <(timed "$@")
    awk -v n="$name" -v t="$s" -v m="$m" 'BEGIN { printf "%-34s %7.2f s  peak %6.1f MiB\n", n, t, m / 1024 }'
}

versus_pdf() { # NAME ROWS FLAG OUT: RUNS runs of the table copy and of the PDF in turn
    local name="$1" rows="$2" flag="$3" out="$4"
    local a=() am=() b=()
    for _ in $(seq "$runs"); do
        read -r s m < <(timed "$program" render "$work/report.qsl" --data "$work/rows-$rows.json" "$flag" "$out")
        a+=("$s") am+=("$m")
        read -r s m < <(timed "$program" render "$work/report.qsl" --data "$work/rows-$rows.json" --pdf "$work/out.pdf")
        b+=("$s")
    done
    local t p tm
    t=$(printf '%s\n' "${a[@]}" | median) p=$(printf '%s\n' "${b[@]}" | median)
    tm=$(printf '%s\n' "${am[@]}" | median)
    awk -v n="$name" -v t="$t" -v p="$p" -v tm="$tm" 'BEGIN {
        printf "%-34s %7.2f s  PDF %8.2f s  ratio %4.2fx  peak %6.1f MiB\n", n, t, p, t / p, tm / 1024 }'
}

for rows in ${SCALE_ROWS:-10000 100000}; do
    [ -f "$work/rows-$rows.json" ] || "$bench" --generate "$rows" "$work"
    measure "$rows rows -> PDF" "$rows" "$program" render "$work/report.qsl" --data "$work/rows-$rows.json" \
        --pdf "$work/out.pdf"
    measure "$rows rows -> export --json" "$rows" "$program" export "$work/report.qsl" \
        --data "$work/rows-$rows.json" --json "$work/out.json"
    versus_pdf "$rows rows -> XLSX" "$rows" --xlsx "$work/out.xlsx"
    versus_pdf "$rows rows -> CSV" "$rows" --csv "$work/out.csv"
done
if [ "${SCALE_MILLION:-0}" = 1 ]; then
    [ -f "$work/rows-1000000.json" ] || "$bench" --generate 1000000 "$work"
    for source in json csv; do
        single "1000000 rows ($source) -> PDF" "$program" render "$work/report.qsl" \
            --data "$work/rows-1000000.$source" --pdf "$work/out.pdf"
    done
    single "1000000 rows (sqlite) -> PDF" "$program" render "$work/report.qsl" --db "sqlite:$work/rows-1000000.db" \
        --sql "SELECT * FROM rows ORDER BY ID" --pdf "$work/out.pdf"
    single "1000000 rows (json) -> XLSX" "$program" render "$work/report.qsl" \
        --data "$work/rows-1000000.json" --xlsx "$work/out.xlsx"
    single "1000000 rows (json) -> CSV" "$program" render "$work/report.qsl" \
        --data "$work/rows-1000000.json" --csv "$work/out.csv"
fi
