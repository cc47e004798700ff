#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class QByteArray;

namespace quillstone::cli {

// One output of a run. It is written beside its target without a name (an unnamed file, where
// the file system has them) and gets the target's name only when the run has succeeded, so a
// failed run leaves no half file, an existing file stays whole until the new one is complete, and
// a run that is killed (kill -9, a crash) leaves nothing: an unnamed file goes with the process.
// Where the file system has no unnamed files, the output is written under an unpredictable name
// created exclusively, which the run's cleanup removes when a signal ends it.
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

    // Checks the target and creates the file to write; false with a one-line reason when that
    // cannot be done.
    bool open(std::string& error);
    // Writes bytes to the output; false with a one-line reason (a full disk, a file-size limit).
    bool write(const QByteArray& bytes, std::string& error);
    bool write(const char* data, size_t size, std::string& error);
    // A stream on the output for a writer that writes as it goes; the caller closes it.
    std::FILE* stream(std::string& error);

    // For a writer that makes its file itself under a path it is given (and puts it there by
    // renaming, as the library's PDF export does): a fresh, unpredictable name beside the target
    // where nothing stands. adopt() then takes the file written there in, so that it has no name
    // while the run goes on; a file not adopted is taken in when the outputs are committed.
    std::string path() const { return m_handOver; }
    bool adopt(std::string& error);

    const std::string& target() const { return m_target; }

    // Puts every output in place, or none of them: when one cannot be put in place, the outputs
    // already moved are taken back (an overwritten file gets its old content back) and the
    // reason is given.
    static bool commitAll(const std::vector<OutputFile*>& outputs, std::string& error);

    // Why writing beside target may have failed where the writer could not say: a full disk, or
    // the process's file-size limit; empty when neither applies.
    static std::string writeProblem(const std::string& target);

private:
    enum class Placed { No, Created, Exchanged, Replaced };
    bool place(std::string& error);
    void takeBack();
    // Gives the written content a temporary name beside the target, to be renamed from.
    bool name(std::string& error);
    std::string freshName() const;
    void forget(std::string& path); // removes a name of this output and stops watching it

    std::string m_target;
    std::string m_file;      // the regular file the output replaces: the target, or what its link names
    int m_fd = -1;           // the output's content
    bool m_unnamed = false;  // m_fd is an unnamed file
    std::string m_handOver;  // the name for a writer that makes its own file
    std::string m_temporary; // the content's temporary name while it is put in place
    Placed m_placed = Placed::No;
};

} // namespace quillstone::cli
