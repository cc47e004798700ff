#pragma once
#include <string>

namespace quillstone {

// Texts are UTF-8 inside the library. Wherever the system works on bytes (container names,
// layout files, checksums of paths, hash codes, the cipher) they go through these two
// functions: Windows-1252 when every character fits, else UTF-8; decoding takes valid UTF-8
// with at least one multi-byte sequence as UTF-8 and everything else as Windows-1252.
std::string toCodePageBytes(const std::string& text);
std::string fromCodePageBytes(const std::string& bytes);

// The bytes a text is stored as: the code page rule, except that a text whose Windows-1252 bytes
// would read back as something else (they happen to form UTF-8) is stored as UTF-8, which reads
// back exactly.
std::string textToFileBytes(const std::string& text);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool fitsCodePage(const std::string& text);

// Letter case folding for ASCII and Latin-1 letters, on UTF-8 text.
std::string foldCase(const std::string& text);
// Upper and lower case keep every byte position, so a tag found in the upper-cased text sits at
// the same place in the original.
std::string toUpperText(const std::string& text);
std::string toLowerText(const std::string& text);
bool equalsNoCase(const std::string& a, const std::string& b);

} // namespace quillstone
