#include "LibraryMessages.h"

#include <algorithm>
#include <cctype>

namespace quillstone::cli {

namespace {

bool isNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Messages that already speak for themselves and tell what a run left out.
bool isNote(const std::string& text) {
    return text.rfind("picture ", 0) == 0 || text.rfind("rows per page of ", 0) == 0 ||
           text.rfind("barcode ", 0) == 0 || text.rfind("group band ", 0) == 0 ||
           text.find(" cut at its bottom edge") != std::string::npos;
}

} // namespace

MessageHandler LibraryMessages::handler() {
    return MessageHandler{[this](const std::string& t) { m_texts.push_back(t); },
                          [](const std::string&, const std::string&) { return true; }};
}

std::string LibraryMessages::reasonSince(size_t mark) const {
    for (size_t i = mark; i < m_texts.size(); ++i) {
        const std::string& t = m_texts[i];
        if (t == "feil i RefreshPreviewControl") return "the page is too large to draw at this zoom";
        // A data row that could not be added: its number, then "err".
        if (isNumber(t) && i + 1 < m_texts.size() && m_texts[i + 1] == "err")
            return "row " + t + " of the data could not be added";
        if (t == "err") return "the layout text could not be read";
    }
    return std::string();
}

std::vector<std::string> LibraryMessages::notes() const {
    std::vector<std::string> out;
    for (const auto& t : m_texts)
        if (isNote(t) && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    return out;
}

} // namespace quillstone::cli
