#pragma once
#include <string>

#include "platform/Picture.h"

namespace quillstone {

// A new picture key: "GUID{" + month day year hour minute second (local time, no padding) +
// a per-process counter starting at 0 + "}". Saving and the designer make keys this way.
std::string newPictureKey();

// The key of a picture loaded by path: "GUID{" + the signed CRC-32 of the path text + "}".
std::string pathPictureKey(const std::string& path);

// True when the text begins with "GUID{", letter case ignored.
bool isPictureKey(const std::string& text);

// Decodes a picture file (BMP, GIF, JPEG, PNG). Only regular, non-empty files are opened, so a
// layout naming a device or a pipe cannot block the load. Null when it cannot be decoded.
PicturePtr loadPictureFile(const std::string& path);

} // namespace quillstone
