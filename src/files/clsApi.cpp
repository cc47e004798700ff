/*
 * Writes and reads whole text files through the platform helpers, and keeps the last text read.
 */
#include "files/clsApi.h"

#include "platform/TextFile.h"

namespace quillstone {

bool clsApi::apiSaveFile(const std::string& path, const std::string& content) { return saveTextFile(path, content); }

std::string clsApi::ApiReadFile(const std::string& path) {
    m_lastText = readTextFile(path);
    return m_lastText;
}

} // namespace quillstone
