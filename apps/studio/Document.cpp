/*
 * Works on the studio's Quillstone documents. It copies a layout and its pictures for previews and
 * saves, reads and writes report files, fingerprints layouts, compares data connections, converts
 * geometry between stored and page coordinates, and keeps a data field's group bands with it
 * through BandFollower. A file is read into a separate ReportDocument and copied into q only when
 * every check passes, and a save writes a copy. BandFollower depends on call order: remember
 * records places before a gesture, and follow compares against them afterwards and then records
 * the new places.
 */
#include "Document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <quillstone.h>

namespace quillstone::studio {

namespace {

// The comparison goes through QString so that it ignores case. For example, "Band1" and "BAND1"
// match as a DATASOURCE.
bool sameKey(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// A missing TYPE reads as "0", and text that is not a number also gives 0 through toInt.
int kindOf(const ElementClass& e) { return QString::fromStdString(e.GetProperty("TYPE", "0")).toInt(); }

// Calls visit(field, follower) for everything the studio moves with the data field the rows fill
// (the layout's first): its group bands and their members. Its columns the control moves itself.
template <typename Visit> void forEachFollower(const ElementCollectionPtr& elements, Visit visit) {
    if (!elements) return;
    ElementPtr field;
    std::vector<ElementPtr> bands;
    for (const auto& e : *elements) {
        if (!field && kindOf(*e) == qsl_DataField) field = e;
        if (isBandType(kindOf(*e))) bands.push_back(e);
    }
    // Only the first data field in layout order counts. Without one nothing is visited, and with
    // two or more, every band is paired with that first field.
    if (!field) return;
    // Each band is visited first, then each non-band element whose DATASOURCE names the band, so a
    // band is never visited as its own member.
    for (const auto& band : bands) {
        visit(*field, *band);
        for (const auto& e : *elements)
            if (e != band && !isBandType(kindOf(*e)) && sameKey(e->GetProperty("DATASOURCE"), band->Key()))
                visit(*field, *e);
    }
}

// A copy of the layout: every element with its properties in order.
ElementCollectionPtr copyElements(const ElementCollectionPtr& elements) {
    auto copy = std::make_shared<ElementCollection>();
    if (!elements) return copy;
    for (const auto& e : *elements) {
        auto c = copy->Add(e->Key());
        // An element the new collection does not add is skipped rather than failing the whole
        // copy.
        if (!c) continue;
        const auto bag = e->GetProperties(); // a copy, kept while its items are read
        const auto items = bag->GetItems();
        for (const auto& p : *items) c->SetProperty(p->Key(), p->Value());
    }
    return copy;
}

// Having no picture store copies nothing.
template <typename To> void copyPicturesTo(const std::shared_ptr<ImageCollection>& pictures, To& to) {
    if (pictures)
        for (const auto& picture : *pictures) to.AddImage(picture->Key(), picture->IPicture());
}

} // namespace

ElementCollectionPtr copyLayout(const Quillstone& q) { return copyElements(q.GetElementItems()); }

void copyPictures(const Quillstone& from, Quillstone& to) { copyPicturesTo(from.Images(), to); }

void preparePreview(const Quillstone& design, Quillstone& preview) {
    preview.SetState(rs_Design); // the last preview's row copies go
    preview.Clear(true);
    // The preview gets a copy of the layout, so row copies made while previewing never enter the
    // design's collection.
    preview.SetElementItems(copyLayout(design));
    copyPictures(design, preview);
    preview.SetBackColor(design.BackColor());
    preview.SetPrintingMode(design.PrintingMode());
    preview.SetReportFile(design.ReportFile());
    preview.SetPictureFolder(design.PictureFolder());
}

// Records each data field's left, top and right, and each follower's left and top, for follow to
// compare against. Elements without a box are left out.
void BandFollower::remember(const Quillstone& q) {
    m_fields.clear();
    m_followers.clear();
    auto elements = q.GetElementItems();
    if (!elements) return;
    for (const auto& e : *elements)
        if (auto box = e->Box(); box && kindOf(*e) == qsl_DataField)
            m_fields[e->Key()] = {box->Left, box->Top, box->Right};
    forEachFollower(q.GetElementItems(), [this](ElementClass&, ElementClass& follower) {
        if (auto box = follower.Box()) m_followers[follower.Key()] = {box->Left, box->Top};
    });
}

bool BandFollower::follow(Quillstone& q) {
    bool moved = false;
    forEachFollower(q.GetElementItems(), [&](ElementClass& field, ElementClass& follower) {
        auto f = m_fields.find(field.Key());
        auto b = m_followers.find(follower.Key());
        const auto fieldBox = field.Box(), followerBox = follower.Box();
        if (f == m_fields.end() || b == m_followers.end() || !fieldBox || !followerBox) return;
        // Bands and their members follow the field's top, as its first row does; they move across
        // only when the whole field did (a resize from the left keeps them where they are).
        const int dy = fieldBox->Top - f->second.y1;
        const int dxLeft = fieldBox->Left - f->second.x1;
        const int dx = dxLeft == fieldBox->Right - f->second.x2 ? dxLeft : 0;
        // A follower that the gesture already moved, such as one selected along with the field, is
        // not at its remembered place and is left alone, so it is not moved twice.
        const bool stayed = followerBox->Left == b->second.first && followerBox->Top == b->second.second;
        if ((dx != 0 || dy != 0) && stayed) {
            follower.SetX1(followerBox->Left + dx);
            follower.SetX2(followerBox->Right + dx);
            follower.SetY1(followerBox->Top + dy);
            follower.SetY2(followerBox->Bottom + dy);
            moved = true;
        }
    });
    // The new places are recorded even when nothing moved, so the next gesture is measured from
    // where things are now.
    remember(q);
    return moved;
}

// Record, unit and group separators keep keys and values apart, so "ab" followed by "c" cannot
// read the same as "a" followed by "bc".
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

// Named sets are compared pair by pair in order, so a different count or order counts as a
// different connection.
bool sameConnection(const DataConnection& a, const DataConnection& b) {
    const auto sameSet = [](const DataConnection::Set& x, const DataConnection::Set& y) {
        return x.Name == y.Name && x.File == y.File && x.Separator == y.Separator && x.Url == y.Url &&
               x.Query == y.Query && x.Parameters == y.Parameters;
    };
    return a.File == b.File && a.Separator == b.Separator && a.Url == b.Url && a.Query == b.Query &&
           a.Parameters == b.Parameters &&
           std::equal(a.Sets.begin(), a.Sets.end(), b.Sets.begin(), b.Sets.end(), sameSet);
}

void startNewLayout(Quillstone& q) {
    // Only these page properties are written; any other property of the page element stays as it
    // was.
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

// Existence and readability are checked first so that each gets its own reason before the library
// is asked to read the file.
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
    // Read into a document of its own, so that a file that cannot be read leaves q as it was; its
    // result and its short messages (which show nowhere) say why. Pictures named by relative paths
    // are found beside the file.
    ReportDocument reader;
    reader.SetBuildCode(q.BuildCode());
    reader.SetPictureFolder(info.absolutePath().toStdString());
    std::vector<std::string> messages;
    // Pictures left out for the picture budget are no fault of the file: it is read with the
    // pictures that fit, and the note says which limit was reached.
    QString budget;
    MessageHandler heard{[&messages](const std::string& text) { messages.push_back(text); },
                         [](const std::string&, const std::string&) { return false; }};
    // A picture-budget note does not fail the read, and only the first one is kept as the note.
    // Every other note goes into messages, and any message fails the read below.
    heard.note = [&messages, &budget](const LibraryNote& said) {
        if (said.Kind != qnote_PicturesOverBudget)
            messages.push_back(said.Text);
        else if (budget.isEmpty())
            budget = QString::fromStdString(said.Text);
    };
    reader.SetMessageHandler(heard);
    const std::string file = info.absoluteFilePath().toStdString();
    // A report container and a bare layout text take different library read paths. The result
    // tells the caller which kind the file was.
    const bool container = ReportDocument::IsReportFile(file);
    bool read;
    if (container) {
        reader.SetReportFile(file);
        read = reader.InitialiseReportFile();
    } else {
        read = reader.LoadProjectFile(file); // a bare layout text
    }
    // A layout names its page element first; a file that gave no element at all is not a layout
    // (damaged, not a report, or saved with another layout key).
    if (!read || !reader.ElementItems() || reader.getLastError() || !messages.empty()) {
        reason = QCoreApplication::translate(
            "Document", "it holds no layout that can be read (the file is damaged, is not a report, or was "
                        "saved with another layout key)");
        return false;
    }
    // q is cleared only after every check above has passed. The layout is copied out of the
    // reader, since the reader is destroyed when the function returns.
    q.Clear(true);
    q.SetElementItems(copyElements(reader.ElementItems()));
    copyPicturesTo(reader.Images(), q);
    q.SetReportFile(file);
    q.SetPictureFolder(info.absolutePath().toStdString());
    if (reportFile) *reportFile = container;
    if (note) *note = budget;
    return true;
}

// The folder is checked first. Then the connection is written into the copied layout, relative to
// the report's folder, and a failure there stops the save before any file is built.
bool writeReport(const Quillstone& q, const QString& path, QString& reason, const DataConnection* data) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) {
        reason = QCoreApplication::translate("Document", "the folder %1 does not exist")
                     .arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    ReportDocument writer;
    writer.SetBuildCode(q.BuildCode());
    writer.SetTempFolder(q.TempFolder());
    writer.SetPictureFolder(q.PictureFolder());
    ElementCollectionPtr layout = copyLayout(q);
    if (data && layout) {
        std::string why;
        if (!data->Write(*layout, info.absolutePath().toStdString(), &why)) {
            reason = QString::fromStdString(why);
            return false;
        }
    }
    writer.SetElementItems(layout);
    copyPicturesTo(q.Images(), writer);
    if (writer.BuildFile(info.absoluteFilePath().toStdString())) return true;
    const auto error = writer.getLastError();
    // The reasons are tried in order: the library's bad-format error, then a folder that cannot be
    // written to, then the library's own message, or a placeholder when it gave none.
    if (error && error->Number() == qerr_BadFileFormat)
        reason = QCoreApplication::translate("Document", "the report file could not be written (an element name or "
                                                         "value holds text that a report file cannot keep)");
    else if (!QFileInfo(info.absolutePath()).isWritable())
        reason = QCoreApplication::translate("Document", "the folder %1 cannot be written to")
                     .arg(QDir::toNativeSeparators(info.absolutePath()));
    else
        reason = QCoreApplication::translate("Document", "the report file could not be written (%1)")
                     .arg(QString::fromStdString(error ? error->what() : "no reason given"));
    return false;
}

namespace {
// Gives a pointer to the box edge that a property name stands for, matched exactly and
// case-sensitively, or null for any other name.
int* edgeOf(qRect& box, std::string_view name) {
    if (name == "X1") return &box.Left;
    if (name == "Y1") return &box.Top;
    if (name == "X2") return &box.Right;
    if (name == "Y2") return &box.Bottom;
    return nullptr;
}
} // namespace

std::optional<int> pageEdge(const ElementCollection& elements, const ElementClass& e, const QString& name) {
    auto box = PageBox(elements, e);
    const int* edge = box ? edgeOf(*box, name.toStdString()) : nullptr;
    return edge ? std::optional<int>(*edge) : std::nullopt;
}

// The stored value moves by the same distance as the page edge. For example, a stored Y1 of 10
// shown on the page at 110, set to 150, becomes 10 + 150 - 110 = 50. A value that is not a number,
// such as "abc", changes nothing.
bool setPageEdge(const ElementCollection& elements, ElementClass& e, const std::string& name,
                 const std::string& value) {
    auto page = PageBox(elements, e);
    auto stored = e.Box();
    int* onPage = page ? edgeOf(*page, name) : nullptr;
    bool number = false;
    const int v = QString::fromStdString(value).toInt(&number);
    if (!onPage || !stored || !number) return false;
    // Only the named property changes, by as much as the edge moves on the page.
    e.SetProperty(name, std::to_string(*edgeOf(*stored, name) + v - *onPage));
    return true;
}

// Keys come in layout order, data fields and summary fields mixed as they appear.
std::vector<std::string> containerKeys(const Quillstone& q) {
    std::vector<std::string> keys;
    if (auto elements = q.GetElementItems())
        for (const auto& e : *elements)
            if (kindOf(*e) == qsl_DataField || kindOf(*e) == qsl_SummaryField) keys.push_back(e->Key());
    return keys;
}

int elementKind(const Quillstone& q, const std::string& key) {
    auto elements = q.GetElementItems();
    // The page is matched by key, ignoring case, and is answered before the lookup, so it always
    // gives 0.
    if (!elements || sameKey(key, "MAINLAYOUT")) return 0;
    auto e = elements->Item(key);
    return e ? kindOf(*e) : 0;
}

} // namespace quillstone::studio
