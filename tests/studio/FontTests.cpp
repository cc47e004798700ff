// The font dialog changes only what the author changes: it opens on the element's own face, size
// and style, OK without a change changes nothing, a face the machine lacks is kept and named as
// such, and a change is one undo step.
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QTimer>

#include "Document.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {

// Presses OK in the font dialog as soon as it shows, after an optional change.
void acceptFontDialog(std::function<void(QFontDialog&)> change = {}) {
    QTimer::singleShot(0, [change] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (change) change(*dialog);
        dialog->accept();
    });
}

} // namespace

TEST_F(Studio, TheFontDialogKeepsWhatTheAuthorLeavesAlone) {
    const std::string text = draw(Tool::Text, 40, 40, 400, 90);
    const char* const kMissing = "Quillstone Missing Face";
    ASSERT_FALSE(QFontDatabase::hasFamily(kMissing));
    for (const auto& [name, value] : {std::pair{"FONTFACE", kMissing}, {"FONTSIZE", "20"}, {"BOLD", "1"}})
        q().EditItem(text)->SetProperty(name, value);
    window->selectElements({text});
    const QString label = window->properties().row("FONT")->text(1);
    EXPECT_TRUE(label.startsWith(QStringLiteral("%1 (not installed; drawn with ").arg(kMissing)))
        << label.toStdString();
    EXPECT_TRUE(label.endsWith(", 20 pt, bold")) << label.toStdString();

    // The real dialog opens on the element's size and style, on the face that draws the missing
    // one, and says so.
    DialogPrompts dialogs;
    QFont opened;
    QString title;
    acceptFontDialog([&](QFontDialog& d) {
        opened = d.currentFont();
        title = d.windowTitle();
    });
    ASSERT_TRUE(dialogs.chooseFont(window.get(), window->properties().currentFont()).has_value());
    const QString drawnWith = QFontInfo(QFont(kMissing)).family();
    EXPECT_EQ(opened.family(), drawnWith);
    EXPECT_EQ(opened.pointSize(), 20);
    EXPECT_TRUE(opened.bold());
    EXPECT_TRUE(title.contains(QStringLiteral("%1 (not installed; drawn with %2)").arg(kMissing, drawnWith)))
        << title.toStdString();

    // OK pressed without a change: the element's own face, size and style.
    acceptFontDialog();
    const auto unchanged = dialogs.chooseFont(window.get(), window->properties().currentFont());
    ASSERT_TRUE(unchanged.has_value());
    EXPECT_EQ(unchanged->family(), kMissing);
    EXPECT_EQ(unchanged->pointSize(), 20);
    EXPECT_TRUE(unchanged->bold());
    acceptFontDialog([](QFontDialog& d) {
        QFont f = d.currentFont();
        f.setStyleName(QString()); // the style list's choice follows the flags
        f.setItalic(true);
        d.setCurrentFont(f);
    });
    const auto italic = dialogs.chooseFont(window.get(), window->properties().currentFont());
    ASSERT_TRUE(italic.has_value());
    EXPECT_TRUE(italic->italic()) << "what the author changed";
    EXPECT_EQ(italic->family(), kMissing) << "and nothing else";
    EXPECT_TRUE(italic->bold());

    // Through the Properties dock: OK on the font as it was is no edit and no undo step; a change
    // of size and style is one step.
    const auto pick = [&](const QFont& font) {
        prompts->fonts.push_back(font);
        QWidget* editor = openEditor("FONT");
        ASSERT_NE(editor, nullptr);
        QTest::mouseClick(editor->findChild<QToolButton*>(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    const QString before = layoutFingerprint(q());
    pick(*unchanged);
    EXPECT_EQ(layoutFingerprint(q()), before) << "OK without a change changes nothing";

    QFont bigger = *unchanged;
    bigger.setPointSize(24);
    bigger.setBold(false);
    pick(bigger);
    EXPECT_EQ(property(text, "FONTFACE"), kMissing);
    EXPECT_EQ(property(text, "FONTSIZE"), "24");
    EXPECT_EQ(property(text, "BOLD"), "0");
    window->action("edit-undo")->trigger();
    EXPECT_EQ(property(text, "FONTSIZE"), "20") << "one undo step takes the whole font edit back";
    EXPECT_EQ(property(text, "BOLD"), "1");
}
