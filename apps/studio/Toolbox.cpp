/*
 * Builds the toolbox dock from the kTools table: one checkable button per entry, held in a
 * QButtonGroup that keeps exactly one checked. Each button's id in the group is its Tool's enum
 * value, which is how button() finds a button and how the click handler turns a button back into a
 * Tool. The table keeps the English source strings, and retranslate() passes them through tr()
 * each time the language changes. toolName and toolNoun look up the same table.
 */
#include "Toolbox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "Icons.h"

namespace quillstone::studio {

namespace {
// One row per tool. The strings are marked with QT_TRANSLATE_NOOP under the Toolbox context, so
// the tr() calls made later find their translations.
struct ToolInfo {
    Tool tool;
    const char* icon;
    const char* label;
    const char* noun; // as a sentence names it ("Draw a data field first")
    const char* tip;
};
// The row order here is the order of the buttons from top to bottom. Group comes before Barcode
// here, although the enum lists Barcode first; that is harmless because button ids come from the
// enum value, not from the position in this table.
const ToolInfo kTools[] = {
    {Tool::Pointer, "pointer", QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Select"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "selection"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Select, move and resize elements")},
    {Tool::Text, "text", QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Text"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "text"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Draw a text: a caption, [PAGE], [DATE] or a {calculation}")},
    {Tool::Box, "box", QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Box"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "box"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Draw a box: a frame or a coloured area")},
    {Tool::Image, "image", QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Image"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "image"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Draw an image and choose its picture file")},
    {Tool::DataField, "datafield", QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Data field"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "data field"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Draw the area that repeats once per data row")},
    {Tool::Column, "column", QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Column"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "column"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox",
                       "Draw a column inside the data field; it shows one data key per row")},
    {Tool::Summary, "summary", QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Summary"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "summary"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Draw the summary printed after the last row (totals)")},
    {Tool::Group, "group", QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Group"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "group"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox",
                       "Group the rows by a column: a header with its value and a footer with the subtotals")},
    {Tool::Barcode, "barcode", QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Barcode"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "barcode"),
     QT_TRANSLATE_NOOP("quillstone::studio::Toolbox", "Draw a barcode")},
};
} // namespace

// Searches the table one row at a time; a tool with no row gives an empty string.
QString toolName(Tool tool) {
    for (const auto& t : kTools)
        if (t.tool == tool) return Toolbox::tr(t.label);
    return {};
}

QString toolNoun(Tool tool) {
    for (const auto& t : kTools)
        if (t.tool == tool) return Toolbox::tr(t.noun);
    return {};
}

Toolbox::Toolbox(QWidget* parent) : QWidget(parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    m_group->setExclusive(true);
    for (const auto& t : kTools) {
        auto* b = new QToolButton(this);
        // Each button gets an object name such as "tool-datafield", so code can find it by name.
        b->setObjectName(QStringLiteral("tool-") + QString::fromLatin1(t.icon));
        b->setIcon(icon(QString::fromLatin1(t.icon)));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(32);
        // The id is the enum value cast to int. button() and the idClicked handler both depend on
        // this.
        m_group->addButton(b, static_cast<int>(t.tool));
        layout->addWidget(b);
    }
    // The stretch pushes the hint label to the bottom of the dock, below all the buttons.
    layout->addStretch(1);
    auto* hint = new QLabel(this);
    hint->setObjectName("toolbox-hint");
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: palette(mid);"));
    layout->addWidget(hint);
    // This runs only after every button has been added, because retranslate() finds each button
    // through button(). Until it runs, the buttons have no text.
    retranslate();
    // Checking Pointer by code makes the display agree with m_tool's default. It does not emit
    // idClicked, so toolChosen is not raised at startup.
    button(Tool::Pointer)->setChecked(true);
    // Only a click by the person raises toolChosen; setTool changes the checked button silently.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        m_tool = static_cast<Tool>(id);
        emit toolChosen(m_tool);
    });
}

void Toolbox::retranslate() {
    for (const auto& t : kTools)
        if (QToolButton* b = button(t.tool)) {
            b->setText(tr(t.label));
            b->setToolTip(tr(t.tip));
        }
    // The hint is found by its object name because no member keeps a pointer to it.
    if (auto* hint = findChild<QLabel*>("toolbox-hint")) hint->setText(tr("Choose a tool, then drag on the page."));
}

void Toolbox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void Toolbox::setTool(Tool tool) {
    m_tool = tool;
    // m_tool changes even when no button has that id.
    if (auto* b = button(tool)) b->setChecked(true);
}

QToolButton* Toolbox::button(Tool tool) const {
    // Returns null when no button in the group has this id.
    return qobject_cast<QToolButton*>(m_group->button(static_cast<int>(tool)));
}

} // namespace quillstone::studio
