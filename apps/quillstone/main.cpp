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
} // namespace

int main(int argc, char** argv) {
    quillstone::cli::cleanup::install();
    qInstallMessageHandler(quietQtMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program shows no window: a GUI application gives it fonts, pictures and PDF output
    // without the widget machinery.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quillstone"));
    const quillstone::cli::RunFolder temporary;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return quillstone::cli::run(args);
}
