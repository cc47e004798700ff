#pragma once
// The sales table that the SQL tests put into SQLite and PostgreSQL: 3,000 rows with numeric,
// text, NULL and date columns, made the same way for both, with the expected answers computed
// here rather than by the readers under test.
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <vector>

namespace quillstone::test {

struct Sale {
    int id;
    QString region;
    QString product; // empty means NULL
    int qty;
    int64_t cents; // amount in cents
    QDate shipped; // invalid means NULL
};

inline std::vector<Sale> salesRows() {
    static const char* const regions[] = {"North", "South", "East", "West"};
    static const char* const products[] = {"Tent, 2-person", "Stove", "O'Brien's \"best\" map", "Rope", "Lamp"};
    std::vector<Sale> rows;
    for (int i = 1; i <= 3000; ++i) {
        Sale s;
        s.id = i;
        s.region = regions[i % 4];
        s.product = i % 7 == 0 ? QString() : QString(products[i % 5]);
        s.qty = (i * 7) % 13 + 1;
        s.cents = (i * 3701) % 100000; // whole amounts too: 41.00 is stored as 41
        s.shipped = i % 11 == 0 ? QDate() : QDate(2026, 1, 1).addDays(i % 90);
        rows.push_back(s);
    }
    return rows;
}

// The report's query: one region, shipped on or after a day (or not shipped yet), by id. Column
// names are quoted so that PostgreSQL keeps their case.
inline const char* salesQuery() {
    return "SELECT id AS \"ID\", product AS \"PRODUCT\", qty AS \"QTY\", amount AS \"AMOUNT\", shipped AS \"SHIPPED\" "
           "FROM sales WHERE region = :region AND (shipped >= :from OR shipped IS NULL) ORDER BY id";
}

inline bool salesSelected(const Sale& s, const QString& region, const QDate& from) {
    return s.region == region && (!s.shipped.isValid() || s.shipped >= from);
}

// Creates and fills the table through an open, writable connection; an empty text on success.
inline QString createSales(QSqlDatabase& db, bool postgres) {
    QSqlQuery q(db);
    if (postgres) q.exec("SET client_min_messages TO warning"); // no notice about the table not there yet
    if (!q.exec("DROP TABLE IF EXISTS sales")) return q.lastError().text();
    const QString amountType = postgres ? "DOUBLE PRECISION" : "REAL";
    const QString dateType = postgres ? "DATE" : "TEXT";
    if (!q.exec("CREATE TABLE sales (id INTEGER PRIMARY KEY, region TEXT NOT NULL, product TEXT, qty INTEGER, "
                "amount " +
                amountType + ", shipped " + dateType + ")"))
        return q.lastError().text();
    if (!db.transaction()) return db.lastError().text();
    if (!q.prepare("INSERT INTO sales VALUES (:id, :region, :product, :qty, :amount, :shipped)"))
        return q.lastError().text();
    for (const Sale& s : salesRows()) {
        q.bindValue(":id", s.id);
        q.bindValue(":region", s.region);
        q.bindValue(":product", s.product.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s.product));
        q.bindValue(":qty", s.qty);
        q.bindValue(":amount", static_cast<double>(s.cents) / 100.0);
        if (!s.shipped.isValid())
            q.bindValue(":shipped", QVariant(QMetaType(postgres ? QMetaType::QDate : QMetaType::QString)));
        else if (postgres)
            q.bindValue(":shipped", s.shipped);
        else
            q.bindValue(":shipped", s.shipped.toString(Qt::ISODate));
        if (!q.exec()) return q.lastError().text();
    }
    if (!db.commit()) return db.lastError().text();
    return QString();
}

} // namespace quillstone::test
