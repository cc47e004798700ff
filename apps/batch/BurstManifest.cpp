#include "BurstManifest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillstone::cli {

int64_t BurstRecord::bytes() const {
    int64_t sum = 0;
    for (const auto& out : outputs) sum += out.bytes;
    return sum;
}

void BurstRecord::addNote(const LibraryNote& note) {
    for (const auto& n : notes)
        if (n.text == note.Text) return;
    notes.push_back(BurstNote{noteKindName(note.Kind), note.Text});
}

std::string noteKindName(NoteKind kind) {
    switch (kind) {
    case qnote_PicturesOverBudget:
        return "picturesOverBudget";
    case qnote_RowsPerPageCut:
        return "rowsPerPageCut";
    case qnote_GroupBandLeftOut:
        return "groupBandLeftOut";
    case qnote_RowsCut:
        return "rowsCut";
    case qnote_BarcodeNotDrawn:
        return "barcodeNotDrawn";
    case qnote_PictureMissing:
        return "pictureMissing";
    }
    return "note" + std::to_string(static_cast<int32_t>(kind)); // a kind newer than this program
}

std::string fileSha256(const std::string& path, int64_t* size) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    if (size) *size = file.size();
    return hash.result().toHex().toStdString();
}

BurstManifest::~BurstManifest() {
    if (m_file) std::fclose(m_file);
}

bool BurstManifest::open(const std::string& path, bool append, std::string& error) {
    // The manifest is named on the command line, but a link planted where it goes is not followed.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0644);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int why = fd < 0 ? errno : 0;
        if (fd >= 0) ::close(fd);
        error = "cannot write the manifest " + path + ": " +
                (why == ELOOP ? std::string("it is a symbolic link")
                 : why        ? std::string(std::strerror(why))
                              : std::string("it is not a regular file"));
        return false;
    }
    m_file = fdopen(fd, append ? "a" : "w");
    if (!m_file) {
        ::close(fd);
        error = "cannot write the manifest " + path;
        return false;
    }
    return true;
}

std::string BurstManifest::line(const BurstRecord& r) {
    QJsonObject o;
    o["key"] = QString::fromStdString(r.key);
    o["index"] = static_cast<qint64>(r.index);
    o["status"] = r.ok ? "ok" : "failed";
    if (!r.ok) o["error"] = QString::fromStdString(r.error);
    QJsonArray outputs;
    for (const auto& out : r.outputs)
        outputs.append(QJsonObject{{"file", QString::fromStdString(out.file)},
                                   {"bytes", static_cast<qint64>(out.bytes)},
                                   {"sha256", QString::fromStdString(out.sha256)}});
    o["outputs"] = outputs;
    o["pages"] = r.pages;
    o["rows"] = static_cast<qint64>(r.rows);
    o["bytes"] = static_cast<qint64>(r.bytes());
    o["seconds"] = std::round(r.seconds * 1e6) / 1e6;
    if (!r.notes.empty()) {
        QJsonArray notes, kinds;
        for (const auto& n : r.notes) {
            notes.append(QString::fromStdString(n.text));
            kinds.append(QString::fromStdString(n.kind));
        }
        o["notes"] = notes;
        o["noteKinds"] = kinds;
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

bool BurstManifest::write(const BurstRecord& record) {
    const std::string text = line(record) + "\n";
    const std::lock_guard<std::mutex> hold(m_lock);
    if (!m_file) return true;
    return std::fwrite(text.data(), 1, text.size(), m_file) == text.size() && std::fflush(m_file) == 0;
}

std::map<std::string, BurstRecord> BurstManifest::finished(const std::string& path) {
    std::map<std::string, BurstRecord> last;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    while (!file.atEnd()) {
        const QByteArray text = file.readLine();
        // A line cut short (the run was killed while writing it) is no record.
        const QJsonObject o = QJsonDocument::fromJson(text).object();
        if (o.isEmpty() || !o["key"].isString()) continue;
        BurstRecord r;
        r.key = o["key"].toString().toStdString();
        r.index = o["index"].toInteger(-1);
        r.ok = o["status"].toString() == "ok";
        r.pages = o["pages"].toInt();
        r.rows = o["rows"].toInteger();
        for (const auto& value : o["outputs"].toArray()) {
            const QJsonObject out = value.toObject();
            r.outputs.push_back(BurstOutput{out["file"].toString().toStdString(), out["bytes"].toInteger(),
                                            out["sha256"].toString().toStdString()});
        }
        last[r.key] = std::move(r);
    }
    std::map<std::string, BurstRecord> done;
    for (auto& [key, r] : last) {
        if (!r.ok || r.outputs.empty()) continue;
        bool intact = true;
        for (const auto& out : r.outputs) intact = intact && !out.sha256.empty() && fileSha256(out.file) == out.sha256;
        if (intact) done.emplace(key, std::move(r));
    }
    return done;
}

} // namespace quillstone::cli
