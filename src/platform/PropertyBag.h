#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <quillstone/platform/Export.h>

namespace quillstone {

/// Host persistence of the control's design-time properties. Values are kept as text; a value
/// equal to the default passed on writing is not written, and reading a missing key gives the
/// default passed on reading.
///
/// \code
/// // A bag over the host's own settings store.
/// class SettingsBag : public PropertyBag {
/// public:
///     bool Contains(const std::string& key) const override { return s.contains(QString::fromStdString(key)); }
///     std::string Get(const std::string& key) const override { return
///     s.value(QString::fromStdString(key)).toString().toStdString(); } void Set(const std::string& key, const
///     std::string& value) override { s.setValue(QString::fromStdString(key), QString::fromStdString(value)); } void
///     Erase(const std::string& key) override { s.remove(QString::fromStdString(key)); } QSettings s;
/// };
/// \endcode
class QS_EXPORT PropertyBag {
public:
    virtual ~PropertyBag() = default;

    virtual bool Contains(const std::string& key) const = 0;
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Erase(const std::string& key) = 0;

    std::string ReadProperty(const std::string& key, const std::string& defaultValue) const;
    int32_t ReadProperty(const std::string& key, int32_t defaultValue) const;
    bool ReadProperty(const std::string& key, bool defaultValue) const;

    void WriteProperty(const std::string& key, const std::string& value, const std::string& defaultValue);
    void WriteProperty(const std::string& key, int32_t value, int32_t defaultValue);
    void WriteProperty(const std::string& key, bool value, bool defaultValue);

    // Avoid string literals binding to bool.
    std::string ReadProperty(const std::string& key, const char* defaultValue) const {
        return ReadProperty(key, std::string(defaultValue));
    }
    void WriteProperty(const std::string& key, const char* value, const char* defaultValue) {
        WriteProperty(key, std::string(value), std::string(defaultValue));
    }
};

/// The property bag that ships with the library: an ordered record of the keys written.
///
/// \code
/// MapPropertyBag bag;
/// designer.WriteProperties(bag);        // what differs from the defaults
/// other.ReadProperties(bag);            // a second control with the same settings
/// \endcode
class QS_EXPORT MapPropertyBag : public PropertyBag {
public:
    bool Contains(const std::string& key) const override;
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    void Erase(const std::string& key) override;

    size_t Size() const { return m_values.size(); }
    // Keys in the order they were first written.
    const std::vector<std::string>& Keys() const { return m_order; }

private:
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_order;
};

} // namespace quillstone
