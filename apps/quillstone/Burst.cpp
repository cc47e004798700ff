#include "Burst.h"
#include "BurstManifest.h"
#include "BurstName.h"
#include "LibraryMessages.h"
#include "OutputFile.h"
#include "PageJson.h"
#include "RunCleanup.h"
#include "RunInputs.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unordered_map>

namespace quillstone::cli {

namespace {

struct BurstError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool readNumber(const std::string& text, int64_t& value) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// A document waiting for a worker.
struct Job {
    RowGroup group;
    std::string name; // the value made a file name
};

// Jobs handed from the reading thread to the workers. It holds a few documents at a time, so
// memory stays flat however many documents the rows make.
class JobQueue {
public:
    explicit JobQueue(size_t capacity) : m_capacity(capacity) {}
    // False when the queue was closed while waiting for room.
    bool push(Job job) {
        std::unique_lock<std::mutex> hold(m_lock);
        m_room.wait(hold, [this] { return m_closed || m_jobs.size() < m_capacity; });
        if (m_closed) return false;
        m_jobs.push_back(std::move(job));
        m_ready.notify_one();
        return true;
    }
    // False when the queue is closed and empty, or dropped.
    bool pop(Job& job) {
        std::unique_lock<std::mutex> hold(m_lock);
        m_ready.wait(hold, [this] { return m_closed || !m_jobs.empty(); });
        if (m_jobs.empty()) return false;
        job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_room.notify_one();
        return true;
    }
    // No more jobs come; the waiting ones are still taken. drop() throws them away too.
    void close() {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_closed = true;
        m_ready.notify_all();
        m_room.notify_all();
    }
    void drop() {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_jobs.clear();
        m_closed = true;
        m_ready.notify_all();
        m_room.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_ready, m_room;
    std::deque<Job> m_jobs;
    size_t m_capacity;
    bool m_closed = false;
};

// One worker's report: its own document (the layout loaded once), events and messages.
struct Worker {
    QTemporaryDir work;
    ReportDocument document;
    std::unique_ptr<ReportDocumentEvents> events;
    std::unique_ptr<LibraryMessages> messages;
};

// Counts of the run, shared by the workers.
struct Totals {
    std::mutex lock;
    int64_t written = 0, failed = 0, pages = 0;
    std::string firstFailure;
    bool manifestFailed = false;
};

// Takes a writer's bytes into an output as they come, in large writes, and hashes them on the way,
// so that the manifest's SHA-256 needs no second read of the file.
class HashedOutput {
public:
    explicit HashedOutput(OutputFile& out) : m_out(out), m_hash(QCryptographicHash::Sha256) {
        m_buffer.reserve(kChunk);
    }
    bool write(const char* data, size_t size) {
        m_hash.addData(QByteArrayView(data, static_cast<qsizetype>(size)));
        m_bytes += static_cast<int64_t>(size);
        m_buffer.append(data, size);
        return m_buffer.size() < kChunk || flush();
    }
    bool flush() {
        if (m_buffer.empty() || !m_error.empty()) return m_error.empty();
        const bool ok = m_out.write(m_buffer.data(), m_buffer.size(), m_error);
        m_buffer.clear();
        return ok;
    }
    // Why a write failed; empty while all is well.
    const std::string& error() const { return m_error; }
    BurstOutput output() const { return BurstOutput{m_out.target(), m_bytes, m_hash.result().toHex().toStdString()}; }

private:
    static constexpr size_t kChunk = 1 << 16;
    OutputFile& m_out;
    QCryptographicHash m_hash;
    std::string m_buffer;
    std::string m_error;
    int64_t m_bytes = 0;
};

// The outputs of one document by option, as its patterns and its name make them. The page
// pictures are PREFIX-1.png, PREFIX-2.png, ... for as many pages as the document has.
struct DocumentTargets {
    std::vector<std::pair<const char*, std::string>> fixed; // --pdf, --json, --xlsx, --csv
    std::string pngPrefix;
    static DocumentTargets of(const BurstSettings& s, const std::string& name) {
        DocumentTargets t;
        for (const auto& [option, pattern] : {std::pair<const char*, const std::string*>{"--pdf", &s.pdf},
                                              {"--json", &s.json},
                                              {"--xlsx", &s.xlsx},
                                              {"--csv", &s.csv}})
            if (!pattern->empty()) t.fixed.emplace_back(option, burstTarget(*pattern, name));
        if (!s.png.empty()) t.pngPrefix = burstTarget(s.png, name);
        return t;
    }
    static std::string page(const std::string& prefix, int32_t page) {
        return prefix + "-" + std::to_string(page) + ".png";
    }
};

// A path as a disk that ignores letter case sees it, absolute and without "." and "..".
KeyDigest pathDigest(const std::string& path) {
    return foldedDigest(QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath()).toStdString());
}

// What the run knows of all its documents, every shard alike: their names, the values that come
// back after other rows, and which document each file belongs to. A fixed-size digest per value
// and per file.
class RunPlan {
public:
    static constexpr int64_t kManifest = -1; // the owner of the manifest's path
    explicit RunPlan(const BurstSettings& settings) : m_settings(settings) {
        if (!settings.manifest.empty()) m_owners.emplace(pathDigest(settings.manifest), kManifest);
    }
    BurstNames& names() { return m_names; }

    // A group of the rows, in their order: whether its value came before, and whose files its
    // files would be. Called for every group of every shard.
    void see(int64_t index, const std::string& value) {
        const std::string name = m_names.name(value);
        const std::lock_guard<std::mutex> hold(m_lock); // the workers read what is seen here
        if (!m_seen.insert(keyDigest(value)).second) {
            m_repeated.insert(index);
            return; // it fails, and claims nothing
        }
        const DocumentTargets targets = DocumentTargets::of(m_settings, name);
        for (const auto& [option, target] : targets.fixed) {
            const auto [it, fresh] = m_owners.emplace(pathDigest(target), index);
            if (!fresh && m_clashes.count(index) == 0)
                m_clashes.emplace(index, std::string("cannot write ") + target + ": it is " +
                                             (it->second == kManifest ? std::string("the manifest of this run")
                                              : it->second == index   ? std::string("another output of this document")
                                                                      : "an output of document " +
                                                                          std::to_string(it->second) + " of this run"));
        }
    }
    bool repeated(int64_t index) const {
        const std::lock_guard<std::mutex> hold(m_lock);
        return m_repeated.count(index) > 0;
    }
    // Why the group's files are not its own; empty when they are.
    std::string clash(int64_t index) const {
        const std::lock_guard<std::mutex> hold(m_lock);
        auto it = m_clashes.find(index);
        return it == m_clashes.end() ? std::string() : it->second;
    }
    // The same for a file known only as it is written (a page picture): whose file it is.
    std::string claimedByOther(int64_t index, const std::string& target) const {
        const KeyDigest path = pathDigest(target);
        const std::lock_guard<std::mutex> hold(m_lock);
        auto it = m_owners.find(path);
        if (it == m_owners.end() || it->second == index) return std::string();
        return "cannot write " + target + ": it is " +
               (it->second == kManifest ? std::string("the manifest of this run")
                                        : "an output of document " + std::to_string(it->second) + " of this run");
    }

private:
    const BurstSettings& m_settings;
    BurstNames m_names; // complete before the first group is seen
    mutable std::mutex m_lock;
    KeyDigestSet m_seen;
    std::set<int64_t> m_repeated;
    std::unordered_map<KeyDigest, int64_t, KeyDigestHash> m_owners;
    std::map<int64_t, std::string> m_clashes;
};

// The files this run put in place, by identity: no document replaces another's, also where two
// names are one file (a hard link, a disk that ignores letter case).
class PlacedFiles {
public:
    std::mutex lock; // held from the look at the targets until the files are in place
    bool has(const struct stat& st) const { return m_files.count({st.st_dev, st.st_ino}) > 0; }
    void add(const struct stat& st) { m_files.insert({st.st_dev, st.st_ino}); }

private:
    std::set<std::pair<dev_t, ino_t>> m_files;
};

// Builds the outputs of one document and puts them in place together, or none of them.
class DocumentRun {
public:
    DocumentRun(const BurstSettings& settings, const BurstHooks& hooks, Worker& worker, const RunPlan& plan,
                PlacedFiles& placed, const BurstManifest& manifest)
        : m_settings(settings), m_hooks(hooks), m_worker(worker), m_plan(plan), m_placed(placed), m_manifest(manifest) {
    }

    // Makes the document and hands its record to finish: a document's files go in place and its
    // line is written together, so that a run ended by a signal never leaves one without the other.
    void run(const Job& job, const std::function<void(const BurstRecord&)>& finish) {
        BurstRecord record;
        record.key = job.group.Value;
        record.index = job.group.Index;
        record.rows = job.group.Count;
        const auto start = std::chrono::steady_clock::now();
        bool written = false;
        try {
            write(job, record);
            written = true;
        } catch (const std::exception& e) {
            failed(record, e.what());
        }
        if (m_worker.messages)
            for (const auto& note : m_worker.messages->allNotes()) record.addNote(note);
        record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!written) return finish(record);
        const cleanup::Hold together;
        try {
            commit();
            record.ok = true;
        } catch (const std::exception& e) {
            failed(record, e.what());
        }
        finish(record);
    }

private:
    static void failed(BurstRecord& record, const std::string& why) {
        record.ok = false;
        record.error = why;
        record.outputs.clear();
    }

    // A target of this document: in a folder the run was given, through no link (the name comes
    // from the data), never over an input of the run or another document's file.
    OutputFile& open(const char* option, const std::string& pattern, const std::string& target) {
        const std::string other = m_plan.claimedByOther(m_index, target);
        if (!other.empty()) throw BurstError(other);
        if (m_hooks.inputs) {
            const std::string clash = m_hooks.inputs->clash(option, target);
            if (!clash.empty()) throw BurstError(clash);
        }
        m_outputs.push_back(std::make_unique<OutputFile>(target, pattern.find(kKeyField)));
        m_options.push_back(option);
        std::string error;
        if (!m_outputs.back()->open(error)) throw BurstError(error);
        return *m_outputs.back();
    }

    std::string cannotWrite(const std::string& target, const std::string& detail = {}) const {
        std::string why = detail;
        if (why.empty() && m_worker.messages) why = m_worker.messages->reasonSince(0);
        if (why.empty()) why = OutputFile::writeProblem(target);
        return "cannot write " + target + (why.empty() ? std::string() : " (" + why + ")");
    }

    void checkRows(const RowGroup& group) {
        const std::string error = group.Rows ? group.Rows->Error() : std::string();
        if (!error.empty()) throw BurstError(error);
    }

    void write(const Job& job, BurstRecord& record) {
        m_index = job.group.Index;
        if (const std::string clash = m_plan.clash(m_index); !clash.empty()) throw BurstError(clash);
        ReportDocument& q = m_worker.document;
        m_worker.messages = std::make_unique<LibraryMessages>();
        q.SetMessageHandler(m_worker.messages->handler());
        q.BeginDocument(job.group.Rows);
        const DocumentTargets targets = DocumentTargets::of(m_settings, job.name);
        std::optional<BurstOutput> pdf; // the PDF's size and hash, known as it was written
        for (const auto& [option, target] : targets.fixed) {
            if (std::strcmp(option, "--pdf") == 0) {
                HashedOutput out(open(option, m_settings.pdf, target));
                const bool written = q.ExportPdfTo(
                    [&out](const char* data, size_t size) { return out.write(data, size); }, m_settings.pdfOptions);
                if (!(written && out.flush()))
                    throw BurstError(out.error().empty() ? cannotWrite(target) : out.error());
                pdf = out.output();
            } else if (std::strcmp(option, "--json") == 0) {
                writeJson(q, target);
            } else {
                const bool xlsx = std::strcmp(option, "--xlsx") == 0;
                OutputFile& out = open(option, xlsx ? m_settings.xlsx : m_settings.csv, target);
                std::string error;
                const bool ok = xlsx ? q.ExportXlsx(out.path(), &error)
                                     : q.ExportCsv(out.path(), m_settings.csvSeparator, &error, m_settings.csvRaw);
                if (!ok) throw BurstError(cannotWrite(target, error));
            }
        }
        if (!targets.pngPrefix.empty()) {
            const int32_t pages = std::max<int32_t>(1, q.MaxPages());
            for (int32_t p = 0; p < pages; ++p) {
                q.SetPage(p);
                const auto picture = q.CurrentPagePicture();
                if (!picture || picture->IsNull())
                    throw BurstError("page " + std::to_string(p + 1) + " could not be drawn");
                const std::string target = DocumentTargets::page(targets.pngPrefix, p + 1);
                OutputFile& out = open("--png", m_settings.png, target);
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                if (!picture->Image().save(&buffer, "PNG"))
                    throw BurstError("cannot write " + target + ": the picture could not be encoded");
                std::string error;
                if (!out.write(bytes, error)) throw BurstError(error);
            }
        }
        checkRows(job.group);
        if (m_hooks.documentError)
            if (const std::string error = m_hooks.documentError(q); !error.empty()) throw BurstError(error);
        // A document without a picture it should show is not the document asked for: it fails, and
        // --resume makes it again once the picture is there.
        if (const LibraryNote* missing = m_worker.messages->firstNote(qnote_PictureMissing))
            throw BurstError(missing->Text);
        record.pages = std::max<int32_t>(1, q.MaxPages());
        // What each file holds, read from the file this run wrote, before anyone else can reach it.
        for (const auto& out : m_outputs) {
            if (pdf && pdf->file == out->target()) {
                record.outputs.push_back(*pdf);
                continue;
            }
            BurstOutput written{out->target(), 0, {}};
            std::string error;
            written.sha256 = out->sha256(written.bytes, error);
            if (written.sha256.empty()) throw BurstError(error.empty() ? cannotWrite(out->target()) : error);
            record.outputs.push_back(std::move(written));
        }
    }

    // Puts the files in place, all or none, unless one of them would replace the manifest, an
    // input or a file another document of this run wrote.
    void commit() {
        const std::lock_guard<std::mutex> hold(m_placed.lock);
        for (size_t i = 0; i < m_outputs.size(); ++i) {
            const OutputFile& out = *m_outputs[i];
            struct stat st {};
            if (!out.standing(st)) continue;
            if (m_manifest.sameFile(st.st_dev, st.st_ino))
                throw BurstError("cannot write " + out.target() + ": it is the manifest of this run");
            if (m_placed.has(st))
                throw BurstError("cannot write " + out.target() + ": it is another output of this run");
            if (m_hooks.inputs) {
                const std::string clash = m_hooks.inputs->clash(m_options[i], out.target(), st.st_dev, st.st_ino);
                if (!clash.empty()) throw BurstError(clash);
            }
        }
        std::vector<OutputFile*> all;
        for (const auto& out : m_outputs) all.push_back(out.get());
        std::string error;
        if (!OutputFile::commitAll(all, error)) throw BurstError(error);
        for (const auto& out : m_outputs) {
            struct stat st {};
            if (out->identity(st)) m_placed.add(st);
        }
        m_outputs.clear();
    }

    void writeJson(ReportDocument& q, const std::string& target) {
        OutputFile& out = open("--json", m_settings.json, target);
        std::string error;
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(out.stream(error), &std::fclose);
        if (!file) throw BurstError(error);
        PageJson json(file.get());
        json.begin();
        const bool drawn = q.ExportItemsByPage([&](const std::shared_ptr<Page>& page) {
            json.page(*page);
            return !json.failed();
        });
        const bool ended = json.end();
        const bool closed = std::fclose(file.release()) == 0;
        if (!ended || !closed) throw BurstError(cannotWrite(target, json.error() ? std::strerror(json.error()) : ""));
        if (!drawn) throw BurstError("the pages of " + target + " could not be drawn");
    }

    const BurstSettings& m_settings;
    const BurstHooks& m_hooks;
    Worker& m_worker;
    const RunPlan& m_plan;
    PlacedFiles& m_placed;
    const BurstManifest& m_manifest;
    int64_t m_index = -1;
    std::vector<std::unique_ptr<OutputFile>> m_outputs;
    std::vector<std::string> m_options; // the option of each output
};

// Whether an earlier run finished the document: its files, as its name makes them now, are there
// with what the manifest recorded for them.
bool finishedBefore(const BurstSettings& settings, const BurstDoneMap& done, const std::string& value,
                    const std::string& name) {
    auto it = done.find(keyDigest(value));
    if (it == done.end()) return false;
    const DocumentTargets targets = DocumentTargets::of(settings, name);
    std::vector<BurstOutput> outputs;
    for (const auto& target : targets.fixed) outputs.push_back({target.second, 0, {}});
    if (!targets.pngPrefix.empty())
        for (int32_t p = 1; p <= std::max(1, it->second.pages); ++p)
            outputs.push_back({DocumentTargets::page(targets.pngPrefix, p), 0, {}});
    for (auto& out : outputs) {
        out.sha256 = fileSha256(out.file);
        if (out.sha256.empty()) return false;
    }
    return BurstManifest::outputsDigest(std::move(outputs)) == it->second.outputs;
}

} // namespace

BurstSettings burstSettings(const std::function<std::optional<std::string>(const std::string&)>& get, bool resume) {
    BurstSettings s;
    s.splitBy = get("--split-by").value_or("");
    if (s.splitBy.empty()) throw BurstError("--split-by needs the name of a data column");
    s.pdf = get("--pdf").value_or("");
    s.png = get("--png").value_or("");
    s.json = get("--json").value_or("");
    s.xlsx = get("--xlsx").value_or("");
    s.csv = get("--csv").value_or("");
    if (s.pdf.empty() && s.png.empty() && s.json.empty() && s.xlsx.empty() && s.csv.empty())
        throw BurstError("--split-by needs an output: --pdf, --png, --json, --xlsx or --csv with {KEY} in its name");
    for (const auto& [option, pattern] : {std::pair<const char*, const std::string*>{"--pdf", &s.pdf},
                                          {"--png", &s.png},
                                          {"--json", &s.json},
                                          {"--xlsx", &s.xlsx},
                                          {"--csv", &s.csv}})
        if (!pattern->empty() && !hasKeyField(*pattern))
            throw BurstError(std::string(option) + " needs {KEY} in its name with --split-by, so that each " +
                             "document has a file of its own (e.g. 'out/{KEY}.pdf')");
    // Two outputs of every document naming one file would replace each other.
    const std::vector<std::pair<const char*, const std::string*>> named = {
        {"--pdf", &s.pdf}, {"--json", &s.json}, {"--xlsx", &s.xlsx}, {"--csv", &s.csv}};
    for (size_t i = 0; i < named.size(); ++i)
        for (size_t j = i + 1; j < named.size(); ++j)
            if (!named[i].second->empty() && !named[j].second->empty() &&
                foldedDigest(QDir::cleanPath(QString::fromStdString(*named[i].second)).toStdString()) ==
                    foldedDigest(QDir::cleanPath(QString::fromStdString(*named[j].second)).toStdString()))
                throw BurstError(std::string(named[i].first) + " and " + named[j].first + " name the same file");
    if (auto shard = get("--shard")) {
        const size_t slash = shard->find('/');
        if (slash == std::string::npos || !readNumber(shard->substr(0, slash), s.shard) ||
            !readNumber(shard->substr(slash + 1), s.shards) || s.shards < 1 || s.shard < 0 || s.shard >= s.shards)
            throw BurstError("--shard takes I/N with 0 <= I < N, not '" + *shard + "'");
    }
    s.manifest = get("--manifest").value_or("");
    s.resume = resume;
    if (s.resume && s.manifest.empty()) throw BurstError("--resume needs the --manifest of the run it finishes");
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    s.jobs = static_cast<int32_t>(cores);
    if (auto jobs = get("--jobs")) {
        int64_t n = 0;
        if (!readNumber(*jobs, n) || n < 1 || n > 256) throw BurstError("--jobs takes a number from 1 to 256");
        s.jobs = static_cast<int32_t>(n);
    }
    return s;
}

int runBurst(const BurstSettings& settings, const BurstHooks& hooks) {
    const auto stopped = [&hooks] { return hooks.stopRequested && hooks.stopRequested(); };
    // Every worker has its document with the layout loaded; the rows are read once, by the first.
    std::vector<std::unique_ptr<Worker>> workers;
    for (int32_t i = 0; i < settings.jobs; ++i) {
        auto worker = std::make_unique<Worker>();
        hooks.loadReport(worker->document, worker->work);
        if (hooks.events) {
            worker->events = hooks.events(worker->document);
            worker->document.SetEventSink(worker->events.get());
        }
        workers.push_back(std::move(worker));
    }
    const std::shared_ptr<SpooledRows> rows = hooks.loadRows(workers.front()->document);
    if (!rows) throw BurstError("--split-by needs the rows: --data or --db");
    // A column the rows do not have would make one document of everything.
    const auto& columns = rows->Facts().Columns();
    if (rows->RowCount() > 0 && std::none_of(columns.begin(), columns.end(), [&](const ColumnFacts& c) {
            return QString::fromStdString(c.Key).compare(QString::fromStdString(settings.splitBy),
                                                         Qt::CaseInsensitive) == 0;
        }))
        throw BurstError("--split-by " + settings.splitBy + ": the rows have no column of that name");
    if (stopped()) return 130;

    // The names of the documents depend on every value of the run (two values that one disk
    // would take for one name are both marked), so every value is seen before the first document.
    RunPlan plan(settings);
    {
        RowGroups all(rows, settings.splitBy, [&](int64_t, const std::string& value) {
            plan.names().add(value);
            return false;
        });
        for (RowGroup none; !stopped() && all.Next(none);) {
        }
        if (stopped()) return 130;
    }

    BurstDoneMap done;
    if (settings.resume) done = BurstManifest::finished(settings.manifest);
    BurstManifest manifest;
    if (!settings.manifest.empty()) {
        if (hooks.inputs) {
            const std::string clash = hooks.inputs->clash("--manifest", settings.manifest);
            if (!clash.empty()) throw BurstError(clash);
        }
        std::string error;
        if (!manifest.open(settings.manifest, settings.resume, error)) throw BurstError(error);
    }

    Totals totals;
    const auto finish = [&](const BurstRecord& record) {
        const bool lineWritten = settings.manifest.empty() || manifest.write(record);
        const std::lock_guard<std::mutex> hold(totals.lock);
        if (!lineWritten) totals.manifestFailed = true;
        if (record.ok) {
            ++totals.written;
            totals.pages += record.pages;
        } else {
            ++totals.failed;
            // The value and the reason may hold anything the data held: shown escaped, on one line,
            // the value cut as every value a message echoes.
            const std::string line = "quillstone: document " + shownText(record.key) + " failed: " + record.error;
            std::fprintf(stderr, "%s\n", shownText(line, std::string::npos).c_str());
        }
    };

    // A value that comes back after other rows would give a second document of the same name:
    // that document fails instead of replacing the first. Every shard sees every value, so all
    // of them agree on which one that is, and on which document a file belongs to.
    RowGroups groups(rows, settings.splitBy, [&](int64_t index, const std::string& value) {
        plan.see(index, value);
        return index % settings.shards == settings.shard;
    });

    JobQueue queue(static_cast<size_t>(2 * settings.jobs));
    PlacedFiles placed;
    std::vector<std::thread> threads;
    for (auto& worker : workers)
        threads.emplace_back([&, w = worker.get()] {
            for (Job job; queue.pop(job);) {
                if (stopped()) { // the documents not begun wait for --resume
                    queue.drop();
                    break;
                }
                DocumentRun(settings, hooks, *w, plan, placed, manifest).run(job, finish);
            }
        });

    int64_t skipped = 0;
    for (RowGroup group; !stopped() && groups.Next(group);) {
        if (plan.repeated(group.Index)) {
            BurstRecord record;
            record.key = group.Value;
            record.index = group.Index;
            record.rows = group.Count;
            record.error =
                "the rows of this value come again after other rows (sort the rows by " + settings.splitBy + ")";
            finish(record);
            continue;
        }
        Job job{std::move(group), {}};
        job.name = plan.names().name(job.group.Value);
        if (settings.resume && finishedBefore(settings, done, job.group.Value, job.name)) {
            ++skipped;
            continue;
        }
        if (!queue.push(std::move(job))) break;
    }
    const std::string rowsError = groups.Error();
    if (stopped())
        queue.drop();
    else
        queue.close();
    for (auto& thread : threads) thread.join();

    const bool stop = stopped();
    std::printf("wrote %lld document%s (%lld page%s)", static_cast<long long>(totals.written),
                totals.written == 1 ? "" : "s", static_cast<long long>(totals.pages), totals.pages == 1 ? "" : "s");
    if (skipped) std::printf(", %lld already done", static_cast<long long>(skipped));
    if (totals.failed) std::printf(", %lld failed", static_cast<long long>(totals.failed));
    std::printf("\n");
    std::fflush(stdout);
    if (!rowsError.empty()) {
        std::fprintf(stderr, "%s\n", shownText("quillstone: " + rowsError, std::string::npos).c_str());
        return 1;
    }
    if (totals.manifestFailed) {
        std::fprintf(stderr, "quillstone: cannot write the manifest %s\n", settings.manifest.c_str());
        return 1;
    }
    if (stop) {
        std::fprintf(stderr, "quillstone: stopped after %lld document%s; run again with --resume to finish\n",
                     static_cast<long long>(totals.written + totals.failed),
                     totals.written + totals.failed == 1 ? "" : "s");
        return 130;
    }
    return totals.failed ? 1 : 0;
}

} // namespace quillstone::cli
