// quillstone: renders, exports, prints and describes report files from the command line.
#include <QGuiApplication>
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
    return command != "printers" && command != "help" && command != "--help" && command != "-h";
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
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return quillstone::cli::run(args);
}
