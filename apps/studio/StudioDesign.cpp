#include <QFileInfo>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <quillstone.h>

#include "DataPanel.h"
#include "GroupBands.h"
#include "LayoutEdits.h"
#include "NewElements.h"
#include "PageFit.h"
#include "PropertyPanel.h"
#include "StudioWindow.h"

// Designing: the tools, what a new or dropped element becomes (by the rules of NewElements), the
// selection, arranging, property edits and the zoom.

namespace quillstone::studio {

bool StudioWindow::addColumnFor(const QString& key, std::optional<QPointF> at) {
    // Without a point (a double click in the data dock): after the selected column or heading.
    if (!at && !isPreview())
        if (const auto keys = selectedKeys(); keys.size() == 1) at = pointAfterColumn(*m_control, keys.front());
    const ColumnAdded added = isPreview() ? ColumnAdded{ColumnAdded::Problem::NoDataField, {}, {}}
                                          : addDataColumn(*m_control, m_data, key, at, fullRow());
    switch (added.problem) {
    case ColumnAdded::Problem::None:
        selectElements({added.key});
        return true;
    case ColumnAdded::Problem::OutsideDataField:
        statusBar()->showMessage(tr("Drop a column on the data field or on the headings above it."), 5000);
        return false;
    case ColumnAdded::Problem::NoRoom:
        showError(tr("Add a column"), tr("The data field's row has no room for another column, even with every column "
                                         "narrowed: make the page wider or remove a column first."));
        return false;
    case ColumnAdded::Problem::NoDataField:
        break;
    }
    // A drop is answered in the status bar: a dialog would hold the drag open.
    const QString why = tr("Draw a data field first: the columns go into its rows.");
    if (at)
        statusBar()->showMessage(why, 5000);
    else
        showError(tr("Add a column"), why);
    return false;
}

ColumnRoom StudioWindow::fullRow() const {
    return m_settings.value("Edit/fullRow") == QLatin1String("move") ? cr_Move : cr_Narrow;
}

bool StudioWindow::addGroup() {
    if (isPreview()) return false;
    if (m_control->getDataField().empty()) {
        showError(toolName(Tool::Group), tr("Draw a data field first: a group gathers its rows."));
        return false;
    }
    QStringList columns;
    for (const std::string& c : groupableColumns(*m_control, m_data)) columns << QString::fromStdString(c);
    if (columns.isEmpty()) {
        showError(toolName(Tool::Group),
                  tr("There is no column to group by: add a column to the data field or open rows first."));
        return false;
    }
    // The first column no group uses yet, at the first free level.
    QStringList used;
    for (const std::string& band : bandKeys(*m_control))
        if (auto e = m_control->EditItem(band)) used << QString::fromStdString(e->GetProperty("GROUPKEY"));
    GroupChoice initial{columns.front(), groupColumnAt(*m_control, 1).empty() ? 1 : 2};
    for (const QString& c : columns)
        if (!used.contains(c, Qt::CaseInsensitive)) {
            initial.column = c;
            break;
        }
    const auto choice = m_prompts->chooseGroup(this, columns, initial);
    if (!choice || choice->column.trimmed().isEmpty()) return false;
    const int level = std::clamp(choice->level, 1, 2);
    const std::string taken = groupColumnAt(*m_control, level);
    if (!taken.empty()) {
        showError(toolName(Tool::Group), tr("Level %1 already groups by %2: change its bands in the Properties dock, "
                                            "or delete them first.")
                                             .arg(level)
                                             .arg(QString::fromStdString(taken)));
        return false;
    }
    // The control records a step when one of its commands runs, and the host's edits since then
    // join the next one. Bringing nothing to the front records the layout as it stands (what a new
    // report from data built, say), so that the bands and their members are one step of their own.
    m_control->ClearSelection();
    m_control->BringToFront();
    GroupBandKeys keys;
    try {
        keys = addGroupBands(*m_control, m_data, choice->column.trimmed().toStdString(), level, tr("Subtotal"),
                             tr("%1 rows"));
    } catch (const Error&) {
        showError(toolName(Tool::Group), tr("The data field's position cannot be read: set its Left, Top, Right and "
                                            "Bottom in the Properties dock first."));
        return false;
    }
    selectElements({keys.header, keys.footer});
    statusBar()->showMessage(tr("Grouped by %1: the header shows its value, the footer its subtotals. Preview (F5) "
                                "shows them filled.")
                                 .arg(choice->column),
                             8000);
    return true;
}

// A column name from the data dock becomes a column of the data field; a picture file an image
// element of the picture's size.
bool StudioWindow::onDrop(const QMimeData* data, float x, float y) {
    if (!data || isPreview()) return false;
    if (data->hasFormat(dataKeyMimeType()))
        return addColumnFor(QString::fromUtf8(data->data(dataKeyMimeType())), QPointF(x, y));
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        auto picture = path.isEmpty() ? nullptr : Picture::FromFile(path.toStdString());
        if (!picture || picture->IsNull()) continue;
        const std::string key = m_control->getAvailableName(qsl_Image);
        addImageElement(*m_control, key, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                        picture->Width(), picture->Height());
        setImage(key, path);
        selectElements({key});
        return true;
    }
    return false;
}

void StudioWindow::chooseTool(Tool tool) {
    m_columnPending = false;
    if (isPreview()) {
        m_toolbox->setTool(Tool::Pointer);
        return;
    }
    if (tool == Tool::Pointer) {
        m_control->ResetCreateElement();
        return;
    }
    if (tool == Tool::Group) {
        m_toolbox->setTool(Tool::Pointer); // nothing to draw: the tool asks and is done
        m_control->ResetCreateElement();
        addGroup();
        return;
    }
    if ((tool == Tool::DataField && !m_control->getDataField().empty()) ||
        (tool == Tool::Summary && !m_control->getSummaryField().empty())) {
        showError(toolName(tool), tr("A report has one %1; select the one there is to change it.").arg(toolNoun(tool)));
        m_toolbox->setTool(Tool::Pointer);
        return;
    }
    if (tool == Tool::Column && m_control->getDataField().empty()) {
        showError(toolName(tool), tr("Draw a data field first: the columns go into its rows."));
        m_toolbox->setTool(Tool::Pointer);
        return;
    }
    static const std::map<Tool, qsComponent> kinds = {{Tool::Text, qsl_text},      {Tool::Box, qsl_box},
                                                      {Tool::Image, qsl_Image},    {Tool::DataField, qsl_DataField},
                                                      {Tool::Column, qsl_text},    {Tool::Summary, qsl_SummaryField},
                                                      {Tool::Barcode, qsl_barcode}};
    m_columnPending = tool == Tool::Column;
    // Nothing stays selected, so that no handle is in the way of the first corner.
    m_control->ClearSelection();
    m_control->Refresh();
    m_control->Create(kinds.at(tool));
    m_control->setFocus();
    statusBar()->showMessage(tr("Drag on the page to draw the %1. Esc cancels.").arg(toolNoun(tool)));
}

void StudioWindow::onEscape() {
    m_columnPending = false;
    m_control->ResetCreateElement();
    m_toolbox->setTool(Tool::Pointer);
    statusBar()->clearMessage();
}

// A new element alone is selected, gets what a report author expects of its kind, and an image
// asks for its picture.
void StudioWindow::onElementCreated(const std::string& key) {
    if (!m_control->ElementExist(key)) return;
    const int kind = elementKind(*m_control, key);
    const bool column = m_columnPending;
    m_columnPending = false;
    m_toolbox->setTool(Tool::Pointer);
    statusBar()->clearMessage();
    // Drawn beside the page it would be an element no one sees: the drawing is taken back.
    if (holdsNothingOnPage(*m_control, key)) {
        m_control->Undo();
        statusBar()->showMessage(tr("Nothing was made: draw inside the page."), 8000);
        return;
    }
    // The control adds it to what was selected before.
    m_control->ClearSelection();
    m_control->SetSelection(key);
    applyNewElementDefaults(*m_control, key, kind, column, m_data);
    if (kind == qsl_Image) QTimer::singleShot(0, this, [this, key] { chooseImageFor(key); });
}

void StudioWindow::chooseImageFor(const std::string& key) {
    if (!m_control->ElementExist(key)) return;
    const QString path = m_prompts->openFileName(this, tr("Choose the picture"), startFolder("picture"),
                                                 tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)"));
    if (path.isEmpty()) return;
    setImage(key, path);
    m_control->Refresh();
}

void StudioWindow::setImage(const std::string& key, const QString& path) {
    if (!setPicture(*m_control, key, path)) {
        if (m_control->ElementExist(key))
            showError(
                tr("Picture"),
                tr("“%1” is not a picture that can be read (PNG, JPEG, GIF or BMP).").arg(QFileInfo(path).fileName()));
        return;
    }
    if (!path.isEmpty()) m_settings.setLastFolder("picture", QFileInfo(path).absolutePath());
}

std::vector<std::string> StudioWindow::selectedKeys() const {
    std::vector<std::string> keys;
    if (auto list = m_control->GetSelectedElementItems())
        for (const auto& item : *list) keys.push_back(item->Key());
    return keys;
}

void StudioWindow::selectElements(const std::vector<std::string>& keys) {
    if (isPreview()) return;
    if (keys.empty()) {
        m_control->ElementSetFocus("MAINLAYOUT");
    } else {
        m_control->ClearSelection();
        for (const std::string& k : keys) m_control->SetSelection(k);
        m_control->RefreshSelection();
    }
    m_control->Refresh();
    // What is chosen elsewhere (the outline, undo) is brought into view, even beside the page.
    if (!keys.empty()) m_control->EnsureVisible(keys.front());
    sync();
}

void StudioWindow::explainPlacement(const std::vector<std::string>& keys, bool chosen) {
    const std::string why =
        keys.size() == 1 && m_control->ShowWarning() ? m_control->PlacementProblem(keys.front()) : std::string();
    if (why.empty()) {
        // The explanation of an element no longer selected goes with it.
        if (!m_placementMessage.isEmpty() && statusBar()->currentMessage() == m_placementMessage)
            statusBar()->clearMessage();
        m_placementMessage.clear();
        return;
    }
    const QString message =
        tr("“%1” is outlined in red: %2.").arg(QString::fromStdString(keys.front()), QString::fromStdString(why));
    // The same explanation of the same element is said once.
    if (!chosen && message == m_placementMessage) return;
    m_placementMessage = message;
    statusBar()->showMessage(m_placementMessage, 10000);
}

void StudioWindow::stepHistory(bool undo) {
    const auto states = [this] {
        std::map<std::string, std::string> state;
        if (auto elements = m_control->GetElementItems())
            for (const auto& e : *elements) {
                std::string& text = state[e->Key()];
                if (const auto& properties = e->Properties())
                    for (const auto& p : *properties->GetItems()) text += p->Key() + '\x1f' + p->Value() + '\x1e';
            }
        return state;
    };
    const auto before = states();
    if (!(undo ? m_control->Undo() : m_control->Redo())) return;
    // The author sees what the step touched: the elements it restored or changed stay selected.
    std::vector<std::string> touched;
    for (const auto& [key, state] : states()) {
        const auto was = before.find(key);
        if (key != "MAINLAYOUT" && (was == before.end() || was->second != state)) touched.push_back(key);
    }
    if (!touched.empty()) selectElements(touched);
}

void StudioWindow::selectAll() {
    if (isPreview()) return;
    m_control->ClearSelection();
    for (const std::string& key : selectableKeys(*m_control)) m_control->SetSelection(key);
    m_control->RefreshSelection();
    m_control->Refresh();
}

void StudioWindow::deleteSelection() {
    const std::vector<std::string> keys = isPreview() ? std::vector<std::string>{} : selectedKeys();
    auto layout = m_control->GetElementItems();
    if (keys.empty() || !layout) return;
    // A column goes with its heading and totals; the columns right of it may close the gap.
    std::vector<std::pair<qRect, ElementPtr>> columns;
    for (const std::string& key : keys)
        if (auto e = layout->Item(key); e && ColumnField(*layout, *e))
            if (const auto box = PageBox(*layout, *e)) columns.emplace_back(*box, e);
    if (columns.empty()) {
        m_control->Delete();
        return;
    }
    QStringList names;
    for (const auto& [box, column] : columns) names << QString::fromStdString(column->Key());
    const bool close = m_prompts->askYesNo(
        this, tr("Delete"),
        tr("Close the gap? The columns right of the deleted one move left, with their headings and totals."),
        names.join('\n'));
    // Right to left, so that each gap is closed by the columns that are still right of it.
    std::stable_sort(columns.begin(), columns.end(),
                     [](const auto& a, const auto& b) { return a.first.Left > b.first.Left; });
    m_control->EditAsOneStep([&] {
        const auto remove = [this](const std::vector<std::string>& doomed) {
            m_control->ClearSelection();
            for (const std::string& k : doomed)
                if (m_control->ElementExist(k)) m_control->SetSelection(k);
            if (auto list = m_control->GetSelectedElementItems(); list && list->Count() > 0) m_control->Delete();
        };
        for (const auto& [box, column] : columns) {
            std::vector<std::string> doomed{column->Key()};
            for (const auto& companion : ColumnCompanions(*layout, *column)) doomed.push_back(companion->Key());
            if (close) CloseColumnGap(*layout, *column);
            remove(doomed);
        }
        remove(keys); // the rest of the selection
    });
    m_columnFollower.remember(*m_control);
    sync();
}

void StudioWindow::bringToFront(bool front) {
    if (isPreview()) return;
    if (front)
        m_control->BringToFront();
    else
        m_control->BringToBack();
    m_control->Refresh();
}

void StudioWindow::align(int type) {
    if (isPreview()) return;
    // The control leaves "same width" and "same height" to its host: the first selected element is
    // the measure for the others.
    if (type == qsl_SameWidth || type == qsl_SameHeight) {
        makeSameSize(*m_control, selectedKeys(), type == qsl_SameWidth);
        m_control->Refresh();
        return;
    }
    m_control->Alignment(static_cast<AlignTypes>(type));
}

void StudioWindow::applyProperty(const QString& name, const QString& value) {
    applyProperties(m_properties->keys(), {{name, value}});
}

void StudioWindow::applyProperties(const std::vector<std::string>& keys,
                                   const std::vector<std::pair<QString, QString>>& values) {
    if (isPreview()) return;
    // Several values of the selection (a font) are one edit, and one undo step.
    std::vector<std::pair<std::string, std::string>> together;
    const bool selection = !keys.empty() && keys == selectedKeys();
    const std::vector<std::string> offBefore = keys.empty() ? elementsOffPage(*m_control) : std::vector<std::string>{};
    // An element that joins or leaves a data field (a new container or kind) keeps its place on
    // the page; a column's edges are edited where it stands, in the data field's first row.
    const auto layout = m_control->GetElementItems();
    std::vector<std::pair<ElementPtr, qRect>> keptPlaces;
    for (const auto& [name, value] : values)
        if ((name == "DATASOURCE" || name == "TYPE") && layout && keptPlaces.empty())
            for (const std::string& k : keys)
                if (auto e = m_control->EditItem(k))
                    if (const auto box = PageBox(*layout, *e)) keptPlaces.emplace_back(e, *box);
    // Every edit of the dock is one undo step, whatever it takes.
    m_control->EditAsOneStep([&] {
        for (const auto& [name, value] : values) {
            const std::string n = name.toStdString(), v = value.toStdString();
            if (keys.empty()) {
                setPageProperty(*m_control, n, v);
            } else if (layout && (n == "X1" || n == "Y1" || n == "X2" || n == "Y2")) {
                for (const std::string& k : keys)
                    if (auto e = m_control->EditItem(k))
                        if (!setPageEdge(*layout, *e, n, v)) e->SetProperty(n, v);
            } else if (name == "NAME") {
                if (!renameElement(*m_control, keys.front(), v))
                    showError(tr("Rename"), tr("“%1” cannot be renamed to “%2”: another element has that name, or the "
                                               "name is empty or holds < or >.")
                                                .arg(QString::fromStdString(keys.front()), value));
            } else if (name == "IMAGEPATH") {
                for (const std::string& k : keys) setImage(k, value);
            } else if (name == "DATAKEY") {
                // A placeholder caption (a new element's sample text, or the column it showed before)
                // becomes the name of the column it is bound to, as the design shows bound columns.
                for (const std::string& k : keys)
                    if (auto e = m_control->EditItem(k)) {
                        if (showsPlaceholder(*e)) e->SetProperty("CAPTION", v);
                        e->SetProperty(n, v);
                    }
            } else if (selection && values.size() == 1) {
                m_control->EditItems(n, v); // one edit of every selected element
            } else if (selection) {
                together.emplace_back(n, v);
            } else {
                for (const std::string& k : keys)
                    if (auto e = m_control->EditItem(k)) e->SetProperty(n, v);
            }
        }
        if (!together.empty()) m_control->EditItems(together);
        if (layout) SetPageBoxes(*layout, keptPlaces);
    });
    if (keys.empty()) offerToBringInside(offBefore);
    m_control->Refresh();
    sync();
}

// A smaller or turned page leaves elements outside it, where nothing prints them: the author hears
// which, and may have them brought inside.
void StudioWindow::offerToBringInside(const std::vector<std::string>& offBefore) {
    std::vector<std::string> off;
    for (const std::string& key : elementsOffPage(*m_control))
        if (std::find(offBefore.begin(), offBefore.end(), key) == offBefore.end()) off.push_back(key);
    if (off.empty()) return;
    QStringList names;
    for (const std::string& key : off) names << QString::fromStdString(key);
    statusBar()->showMessage(tr("Outside the page now: %1").arg(names.join(", ")), 10000);
    if (!m_prompts->askYesNo(this, tr("Page"),
                             tr("Elements now lie outside the page, where they are not printed. Bring them "
                                "inside the page?"),
                             names.join('\n')))
        return;
    bringInsidePage(*m_control, off);
    m_follower.remember(*m_control); // the bands moved with their data field
    statusBar()->showMessage(tr("Brought inside the page: %1").arg(names.join(", ")), 5000);
}

void StudioWindow::setZoom(int level) {
    shown().SetZooming(static_cast<qsl_Zoom>(std::clamp(level, 0, 8)));
    updateZoomLabel();
}

void StudioWindow::fitPage() {
    // The whole page, as large as the view allows: a factor between the fixed levels.
    fitOf(shown()).setOn(true);
    updateZoomLabel();
}

PageFit& StudioWindow::fitOf(const Quillstone& control) const {
    return &control == m_previewControl ? *m_previewFit : *m_designFit;
}

bool StudioWindow::fitsPage(bool preview) const { return (preview ? m_previewFit : m_designFit)->isOn(); }

} // namespace quillstone::studio
