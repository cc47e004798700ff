#pragma once
// The studio's window under test: real widgets and real Qt events on the offscreen platform, with
// the dialogs answered by a script and the settings kept in a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <deque>
#include <memory>
#include <optional>

#include "OutlinePanel.h"
#include "PropertyPanel.h"
#include "StudioWindow.h"
#include "quillstone.h"
#include "support/TestSupport.h"

namespace quillstone::studio::test {

inline QString example(const QString& name) { return QStringLiteral(QS_SOURCE_DIR "/examples/order-summary/") + name; }

// Answers the studio's questions from queues and records what it said.
struct ScriptedPrompts : Prompts {
    std::deque<Unsaved> unsaved;
    std::deque<QString> fileNames; // for both open and save dialogs
    std::deque<QColor> colors;
    std::deque<QFont> fonts;
    QString printer;
    std::optional<ListReportOptions> listReport;
    std::vector<QString> questions;
    std::vector<QString> errors;

    Unsaved askToSave(QWidget*, const QString& document) override {
        questions.push_back(document);
        if (unsaved.empty()) return Unsaved::Cancel;
        Unsaved a = unsaved.front();
        unsaved.pop_front();
        return a;
    }
    void showError(QWidget*, const QString&, const QString& text) override { errors.push_back(text); }
    QString nextFile() {
        if (fileNames.empty()) return {};
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
    QString dialogStart; // the folder (or suggested path) the last file dialog started from
    QString openFileName(QWidget*, const QString&, const QString& folder, const QString&) override {
        dialogStart = folder;
        return nextFile();
    }
    QString saveFileName(QWidget*, const QString&, const QString& suggested, const QString&) override {
        dialogStart = suggested;
        return nextFile();
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override {
        if (colors.empty()) return std::nullopt;
        QColor c = colors.front();
        colors.pop_front();
        return c;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override {
        if (fonts.empty()) return std::nullopt;
        QFont f = fonts.front();
        fonts.pop_front();
        return f;
    }
    int printerPages = -1;   // the page count the print dialog was given
    int printerCurrent = -1; // and the page shown
    PrintOptions printOptions;
    std::optional<PrintChoice> choosePrinter(QWidget*, const std::vector<std::string>&, int pages,
                                             int currentPage) override {
        printerPages = pages;
        printerCurrent = currentPage;
        if (printer.isEmpty()) return std::nullopt;
        return PrintChoice{printer, printOptions};
    }
    std::optional<ListReportOptions> chooseListReport(QWidget*, const ListReportOptions&) override {
        return listReport;
    }
    std::deque<QString> texts; // answers to text questions; none (cancelled) when none is left
    std::optional<QString> askText(QWidget*, const QString&, const QString&, const QString&) override {
        if (texts.empty()) return std::nullopt;
        QString t = texts.front();
        texts.pop_front();
        return t;
    }
    std::deque<bool> answers; // to yes-or-no questions; no when none is left
    QString lastDetails;      // what the last yes-or-no question listed
    bool askYesNo(QWidget*, const QString&, const QString& question, const QString& details) override {
        questions.push_back(question);
        lastDetails = details;
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QueryChoice> query;
    std::vector<QString> queryErrors; // what the query dialog showed
    // The dialog runs the scripted query; one that fails is shown in it and the person gives up.
    std::optional<QueryChoice> askQuery(QWidget*, const QueryChoice&, const QueryRun& run) override {
        if (!query) return std::nullopt;
        const QString error = run(*query);
        if (!error.isEmpty()) {
            queryErrors.push_back(error);
            return std::nullopt;
        }
        return query;
    }
    std::deque<GroupChoice> groups; // the answers to the Group tool; cancelled when none is left
    QStringList groupColumns;       // what the Group tool offered last
    GroupChoice groupProposal;      // and what it proposed
    std::optional<GroupChoice> chooseGroup(QWidget*, const QStringList& columns, const GroupChoice& initial) override {
        groupColumns = columns;
        groupProposal = initial;
        if (groups.empty()) return std::nullopt;
        GroupChoice g = groups.front();
        groups.pop_front();
        return g;
    }
};

// Settings go to a temporary folder of each test, never to the user's.
inline void keepSettingsIn(const QString& folder) {
    setSettingsFolder(folder);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

class Studio : public ::testing::Test {
protected:
    QTemporaryDir work;
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<StudioWindow> window;

    void SetUp() override {
        keepSettingsIn(work.filePath("settings"));
        open();
    }
    void TearDown() override {
        if (window) window->setAttribute(Qt::WA_DeleteOnClose, false);
        window.reset();
    }
    // A new window, as after a restart.
    void open() {
        window.reset(); // one window at a time, as in the program
        auto p = std::make_unique<ScriptedPrompts>();
        prompts = p.get();
        window = std::make_unique<StudioWindow>(std::move(p));
        window->resize(1400, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        window->action("zoom-50")->trigger();
    }
    Quillstone& q() { return window->control(); }
    QString file(const QString& name) const { return work.filePath(name); }

    // A point of the page (layout units) on the canvas widget.
    QPoint at(int x, int y) {
        const double f = q().getZoomingLevel();
        return q().LayoutToWidget(0, 0) + QPoint(static_cast<int>(x * f), static_cast<int>(y * f));
    }
    void drag(int x1, int y1, int x2, int y2) {
        QTest::mousePress(&q(), Qt::LeftButton, Qt::NoModifier, at(x1, y1));
        QTest::mouseMove(&q(), at((x1 + x2) / 2, (y1 + y2) / 2));
        QTest::mouseMove(&q(), at(x2, y2));
        QTest::mouseRelease(&q(), Qt::LeftButton, Qt::NoModifier, at(x2, y2));
        QCoreApplication::processEvents();
    }
    void click(int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(&q(), Qt::LeftButton, mods, at(x, y));
        QCoreApplication::processEvents();
    }
    // Chooses the tool in the toolbox and draws; returns the key of the new element.
    std::string draw(Tool tool, int x1, int y1, int x2, int y2) {
        QTest::mouseClick(window->toolbox().button(tool), Qt::LeftButton);
        drag(x1, y1, x2, y2);
        return q().getActiveElementKey();
    }
    std::string property(const std::string& key, const std::string& name) {
        auto e = q().EditItem(key);
        return e ? e->GetProperty(name) : std::string("(no element)");
    }
    // Where the element stands on the page (a column in its data field's first row).
    qRect pageBox(const std::string& key) {
        auto e = q().EditItem(key);
        return e ? PageBox(*q().GetElementItems(), *e).value_or(qRect{}) : qRect{};
    }
    std::vector<std::string> selected() {
        std::vector<std::string> keys;
        if (auto list = q().GetSelectedElementItems())
            for (const auto& i : *list) keys.push_back(i->Key());
        return keys;
    }

    // The editor the properties dock opened for a row.
    QWidget* openEditor(const QString& name) {
        QTreeWidget* tree = window->properties().tree();
        QTreeWidgetItem* item = window->properties().row(name);
        if (!item) {
            ADD_FAILURE() << "no property row " << name.toStdString();
            return nullptr;
        }
        tree->scrollToItem(item);
        tree->setCurrentItem(item, 1);
        tree->editItem(item, 1);
        for (QWidget* w : tree->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) return w;
        ADD_FAILURE() << "no editor for " << name.toStdString();
        return nullptr;
    }
    // Types a value into a row's editor and presses Enter, as a person does.
    void type(const QString& name, const QString& text) {
        QWidget* editor = openEditor(name);
        if (!editor) return;
        QWidget* target = editor;
        if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit()) target = combo->lineEdit();
        if (auto* spin = qobject_cast<QSpinBox*>(editor)) target = spin->findChild<QLineEdit*>();
        if (auto* line = editor->findChild<QLineEdit*>();
            line && !qobject_cast<QComboBox*>(editor) && !qobject_cast<QSpinBox*>(editor))
            target = line;
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Picks a choice by its readable name in a row's drop-down list.
    void choose(const QString& name, const QString& label) {
        auto* combo = qobject_cast<QComboBox*>(openEditor(name));
        ASSERT_NE(combo, nullptr) << name.toStdString();
        const int index = combo->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Ticks or clears a flag row's check box.
    void tick(const QString& name, bool on) {
        QTreeWidgetItem* item = window->properties().row(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->setCheckState(1, on ? Qt::Checked : Qt::Unchecked);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

using quillstone::test::pdfPages;
using quillstone::test::pdfText;

} // namespace quillstone::studio::test
