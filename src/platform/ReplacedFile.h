#pragma once
#include <string>

namespace quillstone {

// A file written under a temporary name in its target's folder and put in the target's place
// only when complete, so that a failed or stopped write leaves the target as it was. For writers
// that open a path themselves.
class ReplacedFile {
public:
    explicit ReplacedFile(const std::string& target);
    ~ReplacedFile(); // removes the temporary file unless it was put in place
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // False when no temporary file could be made (Error says why).
    bool IsOpen() const { return !m_temporary.empty(); }
    // Where the writer writes.
    const std::string& Path() const { return m_temporary; }
    // Gives the file the target's name (and an existing target's permissions).
    bool Commit();
    const std::string& Error() const { return m_error; }

private:
    std::string m_target;
    std::string m_temporary;
    std::string m_error;
};

} // namespace quillstone
