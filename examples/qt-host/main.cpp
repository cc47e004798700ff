// The example host: qt-host [--pdf FILE] [--screenshot FILE]. With either option it writes the file
// once the window shows and ends, as a test or a documentation script runs it.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "HostWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"pdf", "Writes the report to FILE and quits.", "FILE"});
    options.addOption({"screenshot", "Writes a picture of the window to FILE and quits.", "FILE"});
    options.process(app);

    HostWindow window;
    window.show();
    if (options.isSet("pdf") || options.isSet("screenshot")) {
        QTimer::singleShot(0, &window, [&] {
            int result = 0;
            if (options.isSet("screenshot") && !window.grab().save(options.value("screenshot"))) {
                std::fprintf(stderr, "qt-host: cannot write %s\n", qPrintable(options.value("screenshot")));
                result = 1;
            }
            if (options.isSet("pdf") && !window.exportPdf(options.value("pdf"))) {
                std::fprintf(stderr, "qt-host: cannot write %s\n", qPrintable(options.value("pdf")));
                result = 1;
            }
            QCoreApplication::exit(result);
        });
    }
    return app.exec();
}
