// Linked into each whole program of the README: once the program's event loop runs, checks that
// its window shows what the README says it shows, saves a picture of it when README_SCREENSHOT
// names a file, and ends the program with the result.
#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <quillstone/quillstone.h>

namespace {

// What each program shows on its first page.
const std::map<std::string, std::vector<std::string>> kShown = {
    {"first-report", {"Quarterly sales", "Tent", "$249.50", "Stove", "$89.90", "Lantern", "$24.00", "$363.40"}},
};

int check() {
    quillstone::Quillstone* control = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        control = qobject_cast<quillstone::Quillstone*>(top);
        if (!control) control = top->findChild<quillstone::Quillstone*>();
        if (control && top->isVisible()) break;
    }
    if (!control) {
        std::fprintf(stderr, "readme program: no designer control is shown\n");
        return 1;
    }
    const QByteArray shot = qgetenv("README_SCREENSHOT");
    if (!shot.isEmpty()) control->window()->grab().save(QString::fromLocal8Bit(shot));
    if (control->State() != quillstone::rs_Preview) {
        std::fprintf(stderr, "readme program: the control is not in the preview state\n");
        return 1;
    }
    std::vector<std::string> captions;
    const auto pages = control->ExportItems();
    if (pages && pages->Count() > 0)
        for (const auto& item : *pages->Item(1)->SubPages())
            if (item->ItemType() == quillstone::PageItem::Text) captions.push_back(item->TextElements()->Caption());
    int missing = 0;
    for (const std::string& wanted : kShown.at(README_PROGRAM))
        if (std::find(captions.begin(), captions.end(), wanted) == captions.end()) {
            std::fprintf(stderr, "readme program: the first page does not show \"%s\"\n", wanted.c_str());
            ++missing;
        }
    if (missing)
        for (const auto& caption : captions) std::fprintf(stderr, "  shown: \"%s\"\n", caption.c_str());
    return missing ? 1 : 0;
}

void scheduleCheck() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(check()); }, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleCheck)
