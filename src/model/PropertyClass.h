#pragma once
#include <memory>
#include <string>

#include <quillstone/platform/Export.h>
#include <quillstone/platform/TextValue.h>

namespace quillstone {

class DataItem;

/// One named text value of a property bag; also a data cell of a host row.
///
/// \code
/// auto cell = row->Item("AMOUNT");               // a cell of a data row
/// qDebug() << cell->Key().c_str() << cell->Value().c_str();
/// \endcode
class QS_EXPORT PropertyClass {
public:
    PropertyClass() = default;
    PropertyClass(std::string key, std::string value) : m_key(std::move(key)), m_value(std::move(value)) {}

    const std::string& Key() const { return m_key; }
    void SetKey(const std::string& v) { m_key = v; }
    const std::string& Value() const { return m_value.Get(); }
    void SetValue(const std::string& v) { m_value.Set(v); }
    // The value as held: a long one is shared with whatever else holds it, not copied.
    const TextValue& ValueText() const { return m_value; }
    void SetValueText(const TextValue& v) { m_value = v; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(const std::string& v) { m_tag = v; }
    // The attached data object of a host cell (not saved in files).
    const std::shared_ptr<DataItem>& TagObject() const { return m_tagObject; }
    void SetTagObject(std::shared_ptr<DataItem> v) { m_tagObject = std::move(v); }

    // Drops the attached object; the texts stay.
    void Clear() { m_tagObject.reset(); }

private:
    std::string m_key;
    TextValue m_value;
    std::string m_tag;
    std::shared_ptr<DataItem> m_tagObject;
};

using PropertyPtr = std::shared_ptr<PropertyClass>;

} // namespace quillstone
