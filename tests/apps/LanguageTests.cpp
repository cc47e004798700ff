#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "support/TestSupport.h"

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExample = QStringLiteral(QS_SOURCE_DIR "/examples/order-summary/");
const QString kBadCsv = QStringLiteral(QS_TEST_DATA "/csv/unterminated.csv");

// The program run with only the given language settings of the environment.
quillstone::test::ProgramRun runIn(const QStringList& language, const QStringList& args) {
    return quillstone::test::runProgramWhole(kProgram, args, 120000, [&](QProcess& p) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(QString::fromLatin1(name));
        for (const QString& setting : language) env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        p.setProcessEnvironment(env);
    });
}

} // namespace

// The program speaks the user's language as command-line programs choose it; its own prefix, the
// place in the file and the exit code stay as they are.
TEST(ProgramLanguage, ReasonsFollowTheUsersLanguage) {
    const QString english = "quillstone: " + kBadCsv + ":3: unterminated quoted field (the quote opens here)\n";
    const QString german = "quillstone: " + kBadCsv +
                           ":3: nicht geschlossenes Feld in Anführungszeichen (das Anführungszeichen öffnet hier)\n";
    const QString french =
        "quillstone: " + kBadCsv + ":3: champ entre guillemets non fermé (le guillemet s'ouvre ici)\n";
    QTemporaryDir dir;
    const QStringList render = {"render", kExample + "order-summary.qsl", "--data", kBadCsv,
                                "--pdf",  dir.filePath("x.pdf")};
    // A manifest keeps its reasons in English whatever the machine's language.
    const QStringList burst = {"render",     kExample + "order-summary.qsl",
                               "--data",     kBadCsv,
                               "--split-by", "ITEM",
                               "--pdf",      dir.filePath("{KEY}.pdf"),
                               "--manifest", dir.filePath("m.jsonl")};
    const struct {
        QStringList language;
        QStringList args;
        QString line;
    } cases[] = {
        {{"LANG=de_DE.UTF-8"}, render, german},
        {{"LANG=C"}, render, english},
        {{}, render, english},
        {{"LANG=en_US.UTF-8"}, render, english},
        {{"LANG=C", "LC_MESSAGES=de_DE.UTF-8"}, render, german},
        {{"LANG=de_DE.UTF-8", "LC_ALL=C"}, render, english},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=fr"}, render, french},
        {{"LANGUAGE=de", "LC_ALL=C"}, render, english}, // the C locale wants no translation
        {{"LANGUAGE=de"}, render, english},
        {{"LANG=de_DE.UTF-8"}, burst, english},
    };
    for (const auto& c : cases) {
        const std::string what = (c.language.join(' ') + " " + c.args.join(' ')).toStdString();
        const auto r = runIn(c.language, c.args);
        EXPECT_EQ(r.code, 1) << what;
        EXPECT_EQ(r.err, c.line) << what;
        EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
    }
}
