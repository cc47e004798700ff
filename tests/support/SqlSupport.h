#pragma once
// Makes SQLite files for tests from SQL text, through Qt SQL (no sqlite3 program needed).
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace quillstone::test {

// Runs the statements of a SQL file (each ending in ';' at the end of a line) into a new SQLite
// file; an empty text on success, else what went wrong.
inline QString makeSqliteFile(const QString& sqlPath, const QString& dbPath) {
    QFile f(sqlPath);
    if (!f.open(QIODevice::ReadOnly)) return "cannot read " + sqlPath;
    const QString sql = QString::fromUtf8(f.readAll());
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make-sqlite-file");
        db.setDatabaseName(dbPath);
        if (!db.open()) return db.lastError().text();
        QSqlQuery q(db);
        for (QString statement : sql.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            // Comment lines before a statement are not part of it.
            QStringList lines = statement.split('\n');
            while (!lines.isEmpty() && (lines.first().trimmed().startsWith("--") || lines.first().trimmed().isEmpty()))
                lines.removeFirst();
            statement = lines.join('\n').trimmed();
            if (statement.endsWith(';')) statement.chop(1);
            if (!statement.isEmpty() && !q.exec(statement)) {
                error = q.lastError().text() + " in: " + statement.left(60);
                break;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("make-sqlite-file");
    return error;
}

} // namespace quillstone::test
