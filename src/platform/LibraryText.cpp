/*
 * Looks the source text up through Qt's translator once, at construction. arg() collects values in
 * call order, and str() fills the %N places only when called.
 */
#include "platform/LibraryText.h"

#include <QCoreApplication>

namespace quillstone {

LibraryText::LibraryText(const char* context, const char* source)
    : m_text(QCoreApplication::translate(context, source).toStdString()) {}

LibraryText& LibraryText::arg(const std::string& value) {
    m_args.push_back(value);
    return *this;
}

std::string LibraryText::str() const {
    std::string out;
    out.reserve(m_text.size());
    for (size_t i = 0; i < m_text.size(); ++i) {
        const char c = m_text[i];
        const char next = i + 1 < m_text.size() ? m_text[i + 1] : '\0';
        // Only one digit is read after "%". With args {"a"}, "%1%2" gives "a%2", since n = 1 is
        // not below the size, and "%10" gives "a0".
        const size_t n = next >= '1' && next <= '9' ? static_cast<size_t>(next - '1') : m_args.size();
        if (c == '%' && n < m_args.size()) {
            out += m_args[n];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace quillstone
