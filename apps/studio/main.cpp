// quillstone-studio: the report designer. Lays out report pages, fills them with rows from a
// file, previews, prints and writes PDFs.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

#include "Languages.h"
#include "StudioWindow.h"

using namespace quillstone::studio;

namespace {
// A run that only takes a picture asks nobody: messages go to standard error.
class UnattendedPrompts : public DialogPrompts {
public:
    // Messages go to standard error as "quillstone-studio: title: text" instead of appearing in a
    // dialog.
    void showError(QWidget*, const QString& title, const QString& text) override {
        std::fprintf(stderr, "quillstone-studio: %s: %s\n", qPrintable(title), qPrintable(text));
    }
    // Unsaved changes are always discarded, so opening a report never waits for an answer.
    Unsaved askToSave(QWidget*, const QString&) override { return Unsaved::Discard; }
    // Every yes/no question is answered with no.
    bool askYesNo(QWidget*, const QString&, const QString&, const QString&) override { return false; }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillstone Studio"));
    QApplication::setOrganizationName(QStringLiteral("Quillstone"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillstone Studio"));
    // The desktop entry the window belongs to (its icon and name in a task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillstone.Studio"));

    // The language chosen in View ▸ Language, else the system's; before anything is shown.
    useLanguage(StudioSettings().language());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Quillstone Studio, the report designer."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("REPORT"),
                                 QCoreApplication::translate("main", "A report file (.qsr) or layout (.qsl) to open."),
                                 QStringLiteral("[REPORT]"));
    const QCommandLineOption data(
        QStringLiteral("data"),
        QCoreApplication::translate("main", "Rows to fill the report with (a JSON or CSV file)."),
        QStringLiteral("ROWS"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QCoreApplication::translate("main", "Write a picture of the window to FILE (PNG) once it is shown, "
                                            "then quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption preview(QStringLiteral("preview"),
                                     QCoreApplication::translate("main", "Start in the preview."));
    const QCommandLineOption select(QStringLiteral("select"),
                                    QCoreApplication::translate("main", "Select the element KEY at the start."),
                                    QStringLiteral("KEY"));
    const QCommandLineOption page(QStringLiteral("page"),
                                  QCoreApplication::translate("main", "Show page N in the preview."),
                                  QStringLiteral("N"));
    parser.addOptions({data, screenshot, preview, select, page});
    // Handles --help itself and ends the program on an unknown option.
    parser.process(app);
    // A second report file ends the run with exit code 2 before any window is made.
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "quillstone-studio: %s\n",
                     qPrintable(QCoreApplication::translate("main", "one report at a time")));
        return 2;
    }

    std::unique_ptr<Prompts> prompts;
    // Without --screenshot the pointer stays null, and the window uses the real dialogs.
    if (parser.isSet(screenshot)) prompts = std::make_unique<UnattendedPrompts>();
    StudioWindow window(std::move(prompts));
    bool ok = true;
    // ok collects every failed load. The rows are loaded before the report, so a report that keeps
    // no data connection is filled with these rows.
    if (parser.isSet(data)) ok &= window.loadData(parser.value(data));
    if (!parser.positionalArguments().isEmpty()) ok &= window.openReport(parser.positionalArguments().front());
    // The key is passed as a one-element list. The selection is made before the window is shown.
    if (parser.isSet(select)) window.selectElements({parser.value(select).toStdString()});
    window.show();
    if (parser.isSet(preview)) {
        window.setPreview(true);
        // --page only takes effect together with --preview. Text that is not a number gives 0.
        if (parser.isSet(page)) window.showPage(parser.value(page).toInt());
    }
    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // Once the window has been laid out and painted.
        QTimer::singleShot(600, &window, [&window, file, ok] {
            const bool saved = window.grab().save(file, "PNG");
            if (!saved)
                std::fprintf(stderr, "quillstone-studio: %s\n",
                             qPrintable(QCoreApplication::translate("main", "cannot write %1").arg(file)));
            // The exit code is 0 only when the picture was written and the data and report both
            // loaded; otherwise it is 1.
            QCoreApplication::exit(saved && ok ? 0 : 1);
        });
    }
    return app.exec();
}
