#pragma once
#include <string>

#include "quillstone.h"

namespace quillstone::studio {

// The studio's answer to the control's FormatNumber event: the library's formatter in the
// layout's LOCALE, or in the system's locale when the layout names none (or one no locale
// answers to). The formatter is kept while the locale stays the same.
class CaptionFormatter {
public:
    std::string format(const ElementCollection* layout, const std::string& value, int formatType,
                       const std::string& custom);

private:
    bool m_made = false;
    std::string m_locale;
    ValueFormatter m_formatter;
};

} // namespace quillstone::studio
