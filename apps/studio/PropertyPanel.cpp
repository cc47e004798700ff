/*
 * The properties dock lists, for the selected report elements (or the page when none are
 * selected), the catalog rows that apply to all of them, and edits their values in place.
 * showElements records the control and keys and calls rebuild. rebuild keeps the applicable rows,
 * groups them under bold headings and has fill read each value through valueOf, which marks values
 * that differ between elements. The delegate picks an editor by EditorKind, turns the edited text
 * back into stored form and hands it to commit. commitMany then emits edited on a zero timer.
 * While rows are being filled, m_filling stops itemChanged from writing anything back.
 */
#include "PropertyPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <quillstone.h>

#include "Document.h"
#include "FieldPicker.h"
#include "Prompts.h"

namespace quillstone::studio {

namespace {

// A member of the data field that repeats once per row (not the summary nor a group band).
bool isDataFieldColumn(const Quillstone& q, const ElementClass& e) {
    // Without element items there is nothing to test, so no element counts as a column and rows
    // marked onlyColumns are hidden.
    return q.GetElementItems() && ColumnField(*q.GetElementItems(), e);
}

// Only property rows carry a name here; group headings have none, so infoAt gives null for them
// and they never get an editor.
constexpr int kNameRole = Qt::UserRole;      // column 0: the property name
// The delegate checks raw.isValid() to tell "several values" (and the name row of a
// multi-selection) from a real value, including an empty one.
constexpr int kValueRole = Qt::UserRole + 1; // column 1: the raw value; invalid when values differ

// The outline is drawn at 0..13 with a one-pixel pen, so it fills the 14 by 14 pixmap exactly.
QIcon swatch(const QColor& color) {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(color);
    painter.drawRect(0, 0, 13, 13);
    return QIcon(p);
}

// Gives e.g. "Arial, 12 pt, bold". A face that is neither in the font database nor what Qt
// resolves it to (case ignored) becomes e.g. "Foo (not installed; drawn with DejaVu Sans), 12 pt".
QString fontLabel(const QString& face, const QString& size, bool bold, bool italic, bool underline) {
    // A face the machine lacks is kept, and says what draws it instead.
    const QString drawnWith = QFontInfo(QFont(face)).family();
    const QString named = QFontDatabase::hasFamily(face) || drawnWith.compare(face, Qt::CaseInsensitive) == 0
                              ? face
                              : PropertyPanel::tr("%1 (not installed; drawn with %2)").arg(face, drawnWith);
    QString text = PropertyPanel::tr("%1, %2 pt").arg(named, size);
    if (bold) text += PropertyPanel::tr(", bold");
    if (italic) text += PropertyPanel::tr(", italic");
    if (underline) text += PropertyPanel::tr(", underlined");
    return text;
}

// A value with a button beside it that opens a dialog.
class ButtonEditor : public QWidget {
public:
    // With editableText false (the font row), the line is read-only and only the dialog changes
    // the value. The focus proxy sends the delegate's focus to the line, and the filled background
    // hides the row text painted underneath.
    ButtonEditor(QWidget* parent, bool editableText)
        : QWidget(parent), line(new QLineEdit(this)), more(new QToolButton(this)) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        line->setReadOnly(!editableText);
        line->setFrame(false);
        more->setText(QStringLiteral("…"));
        more->setToolTip(PropertyPanel::tr("Choose…"));
        layout->addWidget(line, 1);
        layout->addWidget(more);
        setFocusProxy(line);
        setAutoFillBackground(true);
    }
    // Public so that the delegate can read and set the text and connect the button.
    QLineEdit* line;
    QToolButton* more;
};

// Parented to the panel and holds a reference to it. Every editor reads its row's PropertyInfo
// through the panel and writes through m_panel.commit or commitFont.
class PropertyDelegate : public QStyledItemDelegate {
public:
    explicit PropertyDelegate(PropertyPanel& panel) : QStyledItemDelegate(&panel), m_panel(panel) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Only the value column edits, and only rows with a PropertyInfo.
        if (index.column() != 1) return nullptr;
        const PropertyInfo* info = infoAt(index);
        if (!info) return nullptr;
        const QVariant raw = index.data(kValueRole);
        const QString value = raw.toString();
        switch (info->kind) {
        case EditorKind::Name:
        case EditorKind::Text: {
            auto* e = new QLineEdit(parent);
            e->setFrame(false);
            return e;
        }
        case EditorKind::Integer: {
            auto* e = new QSpinBox(parent);
            e->setFrame(false);
            // While the values differ, the range reaches one below minimum, and that extra value
            // shows as "—". For example, minimum 0 gives a range of -1..maximum with -1 shown as
            // "—". setEditorData starts at that value, and setModelData writes nothing if it is
            // left there.
            e->setRange(info->minimum - (raw.isValid() ? 0 : 1), info->maximum);
            if (!raw.isValid()) e->setSpecialValueText(QStringLiteral("—"));
            return e;
        }
        case EditorKind::Choice:
        case EditorKind::DataSource: {
            auto* e = new QComboBox(parent);
            // The "(nothing)" entry carries an empty string, so findData matches an element that
            // belongs to no container.
            if (info->kind == EditorKind::Choice) {
                for (const Choice& c : info->choices) e->addItem(catalogText(c.label), c.value);
            } else {
                e->addItem(PropertyPanel::tr("(nothing)"), QString());
                for (const QString& k : m_panel.containers()) e->addItem(k, k);
            }
            // createEditor is const but the signals are not. Picking an entry commits and closes
            // at once, without Enter.
            auto* self = const_cast<PropertyDelegate*>(this);
            QObject::connect(e, &QComboBox::activated, e, [self, e] {
                emit self->commitData(e);
                emit self->closeEditor(e);
            });
            return e;
        }
        case EditorKind::DataKey: {
            auto* e = new QComboBox(parent);
            e->setEditable(true);
            // Editable so that a key that isn't loaded can still be typed.
            e->addItems(m_panel.dataKeys()); // Enter or leaving the row takes the text
            return e;
        }
        case EditorKind::Caption: {
            auto* e = new ButtonEditor(parent, true);
            e->more->setToolTip(PropertyPanel::tr("Insert a field…"));
            PropertyPanel* panel = &m_panel;
            QObject::connect(e->more, &QToolButton::clicked, e, [e, panel] {
                // exec runs a nested event loop in which the editor, and the picker it owns, may
                // be deleted. The guarded pointers then read as null, so entry stays empty and
                // nothing is touched.
                QPointer<ButtonEditor> editor(e);
                // The picker belongs to the editor: choosing in it leaves the editor open, so the
                // author goes on typing and inserting ("Page [PAGE] of [MAXPAGES]"). Were the
                // editor closed meanwhile, it would take the picker with it.
                QPointer<FieldPicker> picker = new FieldPicker(fieldEntries(panel->fieldSources()), e);
                const bool accepted = picker->exec() == QDialog::Accepted;
                const auto entry = picker ? picker->chosen() : std::nullopt;
                delete picker.data();
                if (!accepted || !editor || !entry) return;
                // The author goes on typing after the field; Enter or leaving the row takes it.
                const CaptionEdit edit = insertField(editor->line->text(), editor->line->cursorPosition(), *entry);
                editor->line->setText(edit.text);
                editor->line->setCursorPosition(edit.cursor);
                editor->line->setFocus();
            });
            return e;
        }
        case EditorKind::Color:
        case EditorKind::Picture:
        case EditorKind::Font: {
            // value is captured as it was when the editor opened, and serves as the dialog's
            // starting colour or file.
            auto* e = new ButtonEditor(parent, info->kind != EditorKind::Font);
            auto* self = const_cast<PropertyDelegate*>(this);
            const EditorKind kind = info->kind;
            PropertyPanel* panel = &m_panel;
            QObject::connect(e->more, &QToolButton::clicked, e, [self, e, kind, value, panel] {
                if (kind == EditorKind::Color) {
                    // Starts on white when the stored text is no colour, such as -1 or empty.
                    const QColor initial = colorFromText(value).value_or(Qt::white);
                    auto c = panel->prompts().chooseColor(panel, initial);
                    if (!c) return;
                    // The line gets "#RRGGBB"; setModelData's '#' branch turns it back into
                    // decimal text.
                    e->line->setText(c->name(QColor::HexRgb).toUpper());
                } else if (kind == EditorKind::Picture) {
                    const QString file = panel->prompts().openFileName(
                        panel, PropertyPanel::tr("Choose a picture"), value,
                        PropertyPanel::tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)"));
                    if (file.isEmpty()) return;
                    e->line->setText(file);
                } else {
                    // The font dialog writes its five properties itself through commitFont,
                    // because setModelData ignores the font row. The editor closes whether or not
                    // a font was chosen.
                    auto f = panel->prompts().chooseFont(panel, panel->currentFont());
                    if (f) panel->commitFont(*f);
                    emit self->closeEditor(e);
                    return;
                }
                emit self->commitData(e);
                emit self->closeEditor(e);
            });
            return e;
        }
        default:
            return nullptr;
        }
        Q_UNUSED(option);
    }

    // Puts the row's raw value into whichever editor createEditor made, told apart by widget type.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const PropertyInfo* info = infoAt(index);
        if (!info) return;
        const QVariant raw = index.data(kValueRole);
        const QString value = raw.toString();
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(value);
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            // Stored text is rounded, so "12.6" shows 13. While values differ it shows the "—"
            // value at the minimum.
            spin->setValue(raw.isValid() ? qRound(value.toDouble()) : spin->minimum());
        } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->isEditable()) {
                // "0" shows as empty, as fill shows it.
                combo->setEditText(value == "0" ? QString() : value);
            } else {
                const int i = combo->findData(value);
                // Index -1 leaves the combo blank both for differing values and for a value that
                // isn't listed.
                combo->setCurrentIndex(raw.isValid() ? i : -1);
            }
        } else if (auto* button = dynamic_cast<ButtonEditor*>(editor)) {
            // A colour shows as its label ("#RRGGBB" or the translated "none"), which setModelData
            // accepts back.
            if (info->kind == EditorKind::Color)
                button->line->setText(raw.isValid() ? colorLabel(value) : QString());
            else if (info->kind == EditorKind::Font)
                button->line->setText(index.data(Qt::DisplayRole).toString());
            else
                button->line->setText(value);
        }
    }

    // Reads the editor, turns its text into stored form, and commits only when the value differs
    // from the row's single current value.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        const PropertyInfo* info = infoAt(index);
        if (!info) return;
        const QVariant raw = index.data(kValueRole);
        QString value;
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            value = line->text();
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            // Left at the "—" value while the values differ: nothing is written.
            if (!raw.isValid() && spin->value() == spin->minimum()) return; // left at "several values"
            value = QString::number(spin->value());
        } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->isEditable())
                value = combo->currentText();
            else if (combo->currentIndex() >= 0)
                value = combo->currentData().toString();
            else
                return;
        } else if (auto* button = dynamic_cast<ButtonEditor*>(editor)) {
            // The font row is written by the dialog through commitFont.
            if (info->kind == EditorKind::Font) return;
            // Caption text keeps its leading and trailing spaces. Every other button value is
            // trimmed.
            value = info->kind == EditorKind::Caption ? button->line->text() : button->line->text().trimmed();
            if (info->kind == EditorKind::Color) {
                // Clearing the colour text leaves the value as it was.
                if (value.isEmpty()) return;
                // "none" in English or as the dock shows it
                if (value.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0 ||
                    value.compare(colorLabel(QString()), Qt::CaseInsensitive) == 0) {
                    value = QStringLiteral("-1");
                } else if (value.startsWith('#')) {
                    // For example, "#FF0000" becomes red, which colorToText writes as 255
                    // (0x00BBGGRR with RR = FF).
                    const QColor c = QColor::fromString(value);
                    if (!c.isValid()) return;
                    value = colorToText(c);
                } // a number is kept exactly as typed
            }
        } else {
            return;
        }
        // When the values differ, any value is written, so all selected elements end up with it.
        if (raw.isValid() && value == raw.toString()) return; // nothing changed
        m_panel.commit(info->name, value);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
        editor->setGeometry(option.rect);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // At least 24 pixels high, so the button editors fit in a row.
        s.setHeight(std::max(s.height(), 24));
        return s;
    }

private:
    // Finds the tree item with the row's name and asks the panel for its PropertyInfo. Headings
    // and unknown names give null.
    const PropertyInfo* infoAt(const QModelIndex& index) const {
        const QString name = index.sibling(index.row(), 0).data(kNameRole).toString();
        if (name.isEmpty()) return nullptr;
        for (int i = 0; i < m_panel.tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* group = m_panel.tree()->topLevelItem(i);
            for (int j = 0; j < group->childCount(); ++j)
                if (group->child(j)->data(0, kNameRole).toString() == name) return m_panel.infoOf(group->child(j));
        }
        return nullptr;
    }
    PropertyPanel& m_panel;
};

} // namespace

// Builds a heading label over a two-column tree, with the delegate doing all value editing.
PropertyPanel::PropertyPanel(Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_prompts(prompts), m_heading(new QLabel(this)), m_tree(new QTreeWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_heading->setContentsMargins(8, 6, 8, 6);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    layout->addWidget(m_heading);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Property"), tr("Value")});
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(0, 150);
    m_tree->setAlternatingRowColors(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setIndentation(8);
    m_tree->setUniformRowHeights(true);
    // Any key press also starts editing, so typing on a selected row replaces its value.
    m_tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_tree->setItemDelegate(new PropertyDelegate(*this));
    layout->addWidget(m_tree);
    // A click anywhere on a row edits its value.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (item && (item->flags() & Qt::ItemIsEditable)) m_tree->editItem(item, 1);
    });
    // itemChanged also fires when fill sets text or check states, and m_filling keeps those from
    // committing. PartiallyChecked is fill's "several values" state, so it writes nothing.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (m_filling || column != 1) return;
        const PropertyInfo* info = infoOf(item);
        if (info && info->kind == EditorKind::Flag && item->checkState(1) != Qt::PartiallyChecked)
            commit(info->name, item->checkState(1) == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

// Rows hold translated labels, groups and choices, so a language change rebuilds them.
void PropertyPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    m_tree->setHeaderLabels({tr("Property"), tr("Value")});
    rebuild(); // the rows' names, groups and choices
}

// Keeps a pointer to q, which is read on every rebuild, refresh and value lookup until the next
// call. Empty keys show the page.
void PropertyPanel::showElements(const Quillstone& q, const std::vector<std::string>& keys) {
    m_control = &q;
    m_keys = keys;
    rebuild();
}

// A disabled tree accepts no clicks or edits.
void PropertyPanel::setEditable(bool editable) { m_tree->setEnabled(editable); }

// The pointer refers into m_rows and is valid only until the next rebuild clears it.
const PropertyInfo* PropertyPanel::infoOf(const QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    const QString name = item->data(0, kNameRole).toString();
    for (const PropertyInfo& info : m_rows)
        if (info.name == name) return &info;
    return nullptr;
}

QString PropertyPanel::rawValue(const QTreeWidgetItem* item) const {
    return item ? item->data(1, kValueRole).toString() : QString();
}

// Looks only at the rows under each heading. Returns null when the row isn't shown.
QTreeWidgetItem* PropertyPanel::row(const QString& name) const {
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = m_tree->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j)
            if (group->child(j)->data(0, kNameRole).toString() == name) return group->child(j);
    }
    return nullptr;
}

QString PropertyPanel::shownValue(const QString& name) const {
    const QTreeWidgetItem* item = row(name);
    return item ? item->data(1, kValueRole).toString() : QString();
}

// Reads the property from each selected element, or from MAINLAYOUT when none are selected. An
// unset value takes the row's absent value. For example, CAPTION "A" on one element and unset
// (absent "") on another differ, so agree becomes false and the result is empty. Keys with no
// element are skipped. If none is found, the result is empty with agree still true.
QString PropertyPanel::valueOf(const QString& name, bool& agree) const {
    agree = true;
    if (!m_control || !m_control->GetElementItems()) return {};
    auto elements = m_control->GetElementItems();
    std::vector<std::string> keys = m_keys;
    if (keys.empty()) keys.push_back("MAINLAYOUT");
    const PropertyInfo* info = nullptr;
    for (const PropertyInfo& i : m_rows)
        if (i.name == name) info = &i;
    QString first;
    bool have = false;
    for (const std::string& key : keys) {
        auto e = elements->Item(key);
        if (!e) continue;
        QString v;
        if (name == "NAME")
            v = QString::fromStdString(e->Key());
        else if (name == "TYPE")
            v = kindName(elementKind(*m_control, key));
        else if (const auto edge = pageEdge(*elements, *e, name))
            v = QString::number(*edge); // a column's top and bottom where it stands, in the first row
        else
            v = QString::fromStdString(e->GetProperty(name.toStdString()));
        // A name with no row in m_rows has no absent value, so it stays empty when unset.
        if (v.isEmpty() && info) v = info->absent;
        if (!have) {
            first = v;
            have = true;
        } else if (v != first) {
            agree = false;
            return {};
        }
    }
    return first;
}

// agree is ignored: a part whose values differ comes back empty and falls back like an unset one,
// to Arial at 10 pt, not bold. A size of "0" becomes max(1, 0) = 1 pt.
QFont PropertyPanel::currentFont() const {
    bool agree = true;
    QFont f(valueOf("FONTFACE", agree).isEmpty() ? QStringLiteral("Arial") : valueOf("FONTFACE", agree));
    const QString size = valueOf("FONTSIZE", agree);
    f.setPointSizeF(size.isEmpty() ? 10.0 : std::max(1.0, size.toDouble())); // 10 pt unless set
    f.setBold(valueOf("BOLD", agree) == "1");
    f.setItalic(valueOf("ITALIC", agree) == "1");
    f.setUnderline(valueOf("UNDERLINE", agree) == "1");
    return f;
}

// For example, with a text element and a barcode selected, a text row is kept only if the
// barcode's kind lists it too, its onlyWith condition holds for each element, and onlyColumns rows
// only if each is a data-field column. Keys whose element is gone don't exclude anything.
std::vector<PropertyInfo> PropertyPanel::applicableRows() const {
    std::vector<PropertyInfo> shown;
    if (!m_control || !m_control->GetElementItems()) return shown;
    // The rows of the first element's kind that every other selected kind has too, and that
    // apply to every selected element.
    std::vector<int> kinds;
    for (const std::string& key : m_keys) kinds.push_back(elementKind(*m_control, key));
    // With nothing selected, the page's rows (kind 0) are used and no per-element check runs.
    if (kinds.empty()) kinds.push_back(0);
    for (const PropertyInfo& info : propertiesFor(kinds.front())) {
        bool everywhere = true;
        for (int kind : kinds) {
            const auto& rows = propertiesFor(kind);
            everywhere &=
                std::any_of(rows.begin(), rows.end(), [&](const PropertyInfo& r) { return r.name == info.name; });
        }
        for (const std::string& key : m_keys) {
            auto e = m_control->GetElementItems()->Item(key);
            everywhere = everywhere && (!e || appliesTo(info, [&](const QString& name) {
                             return QString::fromStdString(e->GetProperty(name.toStdString()));
                         }));
            everywhere = everywhere && (!e || !info.onlyColumns || isDataFieldColumn(*m_control, *e));
        }
        if (everywhere) shown.push_back(info);
    }
    return shown;
}

// Clears the tree and m_rows together, which invalidates every PropertyInfo pointer handed out
// before.
void PropertyPanel::rebuild() {
    m_filling = true;
    m_tree->clear();
    m_rows.clear();
    if (m_control && m_control->GetElementItems()) {
        std::vector<int> kinds;
        // The kinds are needed here only for the heading's name.
        for (const std::string& key : m_keys) kinds.push_back(elementKind(*m_control, key));
        if (kinds.empty()) kinds.push_back(0);
        m_rows = applicableRows();
        if (m_keys.empty())
            m_heading->setText(kindName(0));
        else if (m_keys.size() == 1)
            m_heading->setText(tr("%1 “%2”").arg(kindName(kinds.front()), QString::fromStdString(m_keys.front())));
        else
            m_heading->setText(tr("%1 elements").arg(m_keys.size()));
    } else {
        m_heading->setText(tr("No report"));
    }
    QTreeWidgetItem* group = nullptr;
    for (const PropertyInfo& info : m_rows) {
        // A new heading starts whenever the group changes from the previous row, so rows of one
        // group have to be adjacent in the catalog or the heading repeats.
        if (!group || group->text(0) != catalogText(info.group)) {
            group = new QTreeWidgetItem(m_tree, {catalogText(info.group)});
            QFont f = group->font(0);
            f.setBold(true);
            group->setFont(0, f);
            group->setFirstColumnSpanned(true);
            group->setFlags(Qt::ItemIsEnabled);
            group->setBackground(0, m_tree->palette().window());
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(group, {catalogText(info.label)});
        item->setData(0, kNameRole, info.name);
        item->setToolTip(0, info.name == "FONT" ? QStringLiteral("FONTFACE, FONTSIZE, BOLD, ITALIC, UNDERLINE")
                                                : info.name);
        fill(item, info);
    }
    m_tree->expandAll();
    m_filling = false;
}

// Refills the existing items when the applicable rows are the same names in the same order.
// Otherwise it rebuilds.
void PropertyPanel::refreshValues() {
    // Nothing was shown yet (the document had no page), or an edit changed which rows apply (a
    // barcode's symbology).
    const std::vector<PropertyInfo> applicable = applicableRows();
    // Compares names only, in order. A different count makes std::equal false.
    const bool same = std::equal(applicable.begin(), applicable.end(), m_rows.begin(), m_rows.end(),
                                 [](const PropertyInfo& a, const PropertyInfo& b) { return a.name == b.name; });
    if (m_rows.empty() || !same) {
        rebuild();
        return;
    }
    m_filling = true;
    for (const PropertyInfo& info : m_rows)
        if (QTreeWidgetItem* item = row(info.name)) fill(item, info);
    m_filling = false;
}

// Writes one row's flags, text, icon and raw value from the current selection. Called from both
// rebuild and refreshValues on items that may already hold old state.
void PropertyPanel::fill(QTreeWidgetItem* item, const PropertyInfo& info) {
    if (info.kind == EditorKind::Caption) {
        item->setToolTip(0, captionHelp());
        item->setToolTip(1, captionHelp());
    }
    bool agree = true;
    QString value;
    QString shown;
    if (info.name == "FONT") {
        // The font row agrees only if all five parts agree. It stores just the face as its value,
        // and shows the same Arial and 10 pt defaults that currentFont uses.
        bool a1 = true, a2 = true, a3 = true, a4 = true, a5 = true;
        const QString face = valueOf("FONTFACE", a1), size = valueOf("FONTSIZE", a2);
        const bool bold = valueOf("BOLD", a3) == "1", italic = valueOf("ITALIC", a4) == "1",
                   underline = valueOf("UNDERLINE", a5) == "1";
        agree = a1 && a2 && a3 && a4 && a5;
        value = face;
        shown = fontLabel(face.isEmpty() ? QStringLiteral("Arial") : face, size.isEmpty() ? QStringLiteral("10") : size,
                          bold, italic, underline);
    } else {
        value = valueOf(info.name, agree);
        shown = value;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // When several elements are selected, the name row is read-only and shows their count.
    const bool several = m_keys.size() > 1;
    const bool editable = info.kind != EditorKind::ReadOnly && info.kind != EditorKind::Flag &&
                          !(info.kind == EditorKind::Name && several);
    if (editable) flags |= Qt::ItemIsEditable;
    if (info.kind == EditorKind::Flag) flags |= Qt::ItemIsUserCheckable;
    item->setFlags(flags);
    // Items are reused by refreshValues, so a colour row that becomes "several values" has to lose
    // its swatch.
    item->setIcon(1, QIcon());
    QFont font = item->font(1);
    font.setItalic(!agree);
    item->setFont(1, font);
    // Differing values are shown in italics in the placeholder colour.
    item->setForeground(1, agree ? m_tree->palette().text() : m_tree->palette().placeholderText());
    if (info.kind == EditorKind::Name && several) {
        item->setData(1, kValueRole, QVariant());
        item->setText(1, tr("%1 elements").arg(m_keys.size()));
        return;
    }
    if (!agree) {
        item->setData(1, kValueRole, QVariant());
        item->setText(1, tr("several values"));
        if (info.kind == EditorKind::Flag) item->setCheckState(1, Qt::PartiallyChecked);
        return;
    }
    item->setData(1, kValueRole, value);
    switch (info.kind) {
    case EditorKind::Flag:
        item->setText(1, QString());
        // Any text other than "1", after trimming, counts as off.
        item->setCheckState(1, value.trimmed() == "1" ? Qt::Checked : Qt::Unchecked);
        break;
    case EditorKind::Color:
        item->setText(1, colorLabel(value));
        if (auto c = colorFromText(value)) item->setIcon(1, swatch(*c));
        break;
    case EditorKind::Choice:
        item->setText(1, choiceLabel(info, value));
        break;
    case EditorKind::DataKey:
        // "0" shows as no key, as in the editor.
        item->setText(1, value == "0" ? QString() : value);
        break;
    case EditorKind::DataSource:
        item->setText(1, value.isEmpty() ? tr("(nothing)") : value);
        break;
    default:
        item->setText(1, shown);
        break;
    }
}

// A single property goes through the same deferred path as the font's several properties.
void PropertyPanel::commit(const QString& name, const QString& value) { commitMany({{name, value}}); }

// Writes only the parts that changed. Face and size are compared with currentFont's own readings,
// so a stored size of 10.4 and a chosen 10 both round to "10" and nothing is written. Flags are
// normalised to "1" or "0". A part whose values differ is always written, so all elements match
// afterwards.
void PropertyPanel::commitFont(const QFont& font) {
    const std::pair<QString, QString> chosen[] = {
        {"FONTFACE", font.family()},
        {"FONTSIZE", QString::number(std::max(1, qRound(font.pointSizeF())))},
        {"BOLD", font.bold() ? "1" : "0"},
        {"ITALIC", font.italic() ? "1" : "0"},
        {"UNDERLINE", font.underline() ? "1" : "0"},
    };
    // Only what changed: OK on the font as it was changes nothing.
    const QFont before = currentFont();
    const QString beforeSize = QString::number(std::max(1, qRound(before.pointSizeF())));
    std::vector<std::pair<QString, QString>> changed;
    for (const auto& [name, value] : chosen) {
        bool agree = true;
        QString current = valueOf(name, agree);
        if (name == "FONTFACE") current = before.family();
        if (name == "FONTSIZE") current = beforeSize;
        if (name == "BOLD" || name == "ITALIC" || name == "UNDERLINE") current = current == "1" ? "1" : "0";
        if (!agree || current != value) changed.emplace_back(name, value);
    }
    if (!changed.empty()) commitMany(changed);
}

void PropertyPanel::commitMany(const std::vector<std::pair<QString, QString>>& values) {
    // The keys are captured now, so the edit goes to the elements that were selected when it was
    // made. The timer lets the delegate and tree finish the current edit first, so a receiver that
    // refreshes or rebuilds the tree doesn't delete items still in use.
    QTimer::singleShot(0, this, [this, values, keys = m_keys] { emit edited(keys, values); });
}

} // namespace quillstone::studio
