#pragma once
#include <cstddef>
#include <string>

#include <quillstone/platform/Export.h>

namespace quillstone {

// A text from a file or a database as a message may show it: on one line, harmless to a terminal
// and short. Control characters (line breaks, escape sequences, the C1 controls) become escapes
// such as \n or \x1b, bytes that are not UTF-8 become \xNN, and a text longer than maxCharacters
// is cut there and ends in "…". A message quotes what it echoes this way, never the bytes as
// they stand.
QS_EXPORT std::string shownText(const std::string& text, size_t maxCharacters = 80);

} // namespace quillstone
