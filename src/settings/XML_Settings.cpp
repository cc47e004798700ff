#include "settings/XML_Settings.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/TextFile.h"

namespace quillstone {

namespace {

const char* const kCrLf = "\r\n";

struct Child {
    std::string_view name; // upper case
    size_t innerBegin;
    size_t innerEnd;
};

// Walks the blocks of a text in order, one pass. A tag name is the text between "<" and the next
// ">" with no other "<" in between; a block is such an opening tag up to the first matching
// closing tag after it. Text outside blocks, unmatched tags and empty blocks are passed over.
// Closing tags are indexed once, so no input makes the walk re-scan the text per tag.
// keepEmpty also hands over blocks with nothing between their tags.
template <typename Emit, typename Tick> void walkBlocks(std::string_view upper, bool keepEmpty, Emit emit, Tick tick) {
    const size_t n = upper.size();
    std::unordered_map<std::string_view, std::vector<size_t>> closings;
    for (size_t i = upper.find("</"); i != std::string_view::npos; i = upper.find("</", i + 1)) {
        size_t j = i + 2;
        while (j < n && upper[j] != '>' && upper[j] != '<') ++j;
        if (j < n && upper[j] == '>') closings[upper.substr(i + 2, j - i - 2)].push_back(i);
    }

    size_t pos = 0;
    while (pos < n) {
        tick(pos);
        const size_t lt = upper.find('<', pos);
        if (lt == std::string_view::npos) break;
        size_t gt = lt + 1;
        while (gt < n && upper[gt] != '>' && upper[gt] != '<') ++gt;
        if (gt >= n) break;
        if (upper[gt] == '<') {
            pos = gt;
            continue;
        }
        const std::string_view name = upper.substr(lt + 1, gt - lt - 1);
        auto it = closings.find(name);
        if (it != closings.end()) {
            const auto& list = it->second;
            auto c = std::lower_bound(list.begin(), list.end(), gt + 1);
            if (c != list.end() && (keepEmpty || *c > gt + 1)) {
                emit(Child{name, gt + 1, *c});
                pos = *c + name.size() + 3;
                continue;
            }
        }
        pos = lt + 1;
    }
}

struct Block {
    bool found = false;
    size_t start = 0; // the opening tag
    size_t end = 0;   // just after the closing tag
    size_t innerBegin = 0;
    size_t innerEnd = 0;
};

Block findBlock(const std::string& upper, const std::string& name, size_t from = 0) {
    Block b;
    const std::string tag = toUpperText(name);
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    const size_t o = upper.find(open, from);
    if (o == std::string::npos) return b;
    const size_t c = upper.find(close, o + open.size());
    if (c == std::string::npos) return b;
    b.found = true;
    b.start = o;
    b.end = c + close.size();
    b.innerBegin = o + open.size();
    b.innerEnd = c;
    return b;
}

} // namespace

void XML_Settings::SetFileName(const std::string& path) {
    m_fileName = path;
    SetContents(readTextFile(path));
}

void XML_Settings::SetContents(const std::string& text) {
    m_contents = text;
    m_upper = toUpperText(text);
}

bool XML_Settings::Save() {
    SetContents(RemoveEmptyLines(m_contents));
    return saveTextFile(m_fileName, m_contents);
}

ValueCollectionPtr XML_Settings::ExtractBlock(const std::string& name) {
    const Block block = findBlock(m_upper, name);
    if (!block.found) return nullptr;
    const std::string_view inner(m_contents.data() + block.innerBegin, block.innerEnd - block.innerBegin);
    const std::string_view innerUpper(m_upper.data() + block.innerBegin, inner.size());
    m_maxElements = static_cast<int32_t>(std::min<size_t>(inner.size(), INT32_MAX));
    int32_t total = m_maxElements;
    if (m_events) m_events->StartProgress(total);

    auto result = std::make_shared<ValueCollection>();
    walkBlocks(
        innerUpper, false,
        [&](const Child& c) {
            auto item = result->Add(std::string(), std::string(inner.substr(c.innerBegin, c.innerEnd - c.innerBegin)));
            item->SetTag(std::string(c.name));
        },
        [&](size_t pos) {
            if (!m_events) return;
            int32_t p = static_cast<int32_t>(std::min<size_t>(pos + 1, INT32_MAX));
            m_events->Progress(p);
        });
    return result;
}

ValueCollectionPtr XML_Settings::SplitBlock(const std::string& text) {
    auto result = std::make_shared<ValueCollection>();
    const std::string upper = toUpperText(text);
    // Empty values are kept: the writer stores an empty property as "<X></X>", and it must load
    // back in its place in the bag.
    walkBlocks(
        upper, true,
        [&](const Child& c) {
            if (c.name.empty()) return; // an unnamed pair could never be looked up
            result->Add(std::string(c.name), text.substr(c.innerBegin, c.innerEnd - c.innerBegin));
        },
        [](size_t) {});
    return result;
}

std::string XML_Settings::RemoveEmptyLines(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t cut = text.find(kCrLf, start);
        if (cut == std::string::npos) cut = text.size();
        if (cut > start) {
            if (!out.empty()) out += kCrLf;
            out.append(text, start, cut - start);
        }
        start = cut + 2;
    }
    return out;
}

void XML_Settings::InsertGroup(const std::string& text, const std::string& name) {
    const Block block = findBlock(m_upper, name);
    if (block.found) SetContents(RemoveEmptyLines(m_contents.substr(0, block.start) + m_contents.substr(block.end)));
    const std::string tag = toUpperText(name);
    std::string group;
    if (toUpperText(text).find("<" + tag + ">") != std::string::npos)
        group = text + kCrLf;
    else
        group = "<" + tag + ">" + kCrLf + text + kCrLf + "</" + tag + ">";
    SetContents(m_contents + kCrLf + group);
}

void XML_Settings::UpdateRecent(const std::string& path) {
    if (!findBlock(m_upper, "RECENTFILES").found) InsertGroup(std::string(), "RECENTFILES");
    std::string list = "<FILE>" + path + "</FILE>";
    for (const std::string& entry : ExtractRecent())
        if (!entry.empty() && entry != path) list += std::string(kCrLf) + "<FILE>" + entry + "</FILE>";
    InsertGroup(RemoveEmptyLines(list), "RECENTFILES");
    Save();
}

std::vector<std::string> XML_Settings::ExtractRecent() {
    std::vector<std::string> out;
    if (auto block = ExtractBlock("RECENTFILES"))
        for (const auto& item : *block)
            if (item->Tag() == "FILE") out.push_back(item->Value());
    if (out.empty()) out.emplace_back();
    return out;
}

} // namespace quillstone
