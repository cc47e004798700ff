#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <quillstone/model/ValueCollection.h>
#include <quillstone/platform/Export.h>

namespace quillstone {

/// A property bag: named text values, names unique without regard to case, enumerated in the
/// order in which the names were first added.
///
/// \code
/// auto bag = designer.EditItem("Title")->GetProperties();
/// for (const auto& property : *bag->GetItems())
///     qDebug() << property->Key().c_str() << "=" << property->Value().c_str();
/// \endcode
class QS_EXPORT PropCollClass {
public:
    // Adds the pair; a name already present is left unchanged.
    void AddProperty(const std::string& Key, const std::string& Value);
    // The value of the name; empty when absent.
    std::string GetProperty(const std::string& Key) const;
    // Replaces the value in place, or appends the pair when the name is new.
    void SetProperty(const std::string& Key, const std::string& Value);
    // The live item list, created empty on first use.
    std::shared_ptr<ValueCollection> GetItems();
    // Empties the bag; the next operation starts with a new list.
    void Clear();

    // Fast lookup used inside the library: null when absent.
    PropertyClass* Find(std::string_view Key) const;
    // The same, sharing the property, for callers that keep it past this call.
    std::shared_ptr<PropertyClass> FindShared(std::string_view Key) const;
    int32_t Count() const { return m_items ? m_items->Count() : 0; }

    // Changes whenever a setting changes, and is unique across bags, so that what was read from
    // a bag can be kept until it changes. Rewriting a cell's contents (see isCellContentKey) does
    // not count; handing out the live list does, since the caller may change it.
    uint64_t revision() const { return m_revision; }

private:
    void changed();

    std::shared_ptr<ValueCollection> m_items;
    uint64_t m_revision = nextRevision();
    static uint64_t nextRevision();
};

// The properties that the page fill rewrites on every page: what a data cell shows and whether
// it shows. Readers that keep settings read these afresh.
QS_EXPORT bool isCellContentKey(std::string_view Key);

using PropCollPtr = std::shared_ptr<PropCollClass>;

} // namespace quillstone
