#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <quillstone/platform/LibraryNote.h>

namespace quillstone::cli {

// One output file of a document, as the manifest records it.
struct BurstOutput {
    std::string file;
    int64_t bytes = 0;
    std::string sha256; // lower-case hex
};

// A note of the library about a document (something it left out or cut): its kind, by a name that
// stays the same in every language ("picturesOverBudget", ...), and its text in the reader's.
struct BurstNote {
    std::string kind;
    std::string text;
};

// The manifest's name of a note kind.
std::string noteKindName(NoteKind kind);

// What became of one document of a batch.
struct BurstRecord {
    std::string key;    // the splitting column's value
    int64_t index = -1; // the group's position among all groups of the rows
    bool ok = false;
    std::string error; // why it failed
    std::vector<BurstOutput> outputs;
    int32_t pages = 0;
    int64_t rows = 0;
    double seconds = 0;
    std::vector<BurstNote> notes; // what the library left out (pictures over budget, ...), each text once
    int64_t bytes() const;
    // Adds the note unless a note of the same text is there already.
    void addNote(const LibraryNote& note);
};

// The SHA-256 of a file's content in lower-case hex, and its size; empty when it cannot be read.
std::string fileSha256(const std::string& path, int64_t* size = nullptr);

// The manifest of a batch: one JSON line per finished document, written as each one finishes (in
// the order they finish) and flushed, so that a run that stops or is killed keeps the lines of
// every document it finished. Lines from several threads do not mix.
//   {"key":"INV-1","index":0,"status":"ok","outputs":[{"file":"out/INV-1.pdf","bytes":1234,
//    "sha256":"..."}],"pages":1,"rows":7,"bytes":1234,"seconds":0.012}
//   with notes: ...,"notes":["text",...],"noteKinds":["picturesOverBudget",...]} (the same order)
//   {"key":"INV-2","index":1,"status":"failed","error":"cannot write ...","outputs":[],...}
class BurstManifest {
public:
    BurstManifest() = default;
    ~BurstManifest();
    BurstManifest(const BurstManifest&) = delete;
    BurstManifest& operator=(const BurstManifest&) = delete;

    // Opens the manifest: appended to when resuming, else started afresh. A symbolic link, a
    // folder or a device at the path is refused. False with a one-line reason.
    bool open(const std::string& path, bool append, std::string& error);
    // Appends the document's line; false when it could not be written (a full disk).
    bool write(const BurstRecord& record);

    // The documents an earlier run finished: the last "ok" line of each key whose outputs all
    // still hold the content they were written with. Keys whose last line failed are not done.
    static std::map<std::string, BurstRecord> finished(const std::string& path);

    static std::string line(const BurstRecord& record);

private:
    std::FILE* m_file = nullptr;
    std::mutex m_lock;
};

} // namespace quillstone::cli
