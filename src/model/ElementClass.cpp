/*
 * A layout element keeps its settings as named text properties in a bag, with integer coordinates
 * and bounds cached beside them and kept in step by SetProperty and setGeometry. Coordinate texts
 * are parsed into m_coordinates, which holds shared pointers to the entries and is tied to the
 * bag's revision, so setGeometry can rewrite a number in place and patch the cached drawing
 * snapshot. snapshot() reads the drawing settings into an ElementSnapshot and reads them again
 * when the bag revision changes or a newer generation is asked for. The cell accessors cache five
 * entry pointers in the same way. Setting DATASOURCE on a summary field aligns it under its source
 * through the parent collection.
 */
#include "model/ElementClass.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "model/ElementCollection.h"
#include "model/ElementSnapshot.h"
#include "model/SummaryLayout.h"
#include "platform/CodePage.h"
#include "platform/Color.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace quillstone {

namespace {
// Property names allowed for every element, wrapped in bars so HasProperty can search for "|NAME|"
// without matching part of a longer name.
const char* const kBaseList = "|X1|Y1|Y2|X2|TYPE|PRINTWHERE|ONPRINTER|NAME|";
const char* const kTextList =
    "|ALIGNMENT|VALIGNMENT|BOLD|ITALIC|UNDERLINE|FONTSIZE|FONTFACE|UPPERCASE|LOWERCASE|CAPTION|DATASOURCE|"
    "BACKCOLOR|USEBACKCOLOR|BOTTOMBORDER|RIGHTBORDER|LEFTBORDER|TOPBORDER|AUTOSIZE|AUTOWIDTH|";
const char* const kImageList =
    "|ALIGNMENT|VALIGNMENT|CLIPPICTURE|AUTOFIT|DATASOURCE|BOTTOMBORDER|RIGHTBORDER|LEFTBORDER|TOPBORDER|"
    "USEPROFILEIMAGE|";
const char* const kBarcodeList = "|ALIGNMENT|VALIGNMENT|DATASOURCE|BOTTOMBORDER|RIGHTBORDER|LEFTBORDER|TOPBORDER|";
const char* const kBoxList = "|DATASOURCE|BACKCOLOR|USEBACKCOLOR|BOTTOMBORDER|RIGHTBORDER|LEFTBORDER|TOPBORDER|";

bool isGeometryName(const std::string& k) { return k == "X1" || k == "X2" || k == "Y1" || k == "Y2"; }
} // namespace

void ElementClass::SetKey(const std::string& value) {
    // Sets both the stored key and NAME; Key() prefers NAME, so the stored key shows only once
    // NAME is empty.
    m_key = value;
    SetProperty("NAME", value);
}

std::string ElementClass::Key() const {
    std::string name = GetProperty("NAME");
    // An emptied NAME falls back to the key given at construction or by SetKey.
    return name.empty() ? m_key : name;
}

namespace {
constexpr const char* kCoordinateNames[] = {"X1", "Y1", "X2", "Y2"};
} // namespace

// Canonical records whether the text is exactly the integer's decimal form: "12" is canonical,
// while "12.0" and "012" read as 12 but are not.
void ElementClass::parseCoordinate(CoordinateText& t) {
    t.Text = t.Property ? t.Property->Value() : std::string();
    t.Value = 0;
    t.Numeric = true;
    t.Canonical = false;
    if (t.Text.empty()) return; // absent or empty reads as 0
    double v;
    t.Numeric = parseNumber(t.Text, v) && roundToInt32(v, t.Value);
    // Text that does not parse reads as 0 but is marked non-numeric, which blocks readBox and the
    // in-place move.
    if (!t.Numeric) t.Value = 0;
    t.Canonical = t.Numeric && t.Text == std::to_string(t.Value);
}

void ElementClass::readCoordinates() const {
    for (size_t i = 0; i < std::size(kCoordinateNames); ++i) {
        CoordinateText& t = m_coordinates[i];
        // Shared pointers to the entries are kept so that setGeometry can write the text directly,
        // without a lookup.
        t.Property = m_properties ? m_properties->FindShared(kCoordinateNames[i]) : nullptr;
        parseCoordinate(t);
    }
    // The bag revision is remembered so that setGeometry can tell when entries may have been added
    // or removed.
    m_coordinateRevision = m_properties ? m_properties->revision() : 0;
}

int32_t ElementClass::geometry(Coordinate c) const {
    const char* const name = kCoordinateNames[c];
    const PropertyClass* p = m_properties ? m_properties->Find(name) : nullptr;
    // Missing or empty reads as 0; text that is not a number in int32 range throws
    // qerr_TypeMismatch, which alignSummaryField catches.
    if (!p || p->Value().empty()) return 0;
    double v;
    int32_t out;
    if (!parseNumber(p->Value(), v) || !roundToInt32(v, out))
        throw Error(qerr_TypeMismatch, std::string("Type mismatch: ") + name + " is '" + p->Value() + "'");
    return out;
}

bool ElementClass::readBox(qRect& box) const {
    // Read afresh (the drawing pass does so once per run): a move trusts what was read here.
    readCoordinates();
    // One non-numeric coordinate fails the whole box, and box is left untouched.
    for (const CoordinateText& t : m_coordinates)
        if (!t.Numeric) return false;
    box = qRect{m_coordinates[kX1].Value, m_coordinates[kY1].Value, m_coordinates[kX2].Value, m_coordinates[kY2].Value};
    return true;
}

void ElementClass::setGeometry(Coordinate c, int32_t v) {
    if (!m_properties) m_properties = std::make_shared<PropCollClass>();
    // Entries are looked up again only when the bag's revision has moved.
    if (m_properties->revision() != m_coordinateRevision) readCoordinates();
    CoordinateText& t = m_coordinates[c];
    // A text rewritten through a list handed out earlier keeps the revision: compared, not parsed.
    if (t.Property && t.Property->Value() != t.Text) parseCoordinate(t);
    // Only an existing, non-empty numeric coordinate is updated in place; any other case takes the
    // general path below, which adds or replaces the entry.
    if (t.Property && !t.Text.empty() && t.Numeric) {
        // A coordinate that stays a number moves the element without changing its settings: the
        // drawing pass's snapshot takes the new coordinate and is not read again (row copies move
        // on every page).
        if (t.Value != v || !t.Canonical) {
            t.Text = std::to_string(v);
            t.Property->SetValue(t.Text);
            t.Value = v;
            t.Canonical = true;
        }
        storeCached(c, v);
        if (m_snapshot) {
            // The cached snapshot, if there is one, is patched too, so a moved element draws at
            // its new place without snapshot() reading it again.
            int32_t* const fields[] = {&m_snapshot->X1, &m_snapshot->Y1, &m_snapshot->X2, &m_snapshot->Y2};
            *fields[c] = v;
        }
        return;
    }
    // Adding the entry changes the bag revision, so the next call looks the entries up again.
    m_properties->SetProperty(kCoordinateNames[c], std::to_string(v));
    storeCached(c, v);
}

// Keeps the four separate fields and m_bounds in step; IntersectsRect reads m_bounds.
void ElementClass::storeCached(Coordinate c, int32_t v) {
    switch (c) {
    case kX1:
        m_x1 = m_bounds.Left = v;
        break;
    case kY1:
        m_y1 = m_bounds.Top = v;
        break;
    case kX2:
        m_x2 = m_bounds.Right = v;
        break;
    case kY2:
        m_y2 = m_bounds.Bottom = v;
        break;
    }
}

// Names other than the four coordinates match nothing and change nothing.
void ElementClass::storeCached(const std::string& name, int32_t v) {
    for (size_t i = 0; i < std::size(kCoordinateNames); ++i)
        if (name == kCoordinateNames[i]) storeCached(static_cast<Coordinate>(i), v);
}

void ElementClass::assignProperties(const std::vector<std::pair<std::string, std::string>>& properties) {
    if (!m_properties) m_properties = std::make_shared<PropCollClass>();
    m_properties->Clear();
    // The caches are zeroed first, so a coordinate that is absent from the list or not numeric
    // reads 0 in the cache.
    m_x1 = m_x2 = m_y1 = m_y2 = 0;
    m_bounds = qRect();
    for (const auto& [name, value] : properties) {
        m_properties->SetProperty(name, value);
        double v;
        int32_t out;
        if (isGeometryName(name) && parseNumber(value, v) && roundToInt32(v, out)) storeCached(name, out);
    }
}

std::shared_ptr<PropCollClass> ElementClass::GetProperties() const {
    // Returns a new bag filled with the same names and values in order, so edits to it do not
    // reach the element.
    auto copy = std::make_shared<PropCollClass>();
    if (m_properties && m_properties->Count())
        for (const auto& item : *m_properties->GetItems()) copy->SetProperty(item->Key(), item->Value());
    return copy;
}

bool ElementClass::SetProperty(const std::string& Key, const std::string& Value) {
    if (!m_properties) m_properties = std::make_shared<PropCollClass>();
    m_properties->SetProperty(Key, Value);
    bool ok = true;
    // Coordinate text that does not parse is still stored; only the cache is left as it was, and
    // false is returned.
    if (isGeometryName(Key)) {
        double v;
        int32_t out;
        if (parseNumber(Value, v) && roundToInt32(v, out))
            storeCached(Key, out);
        else
            ok = false;
    } else if (Key == "DATASOURCE") {
        // DATASOURCE re-aligns a summary field under its source, and the parent link is then
        // dropped, so later DATASOURCE changes do not align until a new link is set.
        alignSummaryField(Value);
        m_parent.reset();
    }
    return ok;
}

void ElementClass::alignSummaryField(const std::string& dataSource) {
    auto parent = m_parent.lock();
    // Needs a live parent, a non-empty source and TYPE equal to qsl_SummaryField.
    if (!parent || dataSource.empty() || GetInt("TYPE") != qsl_SummaryField) return;
    try {
        auto source = parent->Item(dataSource);
        if (!source) return;
        // The element keeps its own height: with a source Y2 of 500 and a height of 40, it ends at
        // Y1 460, Y2 500, spanning the source's X1 to X2.
        const int32_t h = Y2() - Y1();
        SaveGeometry();
        SetX1(source->X1());
        SetX2(source->X2());
        SetY1(source->Y2() - h);
        SetY2(source->Y2());
        shiftContainerMembers(*parent, *this);
        // Saved again so that SavedCoordinate reports the aligned place.
        SaveGeometry();
    } catch (const Error&) {
        // Non-numeric geometry ends the rule silently.
    }
}

// With no bag at all the result is empty even when ValueIfEmpty is given; with a bag, an absent or
// empty property gives ValueIfEmpty.
std::string ElementClass::GetProperty(std::string_view Key, std::string_view ValueIfEmpty) const {
    if (!m_properties) return std::string();
    const PropertyClass* p = m_properties->Find(Key);
    if (!p || p->Value().empty()) return std::string(ValueIfEmpty);
    return p->Value();
}

int32_t ElementClass::GetInt(std::string_view Key, int32_t fallback) const {
    if (!m_properties) return fallback;
    const PropertyClass* p = m_properties->Find(Key);
    if (!p || p->Value().empty()) return fallback;
    return textToInt(p->Value(), fallback);
}

double ElementClass::GetDouble(std::string_view Key, double fallback) const {
    if (!m_properties) return fallback;
    const PropertyClass* p = m_properties->Find(Key);
    if (!p || p->Value().empty()) return fallback;
    return textToDouble(p->Value(), fallback);
}

void ElementClass::SetFocus() { SetProperty("SETFOCUS", "1"); }

// TYPE 1, 2, 3 or 6 adds its own list to the base list; any other type allows only the base names.
bool ElementClass::HasProperty(const std::string& PropertyName) const {
    std::string list = kBaseList;
    switch (GetInt("TYPE", 0)) {
    case 1:
        list += kTextList;
        break;
    case 3:
        list += kImageList;
        break;
    case 6:
        list += kBarcodeList;
        break;
    case 2:
        list += kBoxList;
        break;
    default:
        break;
    }
    std::string name = "|";
    // The name is upper-cased and wrapped in bars, so "caption" matches "|CAPTION|" while "CAP"
    // matches nothing.
    name += toUpperText(PropertyName);
    name += '|';
    return list.find(name) != std::string::npos;
}

void ElementClass::Clear() {
    // Emptying the bag first also empties it for any other holder of the same bag before this
    // element lets go of it.
    if (m_properties) m_properties->Clear();
    m_properties.reset();
    m_parent.reset();
}

bool ElementClass::IntersectsRect(const qRect& r) const {
    // Right and bottom edges are exclusive; empty rectangles never intersect.
    const int32_t left = std::max(m_bounds.Left, r.Left), right = std::min(m_bounds.Right, r.Right);
    const int32_t top = std::max(m_bounds.Top, r.Top), bottom = std::min(m_bounds.Bottom, r.Bottom);
    // Bounds 0 to 10 and a rectangle 10 to 20 share only the edge x = 10, so they do not
    // intersect.
    if (m_bounds.Left >= m_bounds.Right || m_bounds.Top >= m_bounds.Bottom) return false;
    if (r.Left >= r.Right || r.Top >= r.Bottom) return false;
    return left < right && top < bottom;
}

// Inclusive on every edge, unlike IntersectsRect.
bool ElementClass::PtInElement(float x, float y) const { return X1() <= x && x <= X2() && Y1() <= y && y <= Y2(); }

bool ElementClass::OverlapsBox(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    // Touching along an edge counts as meeting the box.
    return left <= X2() && right >= X1() && top <= Y2() && bottom >= Y1();
}

void ElementClass::SetOnPage(int32_t page) {
    // Kept both as a field and as the ONPAGE property.
    m_onPage = page;
    SetProperty("ONPAGE", std::to_string(page));
}

// Records the current four coordinates for SavedCoordinate.
void ElementClass::SaveGeometry() { m_saved = qRect{X1(), Y1(), X2(), Y2()}; }

std::string ElementClass::SavedCoordinate(const std::string& name) const {
    if (name == "X1") return std::to_string(m_saved.Left);
    if (name == "Y1") return std::to_string(m_saved.Top);
    if (name == "X2") return std::to_string(m_saved.Right);
    if (name == "Y2") return std::to_string(m_saved.Bottom);
    // Names other than the four coordinates give empty text.
    return std::string();
}

// Joined with dashes, as in "10-20-110-40"; a negative coordinate adds its own minus sign.
std::string ElementClass::GeometryText() const {
    return std::to_string(X1()) + "-" + std::to_string(Y1()) + "-" + std::to_string(X2()) + "-" + std::to_string(Y2());
}

std::shared_ptr<ElementClass> cloneElement(const ElementClass& source, const std::string& key) {
    // Properties are copied in bag order; SetKey then makes NAME equal to the new key, even when
    // the source carried another name.
    auto copy = std::make_shared<ElementClass>(key);
    if (const auto& props = source.Properties())
        if (props->Count())
            for (const auto& item : *props->GetItems()) copy->SetProperty(item->Key(), item->Value());
    copy->SetKey(key);
    return copy;
}

// ---------------------------------------------------------------- snapshot

ElementSnapshot readSnapshot(const ElementClass& e) {
    ElementSnapshot s;
    qRect box;
    // When any coordinate is non-numeric, BoxOk is false and the four box fields keep box's
    // initial values.
    s.BoxOk = e.readBox(box);
    s.X1 = box.Left;
    s.Y1 = box.Top;
    s.X2 = box.Right;
    s.Y2 = box.Bottom;
    s.Type = e.GetInt("TYPE", 0);
    s.PrintWhere = e.GetInt("PRINTWHERE", 0);
    s.OnPrinter = e.GetInt("ONPRINTER", 0);
    s.Hidden = e.GetInt("HIDDEN", 0);
    s.AutoSize = e.GetInt("AUTOSIZE", 0);
    s.AutoWidth = e.GetInt("AUTOWIDTH", 0);
    s.CanGrow = e.GetInt("CANGROW", 0);
    s.UpperCase = e.GetInt("UPPERCASE", 0);
    s.LowerCase = e.GetInt("LOWERCASE", 0);
    s.FormatType = e.GetInt("FORMATTYPE", 0);
    s.Alignment = e.GetInt("ALIGNMENT", 0);
    s.VAlignment = e.GetInt("VALIGNMENT", 0);
    s.FontFace = e.GetProperty("FONTFACE", "Arial");
    s.FontFamily = QString::fromStdString(s.FontFace);
    // The FONTSIZE defaults differ: an element without FONTSIZE gets 10 for FontSize and 12 for
    // RecordedFontSize.
    s.FontSize = textToDouble(e.GetProperty("FONTSIZE", "10"), 10.0);
    s.RecordedFontSize = static_cast<float>(textToDouble(e.GetProperty("FONTSIZE", "12"), 12.0));
    s.Bold = e.GetProperty("BOLD") == "1";
    s.Italic = e.GetProperty("ITALIC") == "1";
    s.Underline = e.GetProperty("UNDERLINE") == "1";
    s.FontColorValue = e.GetInt("FONTCOLOR", 0);
    s.FontColor = colorFromNumber(e.GetDouble("FONTCOLOR", 0), 0);
    s.BorderSize = e.GetInt("BORDERSIZE", 0);
    s.BorderColorValue = e.GetInt("BORDERCOLOR", 0);
    s.BorderColor = colorFromNumber(e.GetDouble("BORDERCOLOR", 0), 0);
    s.LeftBorder = e.GetInt("LEFTBORDER", 0) == 1;
    s.TopBorder = e.GetInt("TOPBORDER", 0) == 1;
    s.RightBorder = e.GetInt("RIGHTBORDER", 0) == 1;
    s.BottomBorder = e.GetInt("BOTTOMBORDER", 0) == 1;
    s.DataSource = e.GetProperty("DATASOURCE");
    return s;
}

uint64_t ElementClass::newSnapshotGeneration() {
    // A process-wide counter in which each call returns a larger value than any before, so passing
    // a new generation makes every element's snapshot read again once.
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

const ElementSnapshot& ElementClass::snapshot(uint64_t generation) const {
    const uint64_t revision = m_properties ? m_properties->revision() : 0;
    if (!m_snapshot) {
        // Created on the first call; later re-reads assign into the same object.
        m_snapshot = std::make_shared<ElementSnapshot>(readSnapshot(*this));
    } else if (revision != m_snapshotRevision || generation > m_snapshotGeneration) {
        // Read in place, so that a reference taken before stays valid.
        *m_snapshot = readSnapshot(*this);
    } else {
        return *m_snapshot;
    }
    m_snapshotRevision = revision;
    // The highest generation seen is kept, so an older generation does not cause a re-read.
    m_snapshotGeneration = std::max(generation, m_snapshotGeneration);
    return *m_snapshot;
}

const std::string& ElementClass::propertyText(std::string_view Key) const {
    static const std::string kEmpty;
    const PropertyClass* p = m_properties ? m_properties->Find(Key) : nullptr;
    // Returns a reference into the bag, valid only while that entry exists; an absent entry gives
    // a static empty string.
    return p ? p->Value() : kEmpty;
}

// ---------------------------------------------------------------- cell properties

namespace {
constexpr const char* kCellNames[] = {"CAPTION", "VISIBLE", "USEBACKCOLOR", "BACKCOLOR", "IMAGEKEY"};
} // namespace

// The five pointers are looked up again only when the revision changes; a cell property that does
// not exist yet stays cached as null until then.
PropertyClass* ElementClass::cellProperty(CellKey Key) const {
    if (!m_properties) return nullptr;
    // Writing a cell property keeps the revision; adding, removing or handing out names changes it.
    const uint64_t revision = m_properties->revision();
    if (revision != m_cellRevision) {
        for (size_t i = 0; i < std::size(kCellNames); ++i) m_cells[i] = m_properties->FindShared(kCellNames[i]);
        m_cellRevision = revision;
    }
    return m_cells[static_cast<size_t>(Key)].get();
}

const std::string& ElementClass::cellText(CellKey Key) const {
    static const std::string kEmpty;
    const PropertyClass* p = cellProperty(Key);
    return p ? p->Value() : kEmpty;
}

int32_t ElementClass::cellInt(CellKey Key, int32_t fallback) const {
    const std::string& text = cellText(Key);
    return text.empty() ? fallback : textToInt(text, fallback);
}

void ElementClass::setCellText(CellKey Key, const std::string& Value) {
    if (PropertyClass* p = cellProperty(Key)) {
        // Writes the existing entry directly, which leaves the revision as it is, and skips
        // identical text.
        if (p->Value() != Value) p->SetValue(Value);
        return;
    }
    // A missing entry is added through SetProperty, which changes the revision, so the cache is
    // refreshed on the next call.
    SetProperty(kCellNames[static_cast<size_t>(Key)], Value);
}

void ElementClass::setCellText(CellKey Key, const TextValue& Value) {
    // A value that is not shared takes the plain text path.
    if (!Value.IsShared()) return setCellText(Key, Value.Get());
    // An empty entry is created first so that the shared value has a real entry to attach to; the
    // second cellProperty call finds it after the revision change.
    if (!cellProperty(Key)) SetProperty(kCellNames[static_cast<size_t>(Key)], std::string());
    if (PropertyClass* p = cellProperty(Key)) p->SetValueText(Value);
}

} // namespace quillstone
