#!/usr/bin/env bash
# Whole-program runs on hostile inputs: small or plain files that ask for unbounded time or
# memory. Each line gives the exit code, wall seconds, peak memory (/usr/bin/time -v) and the
# first line the program said. Inputs are generated once into WORK (about 1.4 GB).
#   bench/safety-runs.sh PROGRAM [WORK]     PROGRAM: a Release build's apps/quillstone/quillstone
# Runs are cut at SAFETY_TIMEOUT seconds (default 120); SAFETY_CASES (a grep pattern) picks runs
# by name. With QS_TEST_POSTGRES set (run it under scripts/with-postgres.sh) a 100 MB PostgreSQL
# value is read too.
set -euo pipefail
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="${2:-${TMPDIR:-/tmp}/quillstone-safety}"
limit="${SAFETY_TIMEOUT:-120}"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$work"
cd "$work"

bytes() { head -c "$1" /dev/zero | tr '\0' "$2"; }
make_inputs() {
    cp "$here/examples/order-summary/order-summary.qsl" report.qsl
    cp "$here/examples/order-summary/logo.png" .
    for n in 10000 20000 40000 1000000; do
        [ -f "wide-$n.csv" ] || seq 0 $((n - 1)) | sed 's/^/C/' | paste -sd, >"wide-$n.csv"
    done
    for mb in 20 100; do
        [ -f "field-$mb.csv" ] || { printf 'ITEM,DESCRIPTION,QTY\n001,'; bytes $((mb << 20)) x; printf ',1\n'; } >"field-$mb.csv"
    done
    [ -f unused-100.csv ] || { printf 'ITEM,UNUSED\n001,'; bytes $((100 << 20)) x; printf '\n'; } >unused-100.csv
    [ -f string-100.json ] || { printf '[{"ITEM": "001", "DESCRIPTION": "'; bytes $((100 << 20)) x; printf '"}]'; } >string-100.json
    for m in 10 40; do
        [ -f "fields-$m.csv" ] || { printf 'ITEM,DESCRIPTION\n'; bytes $((m * 1000000)) ,; } >"fields-$m.csv"
    done
    if [ ! -f img0.png ]; then # one 4000 x 4000 picture of one colour (about 50 KB) under ten names
        python3 - <<'EOF'
import struct, zlib
w = h = 4000
row = b"\0" + bytes((0, 128, 128)) * w
data = zlib.compress(row * h, 9)
chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
open("img0.png", "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                             + chunk(b"IDAT", data) + chunk(b"IEND", b""))
EOF
        for i in 1 2 3 4 5 6 7 8 9; do ln -f img0.png "img$i.png"; done
    fi
    {
        printf '<ELEMENTS>\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n</CONTROL>\n'
        for i in 0 1 2 3 4 5 6 7 8 9; do
            printf '<CONTROL>\n<NAME>Img%d</NAME>\n<X1>%d</X1>\n<Y1>10</Y1>\n<X2>%d</X2>\n<Y2>60</Y2>\n' \
                "$i" $((10 + 60 * i)) $((60 + 60 * i))
            printf '<TYPE>3</TYPE>\n<IMAGEPATH>img%d.png</IMAGEPATH>\n<AUTOFIT>1</AUTOFIT>\n</CONTROL>\n' "$i"
        done
        printf '</ELEMENTS>\n'
    } >links.qsl
    # Format patterns of a megabyte in a layout with a locale: a number pattern and a date pattern.
    for kind in number date; do
        [ -f "pattern-$kind.qsl" ] && continue
        {
            printf '<ELEMENTS>\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n'
            printf '<LOCALE>de_DE</LOCALE>\n</CONTROL>\n<CONTROL>\n<NAME>Value</NAME>\n<X1>40</X1>\n<Y1>40</Y1>\n'
            printf '<X2>400</X2>\n<Y2>70</Y2>\n<TYPE>1</TYPE>\n<ONPRINTER>1</ONPRINTER>\n'
            if [ "$kind" = number ]; then
                printf '<CAPTION>1234.5</CAPTION>\n<FORMATTYPE>1</FORMATTYPE>\n<CUSTOMFORMAT>'
                bytes 1000000 0
            else
                printf '<CAPTION>2026-03-01</CAPTION>\n<FORMATTYPE>3</FORMATTYPE>\n<CUSTOMFORMAT>'
                bytes 1000000 y
            fi
            printf '</CUSTOMFORMAT>\n</CONTROL>\n</ELEMENTS>\n'
        } >"pattern-$kind.qsl"
    done
    # 100 rows, each with a value of a megabyte that the report shows.
    [ -f cells-100.csv ] || {
        printf 'ITEM,DESCRIPTION,QTY\n'
        for i in $(seq 100); do printf '%03d,' "$i"; bytes 1000000 x; printf ',1\n'; done
    } >cells-100.csv
    # Files to attach: 120 MB of bytes that deflate little.
    [ -f attach-120.bin ] || head -c $((120 << 20)) /dev/urandom >attach-120.bin
    [ -f attach-120b.bin ] || cp attach-120.bin attach-120b.bin
    printf 'KEY,ITEM,QTY\nA,x,1\nB,x,1\nC,x,1\nD,x,1\n' >keys-4.csv
    # 1,500 documents whose keys are 200 KB each.
    [ -f keys-200k.csv ] || python3 - <<'PY'
with open("keys-200k.csv", "w") as f:
    f.write("KEY,ITEM,QTY\n")
    for i in range(1500):
        f.write("%s%05d,Item,1\n" % ("K" * 200000, i))
PY
}

run() { # NAME ARGUMENTS...: one run of the program
    local name="$1"
    shift
    grep -q -e "${SAFETY_CASES:-.}" <<<"$name" || return 0
    rm -rf out && mkdir out
    local code=0
    timeout "$limit" /usr/bin/time -v -o time.txt "$program" "$@" >stdout.txt 2>stderr.txt || code=$?
    local seconds kib said
    seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0;
        for (i = 1; i <= n; ++i) s = s * 60 + p[i]; print s }' time.txt 2>/dev/null || true)
    kib=$(awk -F': ' '/Maximum resident set size/ { print $2 }' time.txt 2>/dev/null || true)
    said=$(head -n 1 stderr.txt | cut -c 1-90 | tr -d '\033')
    [ "$code" = 124 ] && said="(stopped after $limit s)" seconds=">$limit" kib=""
    printf '%-42s exit %3s  %7s s  %6s MiB  %s\n' "$name" "$code" "${seconds:-?}" \
        "$([ -n "$kib" ] && echo $((kib / 1024)) || echo '?')" "$said"
}

make_inputs
for n in 10000 20000 40000 1000000; do
    run "CSV header of $n columns" render report.qsl --data "wide-$n.csv" --pdf out/o.pdf
done
run "a 20 MB CSV field" render report.qsl --data field-20.csv --pdf out/o.pdf
run "a 100 MB CSV field" render report.qsl --data field-100.csv --pdf out/o.pdf
run "a 100 MB CSV field the layout does not show" render report.qsl --data unused-100.csv --pdf out/o.pdf
run "a 100 MB JSON string" render report.qsl --data string-100.json --pdf out/o.pdf
run "a row of 10,000,000 empty fields" render report.qsl --data fields-10.csv --pdf out/o.pdf
run "a row of 40,000,000 empty fields" render report.qsl --data fields-40.csv --pdf out/o.pdf
run "one picture under 10 hard links, PDF" render links.qsl --pdf out/o.pdf
run "one picture under 10 hard links, PNG 500 %" render links.qsl --zoom 8 --png out/p
run "a 1 MB number pattern" render pattern-number.qsl --pdf out/o.pdf
run "a 1 MB date pattern" render pattern-date.qsl --pdf out/o.pdf
run "100 rows with a 1 MB value, PDF" render report.qsl --data cells-100.csv --pdf out/o.pdf
run "100 rows with a 1 MB value, CSV" render report.qsl --data cells-100.csv --csv out/o.csv
run "a 120 MB attached file" render report.qsl --pdf out/o.pdf --attach attach-120.bin
run "two 120 MB attached files" render report.qsl --pdf out/o.pdf --attach attach-120.bin --attach attach-120b.bin
run "two 120 MB attached files, 4 documents" render report.qsl --data keys-4.csv --split-by KEY --jobs 2 \
    --pdf 'out/{KEY}.pdf' --attach attach-120.bin --attach attach-120b.bin
run "1,500 keys of 200 KB, one CSV each" render report.qsl --data keys-200k.csv --split-by KEY --jobs 2 \
    --csv 'out/{KEY}.csv'
if [ -n "${QS_TEST_POSTGRES:-}" ]; then
    run "a 100 MB PostgreSQL value" render report.qsl --db "$QS_TEST_POSTGRES" \
        --sql "SELECT '001' AS \"ITEM\", repeat('x', 100000000) AS \"DESCRIPTION\"" --pdf out/o.pdf
    run "a large object made by a query" render report.qsl --db "$QS_TEST_POSTGRES" \
        --sql "SELECT lo_from_bytea(0, 'hello'::bytea)::text AS \"ITEM\"" --pdf out/o.pdf
    printf '%-42s %s\n' "  large objects left in the database" \
        "$(psql "$QS_TEST_POSTGRES" -Atc 'SELECT count(*) FROM pg_largeobject_metadata' 2>/dev/null || echo '?')"
fi
