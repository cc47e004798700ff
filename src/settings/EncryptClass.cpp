/*
 * Enciphers and deciphers byte strings nibble by nibble with a stepping cipher and wraps the
 * result in Base64 lines. The key fills two tables of 32 nibbles: K2 picks one of sixteen fixed
 * permutations for each position, and K1 gives an offset that is added before that permutation.
 * The high nibble runs through positions 1–16 and the low one through 17–32. After each byte,
 * advance steps K1, carrying from one position to the next at the notches and adding extra steps
 * taken from that byte's trace. EncodeString and DecodeString chain the cipher with Base64 and
 * mark byte strings that are not text.
 */
#include "settings/EncryptClass.h"

#include <utility>

#include "platform/CodePage.h"

namespace quillstone {

namespace {

// Sixteen fixed permutations of 0..15. Fixed forever: saved files depend on them.
constexpr uint8_t kSBox[16][16] = {
    {11, 2, 6, 0, 5, 9, 15, 10, 7, 8, 12, 3, 14, 13, 4, 1}, {3, 2, 7, 15, 14, 13, 1, 5, 11, 0, 4, 9, 10, 12, 8, 6},
    {2, 10, 5, 12, 7, 0, 8, 9, 11, 15, 3, 6, 14, 1, 4, 13}, {9, 3, 11, 5, 7, 6, 13, 14, 10, 8, 2, 1, 15, 4, 0, 12},
    {7, 11, 14, 2, 3, 8, 10, 1, 6, 12, 4, 13, 0, 9, 5, 15}, {4, 13, 2, 12, 11, 3, 7, 1, 15, 8, 14, 5, 10, 6, 9, 0},
    {5, 9, 12, 3, 0, 13, 1, 6, 15, 2, 8, 11, 10, 14, 7, 4}, {8, 1, 13, 0, 10, 6, 4, 15, 5, 9, 12, 14, 11, 2, 7, 3},
    {14, 11, 1, 4, 8, 12, 2, 7, 10, 13, 9, 6, 15, 5, 3, 0}, {3, 0, 12, 1, 14, 6, 2, 5, 10, 15, 9, 13, 7, 4, 8, 11},
    {10, 5, 0, 9, 13, 3, 15, 1, 12, 2, 11, 8, 4, 7, 14, 6}, {14, 0, 9, 1, 6, 5, 10, 3, 15, 8, 2, 12, 4, 13, 7, 11},
    {1, 15, 5, 6, 9, 14, 4, 7, 8, 13, 2, 3, 12, 10, 0, 11}, {7, 14, 13, 3, 10, 11, 4, 15, 9, 0, 6, 1, 2, 5, 12, 8},
    {3, 13, 12, 0, 4, 7, 6, 11, 15, 9, 10, 2, 14, 8, 5, 1}, {7, 3, 11, 5, 1, 2, 0, 9, 14, 8, 4, 10, 6, 13, 15, 12},
};

// The notch of each S-box: when a position's K1 reaches it, the next position steps too.
constexpr uint8_t kNotch[16] = {14, 1, 15, 11, 7, 9, 6, 9, 12, 14, 12, 10, 11, 6, 6, 2};

// Extra steps: position `step` advances when trace entry `trace` came out as 0.
struct ExtraStep {
    int trace;
    int step;
};
// Both fields index 1..32, the same numbering the trace and the K1 table use.
constexpr ExtraStep kExtraSteps[] = {{1, 26}, {17, 14}, {3, 21}, {18, 6}, {9, 30}, {25, 11}};

struct Inverse {
    uint8_t t[16][16];
};
// Built on the first call and kept afterwards: t[s][y] is the x with kSBox[s][x] == y, which
// exists because each row is a permutation.
const Inverse& inverseBoxes() {
    static const Inverse inv = [] {
        Inverse r{};
        for (int s = 0; s < 16; ++s)
            for (int x = 0; x < 16; ++x) r.t[s][kSBox[s][x]] = static_cast<uint8_t>(x);
        return r;
    }();
    return inv;
}

// Leads the encoded form of a byte string that is not text.
constexpr char kRawBytesMark = '!';

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

// With schedule set, the whole key mixes a 256-entry table; without it, the first 32 key bytes are
// used as they stand, padded with zeros.
void EncryptClass::setKey(const std::string& keyBytes, bool schedule) {
    auto keyByte = [&](size_t i) -> uint8_t { return i < keyBytes.size() ? static_cast<uint8_t>(keyBytes[i]) : 0; };
    uint8_t material[32];
    if (schedule) {
        // Mixing pass over 256 entries, keyed by the whole key; entries 1..32 give the nibbles.
        uint8_t s[256];
        for (int i = 0; i < 256; ++i) s[i] = static_cast<uint8_t>(i);
        uint8_t j = 0;
        for (size_t i = 0; i < 256; ++i) {
            // Key bytes repeat in a cycle across the 256 entries; j wraps modulo 256 through its
            // uint8_t type.
            const uint8_t k = keyBytes.empty() ? 0 : static_cast<uint8_t>(keyBytes[i % keyBytes.size()]);
            j = static_cast<uint8_t>(j + s[i] + k);
            std::swap(s[i], s[j]);
        }
        for (int i = 0; i < 32; ++i) material[i] = s[i];
    } else {
        for (size_t i = 0; i < 32; ++i) material[i] = keyByte(i);
    }
    // Bytes 1..16 give K2, bytes 17..32 give K1: low nibbles at positions 1..16, high at 17..32.
    for (int i = 1; i <= 16; ++i) {
        m_k2[i] = material[i - 1] & 0x0F;
        m_k2[16 + i] = material[i - 1] >> 4;
        m_k1[i] = material[15 + i] & 0x0F;
        m_k1[16 + i] = material[15 + i] >> 4;
    }
}

// Offsets wrap from 15 back to 0.
void EncryptClass::stepPosition(int position) { m_k1[position] = static_cast<uint8_t>((m_k1[position] + 1) & 0x0F); }

// Each half steps its first position; while the position just stepped equals the notch of its
// S-box, the next one steps too, at most up to the end of that half.
void EncryptClass::advance(const Nibbles& trace) {
    for (int first : {1, 17}) {
        stepPosition(first);
        for (int i = first; i < first + 15; ++i) {
            if (m_k1[i] != kNotch[m_k2[i]]) break;
            stepPosition(i + 1);
        }
    }
    for (const ExtraStep& e : kExtraSteps)
        if (trace[e.trace] == 0) stepPosition(e.step);
}

void EncryptClass::progress(size_t done, size_t total) {
    if (!m_events) return;
    // A total of 0 reports 0 %; each run ends with progress(0, 0) to reset the status.
    int32_t percent = total ? static_cast<int32_t>(done * 100 / total) : 0;
    m_events->UpdateStatus(percent);
}

std::string EncryptClass::PROBAencodeString(const std::string& bytes, const std::string& key, bool schedule) {
    setKey(toCodePageBytes(key), schedule);
    std::string out(bytes.size(), '\0');
    Nibbles trace{};
    for (size_t n = 0; n < bytes.size(); ++n) {
        const uint8_t b = static_cast<uint8_t>(bytes[n]);
        uint8_t h = b >> 4, l = b & 0x0F;
        // Each position adds its offset modulo 16, then substitutes through the box chosen by K2;
        // its output is recorded in the trace and feeds the next position.
        for (int i = 1; i <= 16; ++i) trace[i] = h = kSBox[m_k2[i]][(h + m_k1[i]) & 0x0F];
        for (int i = 17; i <= 32; ++i) trace[i] = l = kSBox[m_k2[i]][(l + m_k1[i]) & 0x0F];
        out[n] = static_cast<char>((h << 4) | l);
        advance(trace);
        if ((n + 1) % 100 == 0) progress(n + 1, bytes.size());
    }
    progress(0, 0);
    return out;
}

// Decoding needs the same key and schedule flag. It runs the positions in reverse, inverting the
// substitution and then subtracting the offset.
std::string EncryptClass::PROBAdecodeString(const std::string& bytes, const std::string& key, bool schedule) {
    setKey(toCodePageBytes(key), schedule);
    const Inverse& inv = inverseBoxes();
    std::string out(bytes.size(), '\0');
    Nibbles trace{};
    for (size_t n = 0; n < bytes.size(); ++n) {
        const uint8_t c = static_cast<uint8_t>(bytes[n]);
        uint8_t h = c >> 4, l = c & 0x0F;
        for (int i = 16; i >= 1; --i) {
            // Storing the nibble before it is inverted gives exactly what the encoder recorded as
            // this position's output, so advance steps both sides alike.
            trace[i] = h;
            h = static_cast<uint8_t>((inv.t[m_k2[i]][h] - m_k1[i]) & 0x0F);
        }
        for (int i = 32; i >= 17; --i) {
            trace[i] = l;
            l = static_cast<uint8_t>((inv.t[m_k2[i]][l] - m_k1[i]) & 0x0F);
        }
        out[n] = static_cast<char>((h << 4) | l);
        advance(trace);
        if ((n + 1) % 100 == 0) progress(n + 1, bytes.size());
    }
    progress(0, 0);
    return out;
}

std::string EncryptClass::EncodeStr64(const std::string& bytes, int32_t lineLength) {
    // For example, 68 gives a CRLF after every 17 groups of four characters, including one after a
    // final group that fills a line.
    if (lineLength < 10) lineLength = 10;
    std::string out;
    out.reserve(bytes.size() / 3 * 4 + bytes.size() / static_cast<size_t>(lineLength) * 2 + 8);
    int32_t line = 0;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        const uint32_t b0 = static_cast<uint8_t>(bytes[i]);
        const uint32_t b1 = left > 1 ? static_cast<uint8_t>(bytes[i + 1]) : 0;
        const uint32_t b2 = left > 2 ? static_cast<uint8_t>(bytes[i + 2]) : 0;
        const uint32_t v = (b0 << 16) | (b1 << 8) | b2;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        // One byte left gives two '=' and two bytes left give one.
        out += left > 1 ? kAlphabet[(v >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[v & 63] : '=';
        line += 4;
        if (line >= lineLength) {
            out += "\r\n";
            line = 0;
        }
    }
    return out;
}

std::string EncryptClass::DecodeStr64(const std::string& text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    // Characters outside the alphabet, such as CRLF or the raw-bytes mark, are skipped, and the
    // first '=' ends the input. For example, "QQ" gives 16 then 1040, and 1040 >> 4 = 65.
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z')
            v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            v = ch - '0' + 52;
        else if (ch == '+')
            v = 62;
        else if (ch == '/')
            v = 63;
        else if (ch == '=')
            break;
        else
            continue;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The bits above the newest eight are masked off, so acc may shift past 32 bits
            // without harm.
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return out;
}

std::string EncryptClass::EncodeString(const std::string& text, const std::string& key) {
    const std::string bytes = textToFileBytes(text);
    // Text that round-trips through the code page is enciphered as code-page bytes, in
    // 68-character lines.
    if (fromCodePageBytes(bytes) == text) return EncodeStr64(PROBAencodeString(bytes, key, true), 68);
    // Bytes that are not text (not UTF-8) would come back as other bytes through the code page:
    // they are enciphered as they stand, behind a mark outside the Base64 alphabet that says so.
    // Base64 decoding passes over the mark.
    return kRawBytesMark + EncodeStr64(PROBAencodeString(text, key, true), 68);
}

std::string EncryptClass::DecodeString(const std::string& text, const std::string& key) {
    // Base64 decoding skips the mark, so both forms decode the same way; the mark then decides
    // whether the bytes are returned as they stand or converted from the code page.
    const std::string bytes = PROBAdecodeString(DecodeStr64(text), key, true);
    if (!text.empty() && text.front() == kRawBytesMark) return bytes;
    return fromCodePageBytes(bytes);
}

} // namespace quillstone
