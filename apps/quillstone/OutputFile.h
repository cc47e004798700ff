#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

class QByteArray;

namespace quillstone::cli {

// One output of a run. It is written beside its target without a name (an unnamed file, where
// the file system has them) and gets the target's name only when the run has succeeded, so a
// failed run leaves no half file, an existing file stays whole until the new one is complete, and
// a run that is killed (kill -9, a crash) leaves nothing: an unnamed file goes with the process.
// Where the file system has no unnamed files, the output is written under an unpredictable name
// created exclusively, which the run's cleanup removes when a signal ends it. Every step after the
// target's folder is found goes through that folder's descriptor, so a folder swapped for another
// meanwhile changes nothing.
//
// An existing target must be a regular file: a device, a pipe, a socket or a folder there is
// refused rather than replaced. A symbolic link to a regular file stands for the file it points
// to, which is replaced as a whole; a link that points to nothing is refused.
//
// A target whose name is partly made from data (a document of a batch, `madeFrom` the position in
// the target where that part begins) follows no link from there on: the folders made from data
// are created by the run where they are missing and used only when they are real folders, a link
// at the target is refused, and the file is put in place by renaming within the folder's
// descriptor, which replaces a link planted there meanwhile rather than the file it names. The
// folder the run was given (the part before) is created when it is missing.
class OutputFile {
public:
    static constexpr size_t kNoData = std::string::npos;
    explicit OutputFile(std::string target, size_t madeFrom = kNoData);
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
    // renaming, as the library's PDF export does): a fresh, unpredictable name where nothing
    // stands, beside the target (or, for a target made from data, in the run's own temporary
    // folder). adopt() then takes the file written there in, so that it has no name while the run
    // goes on; a file not adopted is taken in when the outputs are committed.
    std::string path() const { return m_handOver; }
    bool adopt(std::string& error);

    const std::string& target() const { return m_target; }
    // What stands at the target now, without following a link there; false when nothing does.
    bool standing(struct stat& st) const;
    // The file this output writes (device and inode); false before it is opened.
    bool identity(struct stat& st) const;
    // The SHA-256 (lower-case hex) and size of what was written, read from the output itself (a
    // writer's own file is adopted first); empty when it cannot be read.
    std::string sha256(int64_t& bytes, std::string& error);

    // Puts every output in place, or none of them: when one cannot be put in place, the outputs
    // already moved are taken back (an overwritten file gets its old content back) and the
    // reason is given.
    static bool commitAll(const std::vector<OutputFile*>& outputs, std::string& error);

    // Why writing beside target may have failed where the writer could not say: a full disk, or
    // the process's file-size limit; empty when neither applies.
    static std::string writeProblem(const std::string& target);

private:
    enum class Placed { No, Created, Exchanged, Replaced };
    bool openFolder(std::string& error);
    bool place(std::string& error);
    void takeBack();
    // Gives the written content a temporary name beside the target, to be renamed from.
    bool name(std::string& error);
    // A fresh name in the target's folder where nothing stands.
    std::string freshName() const;
    std::string inFolder(const std::string& name) const { return m_folder + "/" + name; }
    void forget(std::string& name); // removes a temporary name of this output in its folder
    void forgetHandOver();          // removes the hand-over file
    bool copyHandOver(std::string& error);

    std::string m_target;
    size_t m_madeFrom;
    std::string m_folder;         // the target's folder as a path, for messages and the cleanup
    std::string m_name;           // the file's name in it: the target's, or what its link names
    int m_dir = -1;               // the folder's descriptor
    int m_fd = -1;                // the output's content
    bool m_unnamed = false;       // m_fd is an unnamed file
    std::string m_handOver;       // the path for a writer that makes its own file
    bool m_handOverAside = false; // the hand-over is in the run's temporary folder, not beside the target
    std::string m_temporary;      // the content's temporary name in the folder while it is put in place
    Placed m_placed = Placed::No;
};

} // namespace quillstone::cli
