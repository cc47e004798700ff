/*
 * Keeps a single ValueFormatter and rebuilds it only on the first call or when the layout's locale
 * changes. An unknown locale falls back to a default-constructed formatter.
 */
#include "Formatting.h"

namespace quillstone::studio {

std::string CaptionFormatter::format(const ElementCollection* layout, const std::string& value, int formatType,
                                     const std::string& custom) {
    // A null layout counts as naming no locale.
    const std::string locale = layout ? ValueFormatter::LayoutLocale(*layout) : std::string();
    if (!m_made || locale != m_locale) {
        const ValueFormatter named(locale);
        m_formatter = named.IsKnownLocale() ? named : ValueFormatter();
        m_locale = locale;
        m_made = true;
    }
    return m_formatter.Format(value, formatType, custom);
}

} // namespace quillstone::studio
