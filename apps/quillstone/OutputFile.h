#pragma once
#include <memory>
#include <string>
#include <vector>

class QTemporaryFile;

namespace quillstone::cli {

// One output of a run. It is written under a temporary name in the target's own folder and
// renamed over the target only when the run has succeeded, so a failed run leaves no half file
// and an existing file stays whole until the new one is complete. The temporary file is created
// exclusively under an unpredictable name, so nothing planted in the folder is written through;
// it is removed when the output is dropped without being committed, and by the run's cleanup
// when a signal ends the run.
//
// An existing target must be a regular file: a device, a pipe, a socket or a folder there is
// refused rather than replaced. A symbolic link to a regular file stands for the file it points
// to, which is replaced as a whole; a link that points to nothing is refused.
class OutputFile {
public:
    explicit OutputFile(std::string target);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Checks the target and creates the temporary file; false with a one-line reason when that
    // cannot be done.
    bool open(std::string& error);
    // The temporary file to write to.
    std::string path() const;
    const std::string& target() const { return m_target; }

    // Puts every output in place, or none of them: when one cannot be put in place, the outputs
    // already moved are taken back (an overwritten file gets its old content back) and the
    // reason is given.
    static bool commitAll(const std::vector<OutputFile*>& outputs, std::string& error);

private:
    enum class Placed { No, Created, Exchanged, Replaced };
    bool place(std::string& error);
    void takeBack();

    std::string m_target;
    std::string m_file; // the regular file the output replaces: the target, or what its link names
    std::unique_ptr<QTemporaryFile> m_temporary;
    Placed m_placed = Placed::No;
};

} // namespace quillstone::cli
