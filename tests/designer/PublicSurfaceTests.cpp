#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <set>
#include <string>

// What the shared library shows a host: every exported symbol of the library's namespace is a
// class or function that the installed headers declare, and the members the control, the page
// viewer and the report document export are the ones their headers declare. A private helper that
// leaks (an export macro on an internal class, a helper member declared in a public class) fails
// here by name.

namespace {

const QString kSource = QStringLiteral(QS_SOURCE_DIR "/src/");

// The code of a header without its comments and string literals.
QString codeOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("\"[^\"\n]*\"")));
    return text;
}

std::set<QString> identifiers(const QString& code) {
    std::set<QString> names;
    auto it = QRegularExpression(QStringLiteral("[A-Za-z_][A-Za-z_0-9]*")).globalMatch(code);
    while (it.hasNext()) names.insert(it.next().captured());
    return names;
}

// The installed headers: the umbrella header and what it names.
QStringList installedHeaders() {
    QStringList headers{QStringLiteral("quillstone.h")};
    QFile umbrella(kSource + QStringLiteral("quillstone.h"));
    EXPECT_TRUE(umbrella.open(QIODevice::ReadOnly));
    const QRegularExpression include(QStringLiteral("^#include <quillstone/([^>]+)>"),
                                     QRegularExpression::MultilineOption);
    auto it = include.globalMatch(QString::fromUtf8(umbrella.readAll()));
    while (it.hasNext()) headers << it.next().captured(1);
    return headers;
}

// A demangled name without template arguments, parameters, ABI tags and the leading kind ("vtable for").
QStringList scopeOf(QString name) {
    for (const char* prefix : {"typeinfo name for ", "typeinfo for ", "vtable for ", "VTT for ", "guard variable for ",
                               "non-virtual thunk to ", "virtual thunk to "})
        if (name.startsWith(QLatin1String(prefix))) name = name.mid(qstrlen(prefix));
    QString plain;
    int depth = 0;
    for (const QChar c : name) {
        if (c == '<') ++depth;
        if (depth == 0) plain += c;
        if (c == '>') --depth;
    }
    const int paren = plain.indexOf('(');
    if (paren >= 0) plain = plain.left(paren);
    plain.remove(QRegularExpression(QStringLiteral("\\[abi:[^\\]]*\\]")));
    return plain.split(QStringLiteral("::"));
}

QStringList exportedSymbols() {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-DC"), QStringLiteral("--defined-only"),
                                    QStringLiteral(QS_BINARY_DIR "/src/libnoxQuillstone.so")});
    EXPECT_TRUE(nm.waitForFinished(60000));
    QStringList names;
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n')) {
        const QStringList parts = line.split(' ');
        if (parts.size() < 3) continue;
        names << line.section(' ', 2);
    }
    return names;
}

} // namespace

TEST(PublicSurface, ExportsOnlyWhatTheInstalledHeadersDeclare) {
    std::set<QString> declared;
    for (const QString& header : installedHeaders()) {
        const auto names = identifiers(codeOf(kSource + header));
        declared.insert(names.begin(), names.end());
    }
    // The members each class with a private implementation may export: those its header names,
    // and what Q_OBJECT declares.
    const std::set<QString> metaObject = {QStringLiteral("staticMetaObject"), QStringLiteral("metaObject"),
                                          QStringLiteral("qt_metacast"), QStringLiteral("qt_metacall")};
    const std::pair<const char*, const char*> classes[] = {{"Quillstone", "designer/Quillstone.h"},
                                                           {"ReportPreview", "preview/ReportPreview.h"},
                                                           {"ReportDocument", "document/ReportDocument.h"}};
    std::map<QString, std::set<QString>> members;
    for (const auto& [name, header] : classes) {
        // What the class keeps private (its implementation pointer) is no member to export.
        const QString code = codeOf(kSource + QLatin1String(header));
        members[QLatin1String(name)] = identifiers(code.left(code.indexOf(QLatin1String("private:"))));
    }

    const QStringList symbols = exportedSymbols();
    ASSERT_GT(symbols.size(), 100) << "nm read the library";
    int ours = 0;
    for (const QString& symbol : symbols) {
        const QStringList scope = scopeOf(symbol);
        if (scope.size() < 2 || scope.front() != QLatin1String("quillstone")) continue;
        ++ours;
        const QString& first = scope.at(1);
        EXPECT_TRUE(declared.count(first)) << "exported but not in an installed header: " << symbol.toStdString();
        const auto cls = members.find(first);
        if (cls == members.end() || scope.size() < 3) continue;
        QString member = scope.at(2);
        if (member.startsWith('~')) member = member.mid(1);
        EXPECT_TRUE(member == first || metaObject.count(member) || cls->second.count(member))
            << first.toStdString() << " exports a member its header does not declare: " << symbol.toStdString();
    }
    EXPECT_GT(ours, 100);
    RecordProperty("ExportedSymbols", ours);
}
