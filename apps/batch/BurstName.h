#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace quillstone::cli {

// A fixed-size mark of a value (the first 16 bytes of its SHA-256): what a run keeps of each value
// it has seen, so that its memory does not grow with the size of the values.
using KeyDigest = std::array<uint8_t, 16>;
KeyDigest keyDigest(const std::string& value);
struct KeyDigestHash {
    size_t operator()(const KeyDigest& d) const {
        size_t h;
        std::memcpy(&h, d.data(), sizeof h);
        return h;
    }
};
using KeyDigestSet = std::unordered_set<KeyDigest, KeyDigestHash>;
// The digest of a text as a disk that ignores letter case and Unicode normalisation sees it: two
// file names or paths with the same folded digest may be one file there.
KeyDigest foldedDigest(const std::string& text);

// A document of a batch is named by its value of the splitting column, which comes from the data
// and may be anything. burstName makes it a safe file name: no folder separators, no "..", no
// control characters, no leading dot, at most kMaxBurstName bytes of valid UTF-8, never empty.
//
// A value is used as it stands when it is a safe name: letters of any case (with their accents),
// digits, "-" and "_", and a space or a "." inside it (not first, not last, no ".."), in Unicode's
// composed form (NFC). Every other character becomes "_", and a value that had to be changed gets
// "~" and eight letters a-p taken from the SHA-256 of the value itself; so does a safe value that
// meets another value of the run on a disk that ignores letter case or Unicode normalisation
// (`meets`, which BurstNames works out). Names with that mark always hold a "~" and names without
// it never do, so the two kinds cannot meet.
//   "INV-0042" -> "INV-0042"    "North" -> "North"    "acme" -> "acme"
//   "../x" -> "_._x~ngljgkjh"   "Bolt & Co" -> "Bolt _ Co~..."   "ACME" beside "acme" -> "ACME~..."
constexpr size_t kMaxBurstName = 120;
std::string burstName(const std::string& value, bool meets = false);

// The names of one run's documents. Every value of the run is added first (every shard reads all
// the rows, so every shard adds the same values and computes the same names); then name() gives
// each value its name. It keeps a fixed-size digest per value.
class BurstNames {
public:
    void add(const std::string& value);
    std::string name(const std::string& value) const;

private:
    // The folded form of a safe value (letter case and normalisation taken out), by digest: the
    // first value seen with it, and the folded forms that two different values share.
    std::unordered_map<KeyDigest, KeyDigest, KeyDigestHash> m_firstByFolded;
    KeyDigestSet m_met;
};

// The marker an output name carries where the document's name goes.
constexpr const char* kKeyField = "{KEY}";
bool hasKeyField(const std::string& pattern);
// The pattern with every {KEY} replaced by the name.
std::string burstTarget(const std::string& pattern, const std::string& name);

} // namespace quillstone::cli
