#pragma once
#include <QFont>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <quillstone/model/PropCollClass.h>
#include <quillstone/model/Vocabulary.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/QtText.h>
#include <quillstone/platform/qRect.h>

namespace quillstone {

class ElementCollection;
struct ElementSnapshot;

/// What a data cell shows and whether it shows: the properties the page fill rewrites on every
/// page, by number.
enum class CellKey : uint8_t { Caption, Visible, UseBackColor, BackColor, ImageKey };

/// What an element's caption holds: text an author typed (escapes, bracket fields, a braced
/// calculation and "&" mnemonics apply), a value of the data (shown as it stands, whatever it
/// holds; only the element's number format and case apply), or text exactly as it is drawn (a part
/// of a row that continues on the next page, cut from text already formatted).
enum class CaptionKind : uint8_t { Typed, Value, Shown };

/// One element of a layout: a box on the page plus a property bag that holds every setting.
/// The bag is authoritative; the geometry getters read it.
///
/// \code
/// auto title = designer.EditItem("Title");
/// title->SetProperty("CAPTION", "Quarterly sales");
/// if (auto box = title->Box()) qDebug() << box->Left << box->Top << box->Right << box->Bottom;
/// \endcode
class QS_EXPORT ElementClass {
public:
    ElementClass() = default;
    explicit ElementClass(const std::string& key) { SetKey(key); }

    // Stores the key and sets "NAME" to it.
    void SetKey(const std::string& value);
    // "NAME", or the key the element was created with when "NAME" is empty.
    std::string Key() const;

    // Geometry, read from the bag; a non-numeric value throws quillstone::Error (13).
    int32_t Y2() const { return geometry(kY2); }
    int32_t Y1() const { return geometry(kY1); }
    int32_t X2() const { return geometry(kX2); }
    int32_t X1() const { return geometry(kX1); }
    void SetY2(int32_t v) { setGeometry(kY2, v); }
    void SetY1(int32_t v) { setGeometry(kY1, v); }
    void SetX2(int32_t v) { setGeometry(kX2, v); }
    void SetX1(int32_t v) { setGeometry(kX1, v); }
    // The box X1, Y1, X2, Y2 without throwing: false, and box untouched, when a coordinate is not
    // a number.
    bool readBox(qRect& box) const;
    // The same for hosts: the box (Left X1, Top Y1, Right X2, Bottom Y2), or nothing when a
    // coordinate is not a number. An absent coordinate reads as 0.
    //   if (auto box = element->Box()) width = box->Right - box->Left;
    std::optional<qRect> Box() const {
        qRect box;
        if (!readBox(box)) return std::nullopt;
        return box;
    }

    // A copy of the bag with the same names, values and order.
    std::shared_ptr<PropCollClass> GetProperties() const;
    bool SetProperty(const std::string& Key, const std::string& Value);
    // The same with texts from Qt: SetProperty("CAPTION", captionEdit->text()).
    template <typename K, typename V, EnableForQtText<K, V> = 0> bool SetProperty(const K& Key, const V& Value) {
        return SetProperty(Utf8Text(Key), Utf8Text(Value));
    }
    // The value; ValueIfEmpty when it is empty or absent.
    std::string GetProperty(std::string_view Key, std::string_view ValueIfEmpty = {}) const;
    template <typename K, EnableForQtText<K> = 0> std::string GetProperty(const K& Key) const {
        return GetProperty(std::string_view(Utf8Text(Key)));
    }
    void SetFocus();
    bool HasProperty(const std::string& PropertyName) const;
    // Clears the bag and releases the parent-list reference.
    void Clear();

    // --- used inside the library ---
    // Numeric value of a property with a default for empty or non-numeric text.
    int32_t GetInt(std::string_view Key, int32_t fallback = 0) const;
    double GetDouble(std::string_view Key, double fallback = 0.0) const;
    // "TYPE" as a number; 0 when absent.
    int32_t Type() const { return GetInt("TYPE", 0); }
    // The live bag; null when the element has none yet.
    const std::shared_ptr<PropCollClass>& Properties() const { return m_properties; }
    // Replaces every property by these pairs, in order, without the rules that SetProperty runs
    // for a single edit: restoring a whole saved state must give back exactly that state.
    void assignProperties(const std::vector<std::pair<std::string, std::string>>& properties);

    bool IntersectsRect(const qRect& r) const;
    bool PtInElement(float x, float y) const;
    bool OverlapsBox(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    int32_t OnPage() const { return m_onPage; }
    void SetOnPage(int32_t page);
    const std::shared_ptr<QFont>& ElementFont() const { return m_font; }
    void SetElementFont(std::shared_ptr<QFont> f) { m_font = std::move(f); }
    int16_t DesignMark1() const { return m_designMark1; }
    void SetDesignMark1(int16_t v) { m_designMark1 = v; }
    int16_t DesignMark2() const { return m_designMark2; }
    void SetDesignMark2(int16_t v) { m_designMark2 = v; }
    void SaveGeometry();
    std::string SavedCoordinate(const std::string& name) const;
    std::string GeometryText() const;
    std::shared_ptr<ElementCollection> ParentItems() const { return m_parent.lock(); }
    void SetParentItems(const std::shared_ptr<ElementCollection>& parent) { m_parent = parent; }
    qRect Bounds() const { return m_bounds; }

    // The typed settings that the drawing pass reads (model/ElementSnapshot.h), read again when
    // the bag has changed since, or when they were read in an older generation than the one
    // given (a drawing run starts a new one with newSnapshotGeneration()). The reference stays
    // valid as long as the element.
    const ElementSnapshot& snapshot(uint64_t generation = 0) const;
    static uint64_t newSnapshotGeneration();
    // The text of a property without a copy; empty when absent.
    const std::string& propertyText(std::string_view Key) const;
    // A cell property read and written as GetProperty and SetProperty do, found by name only once
    // while the bag keeps its names: the page fill and the drawing pass touch these for every
    // cell on every page.
    const std::string& cellText(CellKey Key) const;
    int32_t cellInt(CellKey Key, int32_t fallback) const;
    void setCellText(CellKey Key, const std::string& Value);
    // The same, sharing a long text with where it came from (a data cell) instead of copying it.
    void setCellText(CellKey Key, const TextValue& Value);
    // What the caption holds; Typed unless the engine fills the element with data.
    CaptionKind captionKind() const { return m_captionKind; }
    void setCaptionKind(CaptionKind kind) { m_captionKind = kind; }

private:
    // The coordinates by number, in the order of their names in kCoordinateNames.
    enum Coordinate : uint8_t { kX1, kY1, kX2, kY2 };
    // A coordinate as its text stood when it was last read or written: its property, and its
    // number, so that moving an element neither looks a name up nor parses a text.
    struct CoordinateText {
        std::shared_ptr<PropertyClass> Property; // null: absent
        std::string Text;                        // the property's text as read or written
        int32_t Value = 0;                       // an absent or empty coordinate reads as 0
        bool Numeric = true;                     // false: the text is not a number in range
        bool Canonical = false;                  // Text is exactly std::to_string(Value)
    };
    static void parseCoordinate(CoordinateText& t);
    void readCoordinates() const;
    int32_t geometry(Coordinate c) const;
    void setGeometry(Coordinate c, int32_t v);
    void storeCached(const std::string& name, int32_t v);
    void storeCached(Coordinate c, int32_t v);
    void alignSummaryField(const std::string& dataSource);

    int32_t m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
    qRect m_saved;
    qRect m_bounds;
    std::shared_ptr<QFont> m_font;
    std::string m_key;
    int32_t m_onPage = 0;
    std::shared_ptr<PropCollClass> m_properties;
    int16_t m_designMark1 = 0;
    int16_t m_designMark2 = 0;
    CaptionKind m_captionKind = CaptionKind::Typed;
    std::weak_ptr<ElementCollection> m_parent;
    PropertyClass* cellProperty(CellKey Key) const;
    mutable std::shared_ptr<ElementSnapshot> m_snapshot;
    // The cell properties as found at m_cellRevision (null: absent); shared, so that one taken
    // out of the bag through its live list stays valid until the next look-up.
    mutable std::shared_ptr<PropertyClass> m_cells[5];
    mutable uint64_t m_cellRevision = 0;
    // The coordinates as found at m_coordinateRevision, and read again by every readBox: a
    // coordinate written through SetX1 and friends keeps the revision, any other change of the
    // bag's names or settings reads them again.
    mutable CoordinateText m_coordinates[4];
    mutable uint64_t m_coordinateRevision = 0;
    mutable uint64_t m_snapshotRevision = 0;
    mutable uint64_t m_snapshotGeneration = 0;
};

using ElementPtr = std::shared_ptr<ElementClass>;

// A new element under key with the same properties in the same order; no parent reference.
QS_EXPORT std::shared_ptr<ElementClass> cloneElement(const ElementClass& source, const std::string& key);
} // namespace quillstone
