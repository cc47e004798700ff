#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace quillstone::cli {

// The files a run reads, known by their identity (device and inode), so that no output of the run
// can be one of them however its path is spelled or linked: a report written over its own layout,
// or a PDF over the rows it was made from, would destroy the input.
class RunInputs {
public:
    // An input by its path; a path that names no file adds nothing.
    void add(const std::string& path);
    // An SQLite database of a "sqlite:PATH" URL, with the files beside it that hold its changes.
    void addDatabase(const std::string& url);

    // Empty when the output path is none of the inputs, else a one-line reason naming both.
    std::string clash(const std::string& option, const std::string& output) const;
    // The same for the file that stands at the output (its device and inode, as found there).
    std::string clash(const std::string& option, const std::string& output, dev_t device, ino_t inode) const;
    // The same for the page pictures PREFIX-1.png, PREFIX-2.png, ... that --png PREFIX writes:
    // every existing file of that form is looked at, whatever page numbers the run will have.
    std::string clashPages(const std::string& prefix) const;

private:
    struct Input {
        dev_t device;
        ino_t inode;
        std::string path;
    };
    const Input* find(const std::string& path) const;
    const Input* find(dev_t device, ino_t inode) const;
    static std::string reason(const std::string& option, const std::string& output, const Input& input);
    std::vector<Input> m_inputs;
};

} // namespace quillstone::cli
