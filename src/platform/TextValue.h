#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace quillstone {

/// A text that is held once however many places hold it. A long text (a large data value) is
/// shared, unchanged, between the cell, its display item and the element copies that show it,
/// instead of being copied into each; a short one is kept in place as an ordinary string, whose
/// storage is used again when it is set anew.
///
/// \code
/// TextValue value(std::string(1 << 20, 'x')); // one megabyte, held once
/// TextValue copy = value;                     // shares it
/// copy.Set("short");                          // copy changes; value does not
/// \endcode
class TextValue {
public:
    // From this length on, a text is shared rather than copied.
    static constexpr size_t kSharedFrom = 4096;

    TextValue() = default;
    explicit TextValue(std::string text) { Set(std::move(text)); }

    const std::string& Get() const { return m_shared ? *m_shared : m_text; }
    bool IsShared() const { return m_shared != nullptr; }

    void Set(const std::string& text) {
        if (text.size() >= kSharedFrom) {
            m_shared = std::make_shared<const std::string>(text);
            m_text.clear();
        } else {
            m_shared.reset();
            m_text = text; // the old storage is used again
        }
    }
    void Set(std::string&& text) {
        if (text.size() >= kSharedFrom) {
            m_shared = std::make_shared<const std::string>(std::move(text));
            m_text.clear();
        } else {
            m_shared.reset();
            m_text = std::move(text);
        }
    }

private:
    std::string m_text;                          // a short text
    std::shared_ptr<const std::string> m_shared; // a long one, never changed once made
};

} // namespace quillstone
