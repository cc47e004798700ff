#pragma once
// What the tests of render --split-by share: running the program, writing rows, reading the
// manifest and the files a run left.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"

namespace quillstone::test::burst {

inline const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
inline const QString kInvoice = QStringLiteral(QS_TEST_DATA "/burst/invoice.qsl");

using ProgramResult = ProgramRun;

inline ProgramResult runBurst(const QStringList& args, const QString& folder = QString()) {
    return runProgramWhole(kProgram, args, 300000, [&](QProcess& p) {
        if (!folder.isEmpty()) p.setWorkingDirectory(folder);
        // Qt orders a PDF's font objects by a hash seeded afresh in every process; with one seed,
        // the PDFs of two runs compare byte for byte.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_HASH_SEED", "0");
        p.setProcessEnvironment(env);
    });
}

// Invoice lines: each key gets its number of rows, in the order given.
inline QString writeInvoices(const QString& path, const std::vector<std::pair<std::string, int>>& invoices) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("INVOICE,ITEM,AMOUNT\n");
    for (const auto& [key, rows] : invoices) {
        QByteArray quoted = QByteArray::fromStdString(key);
        quoted.replace("\"", "\"\"");
        for (int r = 0; r < rows; ++r)
            f.write("\"" + quoted + "\",Item " + QByteArray::number(r + 1) + "," + QByteArray::number(r % 9 + 1) +
                    ".25\n");
    }
    return path;
}

// Many small invoices: INV-00000 ... with 1 to 6 rows.
inline QString manyInvoices(const QString& path, int count) {
    std::vector<std::pair<std::string, int>> invoices;
    for (int i = 0; i < count; ++i)
        invoices.emplace_back(QString("INV-%1").arg(i, 5, 10, QChar('0')).toStdString(), i % 6 + 1);
    return writeInvoices(path, invoices);
}

// The manifest's lines by key; the last line of a key wins.
inline std::map<std::string, QJsonObject> manifest(const QString& path) {
    std::map<std::string, QJsonObject> lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return lines;
    while (!f.atEnd()) {
        const QJsonObject o = QJsonDocument::fromJson(f.readLine()).object();
        EXPECT_FALSE(o.isEmpty()) << "every manifest line is a JSON object";
        lines[o["key"].toString().toStdString()] = o;
    }
    return lines;
}

inline int manifestLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().count('\n');
}

inline QByteArray fileContent(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Every file under a folder, by path relative to it.
inline QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

inline bool validUtf8(const std::string& s) {
    const QString decoded = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    return decoded.toUtf8().toStdString() == s && !decoded.contains(QChar::ReplacementCharacter);
}

} // namespace quillstone::test::burst
