#include "Document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <quillstone.h>

namespace quillstone::studio {

namespace {

bool sameKey(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

int kindOf(const ElementClass& e) { return QString::fromStdString(e.GetProperty("TYPE", "0")).toInt(); }

// Calls visit(field, column) for every column (a member that is not a summary) of every data field.
template <typename Visit> void forEachColumn(const Quillstone& q, Visit visit) {
    auto elements = q.GetElementItems();
    if (!elements) return;
    std::vector<ElementPtr> fields;
    for (const auto& e : *elements)
        if (kindOf(*e) == qsl_DataField) fields.push_back(e);
    for (const auto& field : fields)
        for (const auto& e : *elements)
            if (e != field && kindOf(*e) != qsl_SummaryField && sameKey(e->GetProperty("DATASOURCE"), field->Key()))
                visit(*field, *e);
}

// Runs f with the current folder set to folder, so that relative picture paths resolve there.
template <typename F> auto inFolder(const QString& folder, F f) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    auto result = f();
    QDir::setCurrent(previous);
    return result;
}

} // namespace

ElementCollectionPtr copyLayout(const Quillstone& q, ColumnPlace to) {
    auto copy = std::make_shared<ElementCollection>();
    auto elements = q.GetElementItems();
    if (!elements) return copy;
    for (const auto& e : *elements) {
        auto c = copy->Add(e->Key());
        if (!c) continue;
        const auto bag = e->GetProperties(); // a copy, kept while its items are read
        const auto items = bag->GetItems();
        for (const auto& p : *items) c->SetProperty(p->Key(), p->Value());
    }
    // The columns move by their field's top: down onto the page, or up into their row.
    std::map<std::string, int32_t> shifts;
    forEachColumn(q, [&](ElementClass& field, ElementClass& column) {
        try {
            shifts[column.Key()] = to == ColumnPlace::OnPage ? field.Y1() : -field.Y1();
        } catch (const Error&) {
            // A field with unreadable geometry leaves its columns as they are.
        }
    });
    for (const auto& [key, shift] : shifts) {
        auto c = copy->Item(key);
        try {
            const int32_t y1 = c->Y1(), y2 = c->Y2();
            c->SetY1(y1 + shift);
            c->SetY2(y2 + shift);
        } catch (const Error&) {
        }
    }
    return copy;
}

void copyPictures(const Quillstone& from, Quillstone& to) {
    if (auto pictures = from.Images())
        for (const auto& picture : *pictures) to.AddImage(picture->Key(), picture->IPicture());
}

void preparePreview(const Quillstone& design, Quillstone& preview) {
    preview.SetState(rs_Design); // the last preview's row copies go
    preview.Clear(true);
    preview.SetElementItems(copyLayout(design, ColumnPlace::InRow));
    copyPictures(design, preview);
    preview.SetZooming(design.Zooming());
    preview.SetBackColor(design.BackColor());
    preview.SetPrintingMode(design.PrintingMode());
    preview.SetReportFile(design.ReportFile());
}

void ColumnFollower::remember(const Quillstone& q) {
    m_fields.clear();
    m_columns.clear();
    auto elements = q.GetElementItems();
    if (!elements) return;
    for (const auto& e : *elements) {
        try {
            if (kindOf(*e) == qsl_DataField) m_fields[e->Key()] = {e->X1(), e->Y1(), e->X2()};
        } catch (const Error&) {
        }
    }
    forEachColumn(q, [this](ElementClass&, ElementClass& column) {
        try {
            m_columns[column.Key()] = {column.X1(), column.Y1()};
        } catch (const Error&) {
        }
    });
}

bool ColumnFollower::follow(Quillstone& q) {
    bool moved = false;
    forEachColumn(q, [&](ElementClass& field, ElementClass& column) {
        auto f = m_fields.find(field.Key());
        auto c = m_columns.find(column.Key());
        if (f == m_fields.end() || c == m_columns.end()) return;
        try {
            // The first row follows the field's top; columns move across only when the whole
            // field did (a resize from the left keeps them where they are).
            const int dy = field.Y1() - f->second.y1;
            const int dxLeft = field.X1() - f->second.x1;
            const int dx = dxLeft == field.X2() - f->second.x2 ? dxLeft : 0;
            const bool stayed = column.X1() == c->second.first && column.Y1() == c->second.second;
            if ((dx != 0 || dy != 0) && stayed) {
                column.SetX1(column.X1() + dx);
                column.SetX2(column.X2() + dx);
                column.SetY1(column.Y1() + dy);
                column.SetY2(column.Y2() + dy);
                moved = true;
            }
        } catch (const Error&) {
        }
    });
    remember(q);
    return moved;
}

QString layoutFingerprint(const Quillstone& q) {
    QString text;
    auto elements = q.GetElementItems();
    if (!elements) return text;
    for (const auto& e : *elements) {
        text += QString::fromStdString(e->Key());
        text += QChar(0x1e);
        const auto bag = e->GetProperties();
        const auto items = bag->GetItems();
        for (const auto& p : *items) {
            text += QString::fromStdString(p->Key());
            text += QChar(0x1f);
            text += QString::fromStdString(p->Value());
            text += QChar(0x1f);
        }
        text += QChar(0x1d);
    }
    return text;
}

void startNewLayout(Quillstone& q) {
    auto page = q.EditItem("MAINLAYOUT");
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{{"WIDTH", "794"},
                                                                                                {"HEIGHT", "1123"},
                                                                                                {"MARGINLEFT", "38"},
                                                                                                {"MARGINTOP", "38"},
                                                                                                {"MARGINRIGHT", "38"},
                                                                                                {"MARGINBOTTOM", "38"},
                                                                                                {"PAPERNAME", "0"},
                                                                                                {"ORIENTATION", "0"},
                                                                                                {"INCIMAGE", "1"}})
        page->SetProperty(name, value);
}

bool readReport(Quillstone& q, const QString& path, QString& reason, bool* reportFile, QString* note) {
    const QFileInfo info(path);
    if (!info.exists()) {
        reason = QCoreApplication::translate("Document", "the file does not exist");
        return false;
    }
    if (!info.isFile() || !info.isReadable()) {
        reason = QCoreApplication::translate("Document", "the file cannot be read");
        return false;
    }
    // Read by a control of its own, so that a file that cannot be read leaves q as it was. The
    // library's short messages ("err", ...) become the reason instead of boxes of their own.
    Quillstone reader;
    reader.SetBuildCode(q.BuildCode());
    std::vector<std::string> messages;
    const MessageHandler previous =
        setMessageHandler({[&messages](const std::string& text) { messages.push_back(text); },
                           [](const std::string&, const std::string&) { return false; }});
    const std::string file = info.absoluteFilePath().toStdString();
    bool container = false;
    const bool read = inFolder(info.absolutePath(), [&] {
        reader.SetReportFile(file);
        if (reader.InitialiseReportFile()) return container = true; // a report file
        reader.Clear(true);
        return reader.LoadProjectFile(file); // a bare layout text
    });
    setMessageHandler(previous);
    // Pictures left out for the picture budget are no fault of the file: it is read with the
    // pictures that fit, and the note says which limit was reached.
    QString budget;
    const auto left = std::remove_if(messages.begin(), messages.end(), [&budget](const std::string& text) {
        const bool picture = text.rfind("picture ", 0) == 0 && text.find(" is not shown: ") != std::string::npos;
        if (picture && budget.isEmpty()) budget = QString::fromStdString(text);
        return picture;
    });
    messages.erase(left, messages.end());
    // A layout names its page element first; a file that gave no element at all is not a layout
    // (damaged, not a report, or saved with another layout key).
    if (!read || !reader.GetElementItems() || !messages.empty()) {
        reason = QCoreApplication::translate(
            "Document", "it holds no layout that can be read (the file is damaged, is not a report, or was "
                        "saved with another layout key)");
        return false;
    }
    q.Clear(true);
    q.SetElementItems(copyLayout(reader, ColumnPlace::OnPage));
    copyPictures(reader, q);
    q.SetReportFile(file);
    if (reportFile) *reportFile = container;
    if (note) *note = budget;
    return true;
}

bool writeReport(const Quillstone& q, const QString& path, QString& reason) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) {
        reason = QCoreApplication::translate("Document", "the folder %1 does not exist")
                     .arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    Quillstone writer;
    writer.SetBuildCode(q.BuildCode());
    writer.SetTempFolder(q.TempFolder());
    writer.SetElementItems(copyLayout(q, ColumnPlace::InRow));
    copyPictures(q, writer);
    if (writer.BuildFile(info.absoluteFilePath().toStdString())) return true;
    reason = QFileInfo(info.absolutePath()).isWritable()
                 ? QCoreApplication::translate(
                       "Document", "the report file could not be written (an element name or value holds text "
                                   "that a report file cannot keep)")
                 : QCoreApplication::translate("Document", "the folder %1 cannot be written to")
                       .arg(QDir::toNativeSeparators(info.absolutePath()));
    return false;
}

std::vector<std::string> containerKeys(const Quillstone& q) {
    std::vector<std::string> keys;
    if (auto elements = q.GetElementItems())
        for (const auto& e : *elements)
            if (kindOf(*e) == qsl_DataField || kindOf(*e) == qsl_SummaryField) keys.push_back(e->Key());
    return keys;
}

int elementKind(const Quillstone& q, const std::string& key) {
    auto elements = q.GetElementItems();
    if (!elements || sameKey(key, "MAINLAYOUT")) return 0;
    auto e = elements->Item(key);
    return e ? kindOf(*e) : 0;
}

} // namespace quillstone::studio
