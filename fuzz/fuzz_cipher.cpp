// Decodes arbitrary text as an enciphered layout, and checks that the cipher round-trips.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/EncryptClass.h"

using namespace quillstone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks a key length of 0 to 39, and its top bit picks the schedule flag; the
    // key bytes follow it. Example: data[0] = 0x85 (133) gives a 133 % 40 = 13-byte key and
    // schedule true.
    const size_t keyLength = data[0] % 40;
    if (size - 1 < keyLength) return 0;
    const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
    const std::string rest(reinterpret_cast<const char*>(data + 1 + keyLength), size - 1 - keyLength);
    EncryptClass cipher;
    const std::string decoded = cipher.DecodeString(rest, key);
    (void)decoded;
    const std::string bytes64 = EncryptClass::DecodeStr64(rest);
    // Decoding base64 text never yields more bytes than the text has.
    if (bytes64.size() > rest.size()) abort();

    const bool schedule = data[0] & 0x80;
    const std::string enc = cipher.PROBAencodeString(rest, key, schedule);
    // PROBA encoding must keep the length and decode back to the input.
    if (enc.size() != rest.size() || cipher.PROBAdecodeString(enc, key, schedule) != rest) abort();
    // The second argument runs from -20 to 235 as data[0] varies.
    if (EncryptClass::DecodeStr64(EncryptClass::EncodeStr64(rest, static_cast<int32_t>(data[0]) - 20)) != rest) abort();
    return 0;
}
