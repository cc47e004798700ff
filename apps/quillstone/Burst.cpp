#include "Burst.h"
#include "BurstManifest.h"
#include "BurstName.h"
#include "LibraryMessages.h"
#include "OutputFile.h"
#include "PageJson.h"
#include "RunInputs.h"

#include <QBuffer>
#include <QCryptographicHash>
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
#include <mutex>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unordered_set>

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

// Builds the outputs of one document and puts them in place together, or none of them.
class DocumentRun {
public:
    DocumentRun(const BurstSettings& settings, const BurstHooks& hooks, Worker& worker)
        : m_settings(settings), m_hooks(hooks), m_worker(worker) {}

    BurstRecord run(const Job& job) {
        BurstRecord record;
        record.key = job.group.Value;
        record.index = job.group.Index;
        record.rows = job.group.Count;
        const auto start = std::chrono::steady_clock::now();
        try {
            write(job, record);
            record.ok = true;
        } catch (const std::exception& e) {
            record.ok = false;
            record.error = e.what();
            record.outputs.clear();
        }
        if (m_worker.messages)
            for (const auto& note : m_worker.messages->allNotes()) record.addNote(note);
        record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return record;
    }

private:
    // A target of this document: in a folder the run was given, never through a link planted there
    // (the name comes from the data), never over an input of the run.
    OutputFile& open(const char* option, const std::string& target) {
        struct stat st {};
        if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            throw BurstError("cannot write " + target + ": it is a symbolic link");
        if (m_hooks.inputs) {
            const std::string clash = m_hooks.inputs->clash(option, target);
            if (!clash.empty()) throw BurstError(clash);
        }
        m_outputs.push_back(std::make_unique<OutputFile>(target));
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
        ReportDocument& q = m_worker.document;
        m_worker.messages = std::make_unique<LibraryMessages>();
        q.SetMessageHandler(m_worker.messages->handler());
        q.BeginDocument(job.group.Rows);
        std::vector<std::string> targets;
        std::optional<BurstOutput> pdf; // the PDF's size and hash, known as it was written
        if (!m_settings.pdf.empty()) {
            const std::string target = burstTarget(m_settings.pdf, job.name);
            HashedOutput out(open("--pdf", target));
            const bool written = q.ExportPdfTo([&out](const char* data, size_t size) { return out.write(data, size); },
                                               m_settings.pdfOptions);
            if (!(written && out.flush())) throw BurstError(out.error().empty() ? cannotWrite(target) : out.error());
            targets.push_back(target);
            pdf = out.output();
        }
        if (!m_settings.png.empty()) {
            const std::string prefix = burstTarget(m_settings.png, job.name);
            const int32_t pages = std::max<int32_t>(1, q.MaxPages());
            for (int32_t p = 0; p < pages; ++p) {
                q.SetPage(p);
                const auto picture = q.CurrentPagePicture();
                if (!picture || picture->IsNull())
                    throw BurstError("page " + std::to_string(p + 1) + " could not be drawn");
                const std::string target = prefix + "-" + std::to_string(p + 1) + ".png";
                OutputFile& out = open("--png", target);
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                if (!picture->Image().save(&buffer, "PNG"))
                    throw BurstError("cannot write " + target + ": the picture could not be encoded");
                std::string error;
                if (!out.write(bytes, error)) throw BurstError(error);
                targets.push_back(target);
            }
        }
        if (!m_settings.json.empty()) writeJson(q, burstTarget(m_settings.json, job.name), targets);
        for (const char* option : {"--xlsx", "--csv"}) {
            const bool xlsx = std::strcmp(option, "--xlsx") == 0;
            const std::string& pattern = xlsx ? m_settings.xlsx : m_settings.csv;
            if (pattern.empty()) continue;
            const std::string target = burstTarget(pattern, job.name);
            OutputFile& out = open(option, target);
            std::string error;
            const bool ok =
                xlsx ? q.ExportXlsx(out.path(), &error) : q.ExportCsv(out.path(), m_settings.csvSeparator, &error);
            if (!ok) throw BurstError(cannotWrite(target, error));
            targets.push_back(target);
        }
        checkRows(job.group);
        if (m_hooks.documentError)
            if (const std::string error = m_hooks.documentError(q); !error.empty()) throw BurstError(error);
        // A document without a picture it should show is not the document asked for: it fails, and
        // --resume makes it again once the picture is there.
        if (const LibraryNote* missing = m_worker.messages->firstNote(qnote_PictureMissing))
            throw BurstError(missing->Text);
        record.pages = std::max<int32_t>(1, q.MaxPages());
        std::vector<OutputFile*> all;
        for (const auto& out : m_outputs) all.push_back(out.get());
        std::string error;
        if (!OutputFile::commitAll(all, error)) throw BurstError(error);
        m_outputs.clear();
        for (const auto& target : targets) {
            if (pdf && pdf->file == target) {
                record.outputs.push_back(*pdf);
                continue;
            }
            BurstOutput out{target, 0, {}};
            out.sha256 = fileSha256(target, &out.bytes);
            record.outputs.push_back(std::move(out));
        }
    }

    void writeJson(ReportDocument& q, const std::string& target, std::vector<std::string>& targets) {
        OutputFile& out = open("--json", target);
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
        targets.push_back(target);
    }

    const BurstSettings& m_settings;
    const BurstHooks& m_hooks;
    Worker& m_worker;
    std::vector<std::unique_ptr<OutputFile>> m_outputs;
};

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

    std::map<std::string, BurstRecord> done;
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
            // The value and the reason may hold anything the data held: shown escaped, on one line.
            const std::string line = "quillstone: document " + record.key + " failed: " + record.error;
            std::fprintf(stderr, "%s\n", shownText(line, std::string::npos).c_str());
        }
    };

    // A value that comes back after other rows would give a second document of the same name:
    // that document fails instead of replacing the first. Every shard sees every value, so all
    // of them agree on which one that is.
    std::unordered_set<std::string> seen;
    std::set<int64_t> repeated;
    RowGroups groups(rows, settings.splitBy, [&](int64_t index, const std::string& value) {
        if (!seen.insert(value).second) repeated.insert(index);
        return index % settings.shards == settings.shard;
    });

    JobQueue queue(static_cast<size_t>(2 * settings.jobs));
    std::vector<std::thread> threads;
    for (auto& worker : workers)
        threads.emplace_back([&, w = worker.get()] {
            for (Job job; queue.pop(job);) {
                if (stopped()) { // the documents not begun wait for --resume
                    queue.drop();
                    break;
                }
                finish(DocumentRun(settings, hooks, *w).run(job));
            }
        });

    int64_t skipped = 0;
    for (RowGroup group; !stopped() && groups.Next(group);) {
        if (repeated.count(group.Index)) {
            BurstRecord record;
            record.key = group.Value;
            record.index = group.Index;
            record.rows = group.Count;
            record.error =
                "the rows of this value come again after other rows (sort the rows by " + settings.splitBy + ")";
            finish(record);
            continue;
        }
        if (auto it = done.find(group.Value); it != done.end()) {
            ++skipped;
            continue;
        }
        Job job{std::move(group), {}};
        job.name = burstName(job.group.Value);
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
