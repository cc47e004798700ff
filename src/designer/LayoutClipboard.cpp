/*
 * Carries elements between the clipboard and a layout. copyText writes the chosen elements, never
 * the page element, as layout text. parse reads that text's ELEMENTS blocks back into ElementState
 * records and gives up on the whole text at any malformed block. prepare readies those records for
 * a target collection: it renames clashing keys, points DATASOURCE at renamed keys and shifts the
 * positions by the offset. repeatedSingleKind tells the caller beforehand whether the paste would
 * give the layout a second data field or summary field.
 */
#include "designer/LayoutClipboard.h"

#include <unordered_map>
#include <unordered_set>

#include "files/FileLimits.h"
#include "files/PictureKey.h"
#include "files/ReportLayout.h"
#include "model/DocumentCommands.h"
#include "model/Vocabulary.h"
#include "platform/CodePage.h"
#include "platform/KeyedList.h"
#include "platform/Numbers.h"
#include "settings/XML_Settings.h"

namespace quillstone::clipboard {

std::string copyText(const ElementCollection& elements, const std::vector<std::string>& keys) {
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> wanted(keys.begin(), keys.end());
    ElementCollection picked; // the same element objects, only listed
    for (const auto& e : elements)
        if (!equalsNoCase(e->Key(), kMainLayout) && wanted.count(e->Key())) picked.AddElement(e);
    return picked.Count() ? buildLayoutText(picked) : std::string();
}

std::vector<ElementState> parse(const std::string& text) {
    std::vector<ElementState> out;
    // The clipboard is outside input like a layout file, with the same limit.
    if (static_cast<int64_t>(text.size()) > kMaxLayoutTextBytes) return out;
    XML_Settings reader;
    reader.SetContents(text);
    const auto blocks = reader.ExtractBlock("ELEMENTS");
    if (!blocks) return out;
    for (const auto& block : *blocks) {
        ElementState state;
        const auto items = reader.SplitBlock(block->Value());
        for (const auto& item : *items) {
            // NAME must come first in a block; a later NAME is kept as an ordinary property.
            if (item->Key() == "NAME" && state.Key.empty()) {
                state.Key = item->Value();
                // An empty name, or a value before any name, empties the whole result, not only
                // that block.
                if (state.Key.empty()) return {};
            } else if (state.Key.empty()) {
                return {}; // a value before any name belongs to no element
            }
            state.Properties.emplace_back(item->Key(), item->Value());
        }
        if (state.Key.empty()) return {};
        // The page element is dropped even when the text holds one.
        if (!equalsNoCase(state.Key, kMainLayout)) out.push_back(std::move(state));
    }
    return out;
}

namespace {
std::string baseOf(const std::string& key) {
    size_t end = key.size();
    while (end > 0 && key[end - 1] >= '0' && key[end - 1] <= '9') --end;
    return end == 0 ? key : key.substr(0, end);
}

void shift(ElementState& s, const char* name, int32_t offset) {
    double v;
    int32_t n;
    const std::string text = s.value(name);
    // A value that is empty, not a number, or out of int32 range after the offset is left as it
    // is.
    if (!text.empty() && parseNumber(text, v) && roundToInt32(v + offset, n)) s.setValue(name, std::to_string(n));
}
bool isKind(const std::string& type, qsComponent kind) {
    double v;
    return !type.empty() && parseNumber(type, v) && v == static_cast<double>(kind);
}
} // namespace

int32_t repeatedSingleKind(const ElementCollection* target, const std::vector<ElementState>& pasted) {
    for (const qsComponent kind : {qsl_DataField, qsl_SummaryField}) {
        // An existing one in the target counts as one; data fields are checked before summary
        // fields, and 0 means neither kind would appear twice.
        int count = (target && !firstElementOfType(*target, kind).empty()) ? 1 : 0;
        for (const auto& s : pasted)
            if (isKind(s.value("TYPE"), kind)) ++count;
        if (count > 1) return kind;
    }
    return 0;
}

bool repeatsSingleKind(const ElementCollection* target, const std::vector<ElementState>& pasted) {
    return repeatedSingleKind(target, pasted) != 0;
}

std::vector<ElementState> prepare(const ElementCollection* target, std::vector<ElementState> pasted, int32_t offset) {
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> taken;
    if (target)
        for (const auto& e : *target) taken.insert(e->Key());
    // The page element's key is reserved, so no pasted element can take it.
    taken.insert(kMainLayout);
    std::unordered_map<std::string, std::string, NoCaseHash, NoCaseEqual> renamed;
    // Per base, the number to try next: names are only ever taken, so the search for a base goes
    // on where it stopped, and pasting many elements of one name stays linear.
    std::unordered_map<std::string, int64_t, NoCaseHash, NoCaseEqual> nextNumber;
    const int32_t count = target ? target->Count() : 0;
    for (auto& s : pasted) {
        std::string key = s.Key;
        if (taken.count(key)) {
            if (isPictureKey(key)) {
                do key = newPictureKey();
                while (taken.count(key));
            } else {
                const std::string base = baseOf(key);
                // Numbering for a base starts at the target's element count: with 7 elements, a
                // clashing "Text3" tries "Text7", then "Text8", and a later "Text" paste goes on
                // from there.
                int64_t& n = nextNumber.try_emplace(base, count).first->second;
                for (;; ++n) {
                    key = base + std::to_string(n);
                    if (!taken.count(key)) break;
                }
                ++n;
            }
        }
        taken.insert(key);
        // Every pasted key, renamed or not, is mapped, so DATASOURCE links among pasted elements
        // can follow.
        renamed.emplace(s.Key, key);
        s.Key = key;
        s.setValue("NAME", key);
    }
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> pastedFields;
    for (const auto& s : pasted)
        if (isKind(s.value("TYPE"), qsl_DataField)) pastedFields.insert(s.Key);
    for (auto& s : pasted) {
        if (auto it = renamed.find(s.value("DATASOURCE")); it != renamed.end()) s.setValue("DATASOURCE", it->second);
        // A column of a pasted data field counts its top and bottom from the field's, which moves.
        const bool inPastedField =
            pastedFields.count(s.value("DATASOURCE")) && !isKind(s.value("TYPE"), qsl_SummaryField) &&
            !isKind(s.value("TYPE"), qsl_GroupHeader) && !isKind(s.value("TYPE"), qsl_GroupFooter);
        // A column of a pasted field shifts only horizontally; every other element shifts all four
        // coordinates.
        for (const char* name : {"X1", "X2", "Y1", "Y2"})
            if (!inPastedField || name[0] == 'X') shift(s, name, offset);
    }
    return pasted;
}

} // namespace quillstone::clipboard
