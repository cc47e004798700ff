#!/usr/bin/env bash
# Master rows with their lines through the whole program, timed from outside with /usr/bin/time:
# processor seconds and peak memory of each run, beside the flat report of the same number of
# printed rows (bench_groups' flat report: every order and every line one row) and Qt's cheapest
# floor for those rows (bench_groups --floor flat).
#   bench/detail-runs.sh BUILD_DIR [WORK] [ORDERS]   BUILD_DIR: a Release build with QS_BUILD_BENCH=ON
# ORDERS orders (default 100,000) with 1 to 20 lines each (10.5 on average, 1,050,000 lines for the
# default) are generated once into WORK as two CSV files sorted by the order's number and as a
# SQLite database. The detail report is bench_groups' page (A4, a title, "Page [PAGE] of
# [MAXPAGES]", 9 pt DejaVu Sans, rows 16 px high): each order a row of its number, date and
# customer, its lines under it (item, quantity, amount) with a header that repeats where they
# continue on the next page, and a footer with the order's line count and total; the summary
# totals every line. It runs three ways: the lines read in step from the second CSV file, and from
# SQLite with one query per order whose :ORDER_ID is bound from the order's row.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="${2:-${TMPDIR:-/tmp}/quillstone-detail}"
orders="${3:-100000}"
program="$build/apps/quillstone/quillstone"
groups="$build/bench/bench_groups"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$work"

python3 - "$work" "$orders" <<'EOF'
import csv, os, random, sqlite3, sys
work, orders = sys.argv[1], int(sys.argv[2])
random.seed(7)
items = ["Tent pegs, steel (pack of 12)", "Trail jacket", "Wool socks", "Camping stove",
         "Head torch", "Rope, 30 m", "Water filter", "Sleeping mat"]
db_path = os.path.join(work, "detail.db")
if os.path.exists(db_path):
    os.remove(db_path)
db = sqlite3.connect(db_path)
db.execute("CREATE TABLE orders (ORDER_ID INTEGER PRIMARY KEY, DATE TEXT, CUSTOMER TEXT)")
db.execute("CREATE TABLE lines (ORDER_ID INTEGER, LINE_NO INTEGER, ITEM TEXT, QTY INTEGER, AMOUNT TEXT)")
total = 0
with open(os.path.join(work, "orders.csv"), "w", newline="") as o, \
     open(os.path.join(work, "lines.csv"), "w", newline="") as l:
    ow, lw = csv.writer(o), csv.writer(l)
    ow.writerow(["ORDER_ID", "DATE", "CUSTOMER"])
    lw.writerow(["ORDER_ID", "LINE_NO", "ITEM", "QTY", "AMOUNT"])
    for n in range(1, orders + 1):
        order = (n, "2026-%02d-%02d" % (1 + n % 12, 1 + n % 28), "Customer %d" % (1 + n // 10))
        ow.writerow(order)
        db.execute("INSERT INTO orders VALUES (?, ?, ?)", order)
        for k in range(1, random.randint(1, 20) + 1):
            total += 1
            line = (n, k, items[(n + k) % 8], 1 + (n * k) % 17, "%.2f" % ((n * 7919 + k * 31) % 100000 / 100))
            lw.writerow(line)
            db.execute("INSERT INTO lines VALUES (?, ?, ?, ?, ?)", line)
db.execute("CREATE INDEX lines_order ON lines (ORDER_ID, LINE_NO)")
db.commit()
with open(os.path.join(work, "counts.txt"), "w") as f:
    f.write("%d %d\n" % (orders, total))

def control(name, x1, y1, x2, y2, extra):
    return ("<CONTROL>\n<NAME>%s</NAME>\n<X1>%d</X1>\n<Y1>%d</Y1>\n<X2>%d</X2>\n<Y2>%d</Y2>\n%s"
            "<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n\n" % (name, x1, y1, x2, y2, extra))

font = "<FONTFACE>DejaVu Sans</FONTFACE>\n<FONTSIZE>9</FONTSIZE>\n"
def text(caption="", source="", key="", right=False, bold=False):
    t = "<TYPE>1</TYPE>\n<CAPTION>%s</CAPTION>\n%s" % (caption, font)
    if source: t += "<DATASOURCE>%s</DATASOURCE>\n" % source
    if key: t += "<DATAKEY>%s</DATAKEY>\n" % key
    if right: t += "<ALIGNMENT>2</ALIGNMENT>\n"
    if bold: t += "<BOLD>1</BOLD>\n"
    return t

t = ("<ELEMENTS>\n\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n"
     "<MARGINLEFT>38</MARGINLEFT>\n<MARGINTOP>38</MARGINTOP>\n<MARGINRIGHT>38</MARGINRIGHT>\n"
     "<MARGINBOTTOM>38</MARGINBOTTOM>\n</CONTROL>\n\n")
t += control("Title", 38, 38, 756, 64, "<TYPE>1</TYPE>\n<CAPTION>Orders and their lines</CAPTION>\n"
             "<FONTFACE>DejaVu Sans</FONTFACE>\n<FONTSIZE>16</FONTSIZE>\n<BOLD>1</BOLD>\n")
t += control("Orders", 38, 90, 756, 1050, "<TYPE>4</TYPE>\n<DATAFIELDHEIGHT>32</DATAFIELDHEIGHT>\n")
t += control("colID", 38, 0, 94, 15, text(source="Orders", key="ORDER_ID", bold=True))
t += control("colDATE", 98, 0, 174, 15, text(source="Orders", key="DATE"))
t += control("colCUSTOMER", 178, 0, 344, 15, text(source="Orders", key="CUSTOMER"))
t += control("Lines", 38, 16, 756, 32, "<TYPE>9</TYPE>\n<DATASOURCE>Orders</DATASOURCE>\n<DETAILSET>lines</DETAILSET>\n"
             "<DETAILLINK>ORDER_ID=ORDER_ID</DETAILLINK>\n<DATAFIELDHEIGHT>16</DATAFIELDHEIGHT>\n")
t += control("lineITEM", 348, 0, 572, 15, text(source="Lines", key="ITEM"))
t += control("lineQTY", 576, 0, 642, 15, text(source="Lines", key="QTY", right=True))
t += control("lineAMOUNT", 646, 0, 752, 15, text(source="Lines", key="AMOUNT", right=True))
t += control("LinesHead", 38, 1090, 756, 1106, "<TYPE>7</TYPE>\n<DATASOURCE>Lines</DATASOURCE>\n<REPEATHEADER>1</REPEATHEADER>\n")
for name, x1, x2, caption, right in (("hItem", 348, 572, "Item", False), ("hQty", 576, 642, "Qty", True),
                                     ("hAmount", 646, 752, "Amount", True)):
    t += control(name, x1, 1090, x2, 1105, text(caption=caption, source="LinesHead", right=right, bold=True))
t += control("LinesFoot", 38, 1110, 756, 1126, "<TYPE>8</TYPE>\n<DATASOURCE>Lines</DATASOURCE>\n")
t += control("fCount", 348, 1110, 572, 1125, text(caption="[COUNT:ITEM] lines", source="LinesFoot"))
t += control("fTotal", 646, 1110, 752, 1125, text(caption="[SUM:AMOUNT]", source="LinesFoot", right=True, bold=True))
t += control("Summary", 38, 1130, 756, 1146, "<TYPE>5</TYPE>\n<DATASOURCE>Orders</DATASOURCE>\n")
t += control("sTotal", 348, 1130, 752, 1145, text(caption="All lines: [SUM:lines.AMOUNT]", source="Summary", right=True))
t += control("Footer", 38, 1062, 756, 1080, text(caption="Page [PAGE] of [MAXPAGES]") + "<ALIGNMENT>1</ALIGNMENT>\n")
t += "</ELEMENTS>\n"
with open(os.path.join(work, "detail.qsl"), "w") as f:
    f.write(t)
EOF
read -r count lines < "$work/counts.txt"
rows=$((count + lines))
"$groups" --generate flat "$rows" "$work" >/dev/null

# One run: prints "PROCESSOR_SECONDS KIB".
timed() {
    /usr/bin/time -f "%U %S %M" -o "$work/time.txt" "$@" >"$work/run.txt" 2>&1 || { cat "$work/run.txt" >&2; return 1; }
    awk '{ printf "%.2f %d\n", $1 + $2, $3 }' "$work/time.txt"
}
report() { # NAME SECONDS KIB [BASE_SECONDS]
    awk -v n="$1" -v t="$2" -v m="$3" -v b="${4:-0}" 'BEGIN {
        printf "%-44s %8.2f s  peak %6.1f MiB", n, t, m / 1024
        if (b > 0) printf "  %4.2fx the flat report", t / b
        printf "\n" }'
}

echo "$count orders, $lines lines; the flat report prints $rows rows"
read -r fs fm < <(timed "$groups" --floor flat "$rows" "$work/floor.pdf")
report "floor (Qt's cheapest path), $rows rows" "$fs" "$fm"
read -r ts tm < <(timed "$program" render "$work/flat.qsl" --data "$work/flat-$rows.csv" --pdf "$work/flat.pdf")
report "flat report, $rows rows" "$ts" "$tm"
read -r s m < <(timed "$program" render "$work/detail.qsl" --data "$work/orders.csv" \
    --data "lines=$work/lines.csv" --pdf "$work/detail-csv.pdf")
report "orders and lines, two CSV files in step" "$s" "$m" "$ts"
read -r s m < <(timed "$program" render "$work/detail.qsl" --db "sqlite:$work/detail.db" \
    --sql "SELECT ORDER_ID, DATE, CUSTOMER FROM orders ORDER BY ORDER_ID" --db "lines=sqlite:$work/detail.db" \
    --sql "lines=SELECT ITEM, QTY, AMOUNT FROM lines WHERE ORDER_ID = :ORDER_ID ORDER BY LINE_NO" \
    --pdf "$work/detail-sqlite.pdf")
report "orders and lines, SQLite, a query per order" "$s" "$m" "$ts"
grep -h "wrote" "$work/run.txt" || true
