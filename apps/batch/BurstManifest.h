#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

#include "BurstName.h"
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
    std::string key;    // the splitting column's value, as the data gave its bytes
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

// What a manifest says of a document that an earlier run finished: its pages and a digest of its
// files with their SHA-256 (see outputsDigest), which the files must still match.
struct BurstDone {
    int32_t pages = 0;
    KeyDigest outputs{};
};
using BurstDoneMap = std::unordered_map<KeyDigest, BurstDone, KeyDigestHash>;

// The manifest of a batch: one JSON line per finished document, written as each one finishes (in
// the order they finish) with one write, so that a run that stops or is killed keeps the lines of
// every document it finished and a line is never cut by another. A key that is not valid UTF-8
// keeps its bytes in "keyBytes" (hex) beside the readable "key", and is known by them.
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
    // folder or a device at the path is refused. A last line without its end (a disk that was
    // full) is dropped before anything is appended. False with a one-line reason.
    bool open(const std::string& path, bool append, std::string& error);
    // Appends the document's line whole; false when it could not be written (a full disk), and
    // then nothing of it stays in the file.
    bool write(const BurstRecord& record);
    // The manifest's identity, so that no output of the run replaces it.
    bool sameFile(dev_t device, ino_t inode) const;

    // The documents an earlier run finished, by the digest of their key's bytes: the keys whose
    // last line is "ok". Whether their files still hold what they were written with is for the
    // caller to check against the files the key's document has now (outputsDigest).
    static BurstDoneMap finished(const std::string& path);
    // A digest of a document's files and their SHA-256, in any order.
    static KeyDigest outputsDigest(std::vector<BurstOutput> outputs);

    static std::string line(const BurstRecord& record);

private:
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::mutex m_lock;
};

} // namespace quillstone::cli
