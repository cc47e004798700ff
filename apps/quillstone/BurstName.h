#pragma once
#include <string>

namespace quillstone::cli {

// A document of a batch is named by its value of the splitting column, which comes from the data
// and may be anything. burstName makes it a safe file name: no folder separators, no "..", no
// control characters, no leading dot, at most kMaxBurstName bytes of valid UTF-8, never empty.
//
// Two values must never get one name, on a disk that tells letter case apart or one that does
// not, and a name must not depend on which other values a run or a shard holds. So a value is
// used as it is only when it is already safe and has no lower-case or non-ASCII letters; any other
// value gets "~" and eight letters a-p taken from its SHA-256. Names with that mark always hold a
// lower-case letter and names without it never do, so the two kinds cannot meet.
//   "INV-0042" -> "INV-0042"     "../x" -> "_._x~ngljgkjh"     "acme" -> "acme~icclddkn"
constexpr size_t kMaxBurstName = 120;
std::string burstName(const std::string& value);

// The marker an output name carries where the document's name goes.
constexpr const char* kKeyField = "{KEY}";
bool hasKeyField(const std::string& pattern);
// The pattern with every {KEY} replaced by the name.
std::string burstTarget(const std::string& pattern, const std::string& name);

} // namespace quillstone::cli
