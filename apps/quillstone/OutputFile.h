#pragma once
#include <memory>
#include <string>

class QTemporaryFile;

namespace quillstone::cli {

// One output of a run. It is written under a temporary name in the target's own folder and
// renamed over the target only when the run has succeeded, so a failed run leaves no half file
// and an existing file stays whole until the new one is complete. The temporary file is created
// exclusively under an unpredictable name, so nothing planted in the folder is written through;
// it is removed when the output is dropped without being committed.
class OutputFile {
public:
    explicit OutputFile(std::string target);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary file; false with a one-line reason when that cannot be done.
    bool open(std::string& error);
    // The temporary file to write to.
    std::string path() const;
    const std::string& target() const { return m_target; }
    // Renames the temporary file over the target; false with a reason when that fails.
    bool commit(std::string& error);

private:
    std::string m_target;
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_committed = false;
};

} // namespace quillstone::cli
