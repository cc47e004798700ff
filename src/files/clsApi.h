#pragma once
#include <string>

namespace quillstone {

// Whole-file text writing and reading in the system code page.
class clsApi {
public:
    // Creates or truncates the file and writes the text followed by CR LF; true on success.
    bool apiSaveFile(const std::string& path, const std::string& content);
    // The whole file as text; empty when it cannot be read. The text is also kept in LastText().
    std::string ApiReadFile(const std::string& path);
    const std::string& LastText() const { return m_lastText; }

private:
    std::string m_lastText;
};

} // namespace quillstone
