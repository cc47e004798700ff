#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillstone {

// The file name of a path: the text after its last "/" or "\".
std::string fileNameOfPath(const std::string& path);

// A simple multi-file container: an identifier and a check text, then one record per packed
// file (file name, size, logical name, type) followed by the file's bytes. Integers are
// little-endian, texts are 16-bit-counted code page bytes.
//
// Containers come from outside: entry names are reduced to plain file names before they are
// joined to the destination folder, sizes are checked against what is left of the file, and
// nothing is ever written outside the destination folder.
class noxPacker {
public:
    // Queues a file; nothing is read yet.
    void AddFile(const std::string& sourcePath, const std::string& name, int32_t type);
    // Writes the container (replacing any older file whole); the written length, or -1.
    int32_t CreateFile(const std::string& containerPath, const std::string& check, bool& success);
    // Unpacks into folder; count = files written, -1 on failure.
    void ExtractFiles(const std::string& containerPath, const std::string& folder, bool write, const std::string& check,
                      bool ask, int32_t& count);
    // The file name of the first entry with this name and type; empty when none.
    std::string ExtractFileName(const std::string& name, int32_t type) const;

    // True when the file is a regular file that starts with a container header carrying this
    // packer's identifier.
    bool IsContainerFile(const std::string& containerPath) const;

    const std::string& Identifier() const { return m_identifier; }
    void SetIdentifier(const std::string& v) { m_identifier = v; }
    // Full paths of the files written by ExtractFiles; null while none was written.
    std::shared_ptr<std::vector<std::string>> FilesExtracted() const;
    void Clear();

    // Header last written or read.
    const std::string& HeaderIdentifier() const { return m_headerIdentifier; }
    const std::string& HeaderCheck() const { return m_headerCheck; }

private:
    struct Entry {
        std::string path; // source path when adding, file name when unpacking
        std::string name;
        int32_t type = 0;
    };
    int32_t extract(const std::string& containerPath, const std::string& folder, bool write, const std::string& check,
                    bool ask);

    std::string m_identifier;
    std::vector<Entry> m_added;
    std::vector<std::string> m_extracted;
    std::string m_headerIdentifier;
    std::string m_headerCheck;
    int16_t m_retry = 0;
};

// The plain file name inside a container entry name: the text after the last "/" or "\";
// empty when nothing usable is left ("", ".", "..", control characters).
std::string plainEntryFileName(const std::string& name);

} // namespace quillstone
