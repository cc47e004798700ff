#include "model/PropCollClass.h"

namespace quillstone {

void PropCollClass::AddProperty(const std::string& Key, const std::string& Value) { GetItems()->Add(Key, Value); }

PropertyClass* PropCollClass::Find(std::string_view Key) const { return m_items ? m_items->Find(Key) : nullptr; }

std::string PropCollClass::GetProperty(const std::string& Key) const {
    const PropertyClass* p = Find(Key);
    return p ? p->Value() : std::string();
}

void PropCollClass::SetProperty(const std::string& Key, const std::string& Value) {
    if (PropertyClass* p = Find(Key)) {
        p->SetValue(Value);
        return;
    }
    GetItems()->Add(Key, Value);
}

std::shared_ptr<ValueCollection> PropCollClass::GetItems() {
    if (!m_items) m_items = std::make_shared<ValueCollection>();
    return m_items;
}

void PropCollClass::Clear() {
    if (m_items) m_items->Clear();
    m_items.reset();
}

} // namespace quillstone
