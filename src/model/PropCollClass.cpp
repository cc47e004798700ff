/*
 * Keeps a bag's values in a ValueCollection created on first write and stamps the bag with a new
 * revision from one process-wide counter on each change readers must notice. Reads go through Find
 * and return empty or null before the list exists; writes reach the list through GetItems.
 */
#include "model/PropCollClass.h"

#include <atomic>

#include "platform/KeyedList.h"

namespace quillstone {

uint64_t PropCollClass::nextRevision() {
    // Atomic, so bags stamped on different threads still get distinct numbers; the first stamp is
    // 1.
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

void PropCollClass::changed() { m_revision = nextRevision(); }

bool isCellContentKey(std::string_view Key) {
    static const std::string_view kKeys[] = {"CAPTION", "VISIBLE", "USEBACKCOLOR", "BACKCOLOR", "IMAGEKEY"};
    // Matched as the bag matches its keys.
    for (const std::string_view k : kKeys)
        if (NoCaseEqual{}(Key, k)) return true;
    return false;
}

void PropCollClass::AddProperty(const std::string& Key, const std::string& Value) {
    GetItems()->Add(Key, Value);
    changed();
}

PropertyClass* PropCollClass::Find(std::string_view Key) const { return m_items ? m_items->Find(Key) : nullptr; }

std::shared_ptr<PropertyClass> PropCollClass::FindShared(std::string_view Key) const {
    return m_items ? m_items->Item(std::string(Key)) : nullptr;
}

std::string PropCollClass::GetProperty(const std::string& Key) const {
    const PropertyClass* p = Find(Key);
    return p ? p->Value() : std::string();
}

void PropCollClass::SetProperty(const std::string& Key, const std::string& Value) {
    if (PropertyClass* p = Find(Key)) {
        // An unchanged value keeps the revision, so settings read earlier stay valid.
        if (p->Value() == Value) return;
        p->SetValue(Value);
        // Cell-content keys change on every page without a new stamp, so keeping readers must
        // reread them.
        if (!isCellContentKey(Key)) changed();
        return;
    }
    // A new key is stamped twice, once by GetItems and once here.
    GetItems()->Add(Key, Value);
    changed();
}

std::shared_ptr<ValueCollection> PropCollClass::GetItems() {
    if (!m_items) m_items = std::make_shared<ValueCollection>();
    changed();
    return m_items;
}

void PropCollClass::Clear() {
    if (m_items) m_items->Clear();
    m_items.reset();
    changed();
}

} // namespace quillstone
