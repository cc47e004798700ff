#!/usr/bin/env bash
# Sets the machine up, builds the library and the quillstone program, and renders the sample
# report (examples/order-summary) to a PDF and one PNG per page under out/, then the same report
# from the CSV file and from a SQLite database made from examples/order-summary/orders.sql; the
# shelf labels of examples/labels (EAN-13, QR Code and Data Matrix from the rows); and the grouped
# report (examples/sales-by-region: regions and customers with subtotals, a description that grows,
# a total carried forward) to out/sales-by-region.pdf and its PNGs; and the invoices of
# examples/invoices (each order with its lines from a second CSV file read in step, a subtotal per
# invoice, a total carried forward) to out/invoices.pdf and its PNGs, then the same from SQLite
# with the lines of each order from a query bound to the order's number.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQS_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
mkdir -p out
build/release/apps/quillstone/quillstone render examples/order-summary/order-summary.qsl \
  --data examples/order-summary/rows.json --pdf out/order-summary.pdf --png out/order-summary
build/release/apps/quillstone/quillstone render examples/order-summary/order-summary.qsl \
  --data examples/order-summary/rows.csv --pdf out/order-summary-csv.pdf
rm -f out/orders.db
sqlite3 out/orders.db <examples/order-summary/orders.sql
build/release/apps/quillstone/quillstone render examples/order-summary/order-summary.qsl \
  --db sqlite:out/orders.db --param order=2026-0042 \
  --sql "SELECT ITEM, DESCRIPTION, QTY, PRICE, AMOUNT FROM order_lines WHERE ORDER_NO = :order ORDER BY ITEM" \
  --pdf out/order-summary-sqlite.pdf
build/release/apps/quillstone/quillstone render examples/labels/labels.qsl \
  --data examples/labels/labels.json --pdf out/labels.pdf --png out/labels
build/release/apps/quillstone/quillstone render examples/sales-by-region/sales-by-region.qsl \
  --data examples/sales-by-region/rows.json --pdf out/sales-by-region.pdf --png out/sales-by-region
build/release/apps/quillstone/quillstone render examples/invoices/invoices.qsl \
  --data examples/invoices/orders.csv --data lines=examples/invoices/lines.csv \
  --pdf out/invoices.pdf --png out/invoices
rm -f out/invoices.db
sqlite3 out/invoices.db <examples/invoices/invoices.sql
build/release/apps/quillstone/quillstone render examples/invoices/invoices.qsl \
  --db sqlite:out/invoices.db --sql "SELECT ORDER_ID, CUSTOMER, DATE FROM orders ORDER BY ORDER_ID" \
  --db lines=sqlite:out/invoices.db \
  --sql "lines=SELECT ITEM, DESCRIPTION, QTY, PRICE, AMOUNT FROM lines WHERE ORDER_ID = :ORDER_ID ORDER BY LINE_NO" \
  --pdf out/invoices-sqlite.pdf
echo "The sample report is in $(pwd)/out/order-summary.pdf (pages as out/order-summary-N.png),"
echo "and from CSV and SQLite in out/order-summary-csv.pdf and out/order-summary-sqlite.pdf."
echo "Shelf labels with EAN-13, QR Code and Data Matrix are in out/labels.pdf (out/labels-N.png);"
echo "the grouped report is in out/sales-by-region.pdf (pages as out/sales-by-region-N.png);"
echo "the invoices with their lines are in out/invoices.pdf (out/invoices-N.png) and out/invoices-sqlite.pdf."
