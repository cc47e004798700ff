#pragma once
#include <string>

namespace quillstone {

// Whole-file text in the code page of report files. Saving writes the text's bytes followed by
// CR LF beside the target and renames them over it, so a failed write leaves the old file whole;
// true on success. Reading gives the whole file as text, empty when it cannot be read.
bool saveTextFile(const std::string& path, const std::string& text);
std::string readTextFile(const std::string& path);

} // namespace quillstone
