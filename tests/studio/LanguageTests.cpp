// The studio in other languages: its menus, docks and dialogs translated, right-to-left
// languages mirrored, and the chosen language kept for the next start.
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>

#include "DataPanel.h"
#include "Languages.h"
#include "PropertyCatalog.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {

class StudioLanguage : public Studio {
protected:
    void TearDown() override {
        Studio::TearDown();
        useLanguage(QStringLiteral("en")); // the other tests read English
    }
    QStringList menuTitles() {
        QStringList titles;
        for (QAction* a : window->menuBar()->actions()) titles << a->text();
        return titles;
    }
};

} // namespace

TEST_F(StudioLanguage, GermanShowsGermanMenusDocksAndProperties) {
    ASSERT_FALSE(translationsFolder().isEmpty()) << "the compiled translations are in the build tree";
    EXPECT_EQ(useLanguage(QStringLiteral("de")), "de");
    open();
    EXPECT_EQ(menuTitles(),
              (QStringList{"&Datei", "&Bearbeiten", "F&ormat", "&Ansicht", "&Daten", "&Bericht", "&Hilfe"}));
    EXPECT_EQ(window->action("file-save")->text(), "&Speichern");
    EXPECT_EQ(window->action("align-left")->text(), "&Linke Kanten ausrichten") << "texts kept in tables";
    EXPECT_EQ(window->findChild<QDockWidget*>("dock-properties")->windowTitle(), "Eigenschaften");
    EXPECT_EQ(window->toolbox().button(Tool::DataField)->text(), "Datenbereich");
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);

    // The page's rows: labels, group names and choices from the catalog; the keys stay.
    QTreeWidgetItem* paper = window->properties().row("ORIENTATION");
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->text(0), "Ausrichtung");
    EXPECT_EQ(paper->text(1), "Hochformat");
    EXPECT_EQ(paper->parent()->text(0), "Seite");
    choose("ORIENTATION", "Querformat");
    EXPECT_EQ(property("MAINLAYOUT", "ORIENTATION"), "1");

    // Texts of the helpers that are not widgets, each in its own context.
    EXPECT_EQ(DialogPrompts::tr("Unsaved changes"), "Ungespeicherte Änderungen");
    EXPECT_EQ(toolNoun(Tool::Summary), "Zusammenfassung");
    EXPECT_EQ(kindName(6), "Strichcode");
    EXPECT_EQ(colorLabel("-1"), "keine");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen")
        << "Qt's own dialog buttons in the same language (Debian's qt6-translations-l10n)";
}

TEST_F(StudioLanguage, ArabicMirrorsTheWindowAndEnglishRestoresIt) {
    window->settings().saveWindow(*window); // docks kept from a session in English
    EXPECT_EQ(useLanguage(QStringLiteral("ar")), "ar");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft) << "the translation says RTL";
    open();
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(menuTitles().front(), QString::fromUtf8("ملف"));
    // The menu bar starts at the right edge, and the toolbox docks where lines start.
    QAction* file = window->menuBar()->actions().front();
    EXPECT_GT(window->menuBar()->actionGeometry(file).left(), window->menuBar()->width() / 2);
    EXPECT_EQ(window->dockWidgetArea(window->findChild<QDockWidget*>("dock-toolbox")), Qt::RightDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(window->findChild<QDockWidget*>("dock-properties")), Qt::LeftDockWidgetArea);

    EXPECT_EQ(useLanguage(QStringLiteral("en")), "en");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    open();
    EXPECT_EQ(menuTitles().front(), "&File");
    EXPECT_EQ(window->dockWidgetArea(window->findChild<QDockWidget*>("dock-toolbox")), Qt::LeftDockWidgetArea);
}

TEST_F(StudioLanguage, TheChosenLanguageSurvivesARestart) {
    EXPECT_TRUE(window->action("language-system")->isChecked()) << "a first start follows the system";
    // The open window speaks the chosen language at once.
    const auto toolbox = [&] { return window->findChild<QDockWidget*>("dock-toolbox"); };
    const QString example = QStringLiteral(QS_SOURCE_DIR "/examples/invoices/");
    ASSERT_TRUE(window->loadData(example + "orders.csv"));
    ASSERT_TRUE(window->addDataSet(example + "lines.csv", QStringLiteral("lines")));
    window->action("language-fr")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(menuTitles().front(), "&Fichier");
    EXPECT_EQ(toolbox()->windowTitle(), "Outils");
    EXPECT_EQ(window->action("data-add-set")->text(), QString::fromUtf8("&Ajouter un jeu nommé…"));
    const QString sets = window->findChild<DataPanel*>()->sets()->text();
    EXPECT_TRUE(sets.startsWith(QString::fromUtf8("Jeux nommés"))) << "the dock's sets too: " << sets.toStdString();
    EXPECT_FALSE(window->statusBar()->currentMessage().isEmpty()) << "and says so";
    // A language written the other way mirrors the window, its docks too; and back.
    window->action("language-ar")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->dockWidgetArea(toolbox()), Qt::RightDockWidgetArea) << "the toolbox where lines start";
    EXPECT_EQ(window->dockWidgetArea(window->findChild<QDockWidget*>("dock-properties")), Qt::LeftDockWidgetArea);
    window->action("language-fr")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window->dockWidgetArea(toolbox()), Qt::LeftDockWidgetArea);

    // A restart, as the program makes it: the saved language first, then the window.
    window.reset();
    EXPECT_EQ(useLanguage(StudioSettings().language()), "fr");
    open();
    EXPECT_EQ(menuTitles().front(), "&Fichier");
    EXPECT_TRUE(window->action("language-fr")->isChecked());

    window->action("language-system")->trigger();
    window.reset();
    EXPECT_EQ(StudioSettings().language(), "");
}

TEST_F(StudioLanguage, AnUnknownOrHostileLanguageSettingSpeaksEnglish) {
    for (const QString& code :
         {QStringLiteral("xx"), QStringLiteral("../../../../tmp/evil"), QStringLiteral("de/../ar")}) {
        window.reset();
        StudioSettings().setLanguage(code);
        EXPECT_EQ(useLanguage(StudioSettings().language()), "en") << code.toStdString();
        open();
        EXPECT_EQ(menuTitles().front(), "&File") << code.toStdString();
        EXPECT_TRUE(window->action("language-system")->isChecked()) << "nothing else fits " << code.toStdString();
    }
}

// The program itself: the system's language, unless the settings chose another.
TEST(StudioProgramLanguage, FollowsTheSystemUnlessTheSettingsChoose) {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    env.insert("LANGUAGE", "de");
    env.insert("LC_ALL", "de_DE.UTF-8");
    // What the program says about a report it cannot open, in the language it speaks.
    const auto complaint = [&] {
        QProcess studio;
        studio.setProcessEnvironment(env);
        studio.start(QStringLiteral(QS_BINARY_DIR "/apps/studio/quillstone-studio"),
                     {dir.filePath("missing.qsr"), "--screenshot", dir.filePath("window.png")});
        EXPECT_TRUE(studio.waitForFinished(60000));
        EXPECT_EQ(studio.exitCode(), 1);
        return QString::fromUtf8(studio.readAllStandardError());
    };
    EXPECT_TRUE(complaint().contains(QString::fromUtf8("„missing.qsr“ konnte nicht geöffnet werden")));

    QSettings settings(dir.filePath("config/Quillstone/Quillstone Studio.ini"), QSettings::IniFormat);
    settings.setValue("View/language", "es");
    settings.sync();
    EXPECT_TRUE(complaint().contains(QString::fromUtf8("No se pudo abrir «missing.qsr»")));
}
