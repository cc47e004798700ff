// quillstone: renders, exports, prints and describes report files from the command line.
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "RunCleanup.h"

namespace {
// The program speaks in one-line errors of its own; Qt's warnings about the environment (no
// runtime folder, no display) are not for its users.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "quillstone: %s\n", qPrintable(text));
}

// Commands that read a report need the run's temporary folder; listing printers and the help do not.
bool needsTemporaryFolder(int argc, char** argv) {
    if (argc < 2) return false;
    const std::string command = argv[1];
    return command != "printers" && command != "help" && command != "--help" && command != "-h" &&
           command != "--version" && command != "-V";
}
// A run that keeps a manifest writes the library's reasons into it: they stay in English there,
// whatever the language of the machine that ran the shard.
bool writesManifest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--manifest") return true;
    return false;
}

// The C locale asks for the untranslated texts, and then LANGUAGE counts for nothing, as with other
// command-line programs: `LC_ALL=C quillstone ...` speaks English in any session.
bool asksForTheCLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
}

// The library's reasons and notes in the user's language, chosen as command-line programs choose
// it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); the program's own lines and its JSON stay as they are.
// The catalogue beside an installed program, else the build tree's.
void speakTheUsersLanguage(QTranslator& translator) {
    if (asksForTheCLocale()) return;
    const QString folders[] = {
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/quillstone/translations")),
        QStringLiteral(QS_TRANSLATIONS_DIR)};
    for (const QString& folder : folders)
        if (translator.load(QLocale::system(), QStringLiteral("quillstone"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(&translator);
            return;
        }
}
} // namespace

int main(int argc, char** argv) {
    quillstone::cli::cleanup::install();
    qInstallMessageHandler(quietQtMessages);
    // Made before Qt starts, which looks for its runtime folder (placed inside this one).
    const quillstone::cli::RunFolder temporary;
    if (!temporary.ok() && needsTemporaryFolder(argc, argv)) {
        std::fprintf(stderr, "quillstone: %s\n", temporary.problem().c_str());
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program shows no window: a GUI application gives it fonts, pictures and PDF output
    // without the widget machinery.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quillstone"));
    QTranslator translator;
    if (!writesManifest(argc, argv)) speakTheUsersLanguage(translator);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return quillstone::cli::run(args);
}
