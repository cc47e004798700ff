#pragma once
#include <string>

namespace quillstone {

class ElementCollection;

// The layout's "LOCALE" when it names a locale known here; "" when it names none or one that no
// locale answers to. The latter is said in a note (qnote_UnknownLocale): such a layout is formatted
// as one without a LOCALE, and whoever formats it should know why.
std::string knownLayoutLocale(const ElementCollection& elements);

} // namespace quillstone
