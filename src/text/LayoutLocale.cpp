/*
 * Passes the layout's LOCALE through only when ValueFormatter knows it; an unknown one raises a
 * note and is dropped.
 */
#include "text/LayoutLocale.h"

#include "platform/LibraryText.h"
#include "platform/MessageHook.h"
#include "text/ValueFormatter.h"

namespace quillstone {

std::string knownLayoutLocale(const ElementCollection& elements) {
    const std::string locale = ValueFormatter::LayoutLocale(elements);
    // An empty LOCALE means a layout without one and raises no note.
    if (locale.empty() || ValueFormatter(locale).IsKnownLocale()) return locale;
    showNote({qnote_UnknownLocale, locale,
              libraryText("ValueFormatter", "the layout's LOCALE %1 is no locale known here: its numbers and dates "
                                            "are formatted as in a layout without one")
                  .arg(locale)});
    return std::string();
}

} // namespace quillstone
