#include "files/ReportFileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>

#include "files/FileLimits.h"
#include "files/ImageCollection.h"
#include "files/PictureKey.h"
#include "files/ReportLayout.h"
#include "files/noxPacker.h"
#include "model/DocumentCommands.h"
#include "platform/CodePage.h"
#include "platform/Error.h"
#include "platform/InputFile.h"
#include "platform/LibraryText.h"
#include "platform/MessageHook.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "settings/EncryptClass.h"
#include "settings/XML_Settings.h"

namespace quillstone {

namespace {
const char* const kContainerId = "SYSTEM3";
const char* const kLayoutFile = "_file1.FF";

void removeFile(const std::string& path) { QFile::remove(QString::fromStdString(path)); }

std::string fileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::string();
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

std::string upperExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : toUpperText(path.substr(dot + 1));
}

// The "GUID{...}" part of an unpacked picture's file name; empty when it has none.
std::string pictureKeyOfFile(const std::string& path) {
    const std::string name = fileNameOfPath(path);
    const size_t open = toUpperText(name).find("GUID{");
    const size_t close = open == std::string::npos ? std::string::npos : name.find('}', open);
    return close == std::string::npos ? std::string() : name.substr(open, close - open + 1);
}
} // namespace

// The folder for the working files of one save or load. The temporary folder is used as given
// when it names an existing folder; "0", an empty text or anything that is not a folder gets a
// fresh private folder that is removed with this object.
class ReportFileStore::WorkFolder {
public:
    explicit WorkFolder(const std::string& tempFolder) {
        const QString given = QString::fromStdString(tempFolder);
        if (!tempFolder.empty() && tempFolder != "0" && QFileInfo(given).isDir()) {
            m_prefix = tempFolder;
            if (m_prefix.back() != '/' && m_prefix.back() != '\\') m_prefix += '/';
            m_ok = true;
            return;
        }
        m_private = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("quillstone-XXXXXX")));
        m_ok = m_private->isValid();
        if (m_ok) m_prefix = m_private->path().toStdString() + "/";
    }
    bool ok() const { return m_ok; }
    // The folder with a trailing separator: files are named by appending to it.
    const std::string& prefix() const { return m_prefix; }

private:
    std::unique_ptr<QTemporaryDir> m_private;
    std::string m_prefix;
    bool m_ok = false;
};

// A working file that goes into the container: its path, its name there and its kind.
struct ReportFileStore::Listed {
    std::string Path;
    std::string Name;
    int32_t Kind = 0; // 1 layout, 2 picture
};

ElementCollectionPtr ReportFileStore::layout() {
    if (!m_elements) m_elements = newLayout();
    return m_elements;
}

std::string ReportFileStore::picturePath(const std::string& path) const {
    if (m_pictureFolder.empty() || path.empty()) return path;
    const QString given = QString::fromStdString(path);
    if (QFileInfo(given).isAbsolute()) return path;
    return QDir(QString::fromStdString(m_pictureFolder)).filePath(given).toStdString();
}

void ReportFileStore::setProblem(int32_t code, const std::string& text) {
    if (!m_problem.empty()) return; // the first problem is the reason
    m_problemCode = code;
    m_problem = text;
}

// A reason of inputFileProblem, with the code that says what kind it is.
void ReportFileStore::setFileProblem(const std::string& text, InputFileFault fault) {
    setProblem(fault == iff_Missing    ? qerr_FileNotFound
               : fault == iff_TooLarge ? qerr_BadFileFormat
                                       : qerr_FileAccess,
               text);
}

void ReportFileStore::storePicture(const std::string& key, PicturePtr picture) {
    if (!m_images) m_images = std::make_shared<ImageCollection>();
    m_images->Add(std::move(picture), key, key); // the picture stored first stays
}

// ---------------------------------------------------------------- writing

bool ReportFileStore::write(const std::string& outName) {
    m_problem.clear();
    m_problemCode = 0;
    status(0);
    status(100);
    const ElementCollectionPtr elements = layout();
    // Values are stored without escaping: refuse a document that would load back differently.
    std::string unstorable;
    if (!layoutIsStorable(*elements, &unstorable)) {
        setProblem(qerr_BadFileFormat, libraryText("ReportFile", "a report file cannot keep %1").arg(unstorable));
        return false;
    }
    WorkFolder work(m_tempFolder);
    if (!work.ok()) {
        setProblem(qerr_FileAccess, libraryText("ReportFile", "no working folder for the report file"));
        return false;
    }
    std::vector<Listed> listed;
    embedPictures(work, listed);
    status(200);
    const bool layoutWritten = writeLayout(work, listed);
    status(300);
    int32_t length = -1;
    if (layoutWritten) {
        noxPacker packer;
        packer.SetIdentifier(kContainerId);
        for (const auto& entry : listed) packer.AddFile(entry.Path, entry.Name, entry.Kind);
        bool success = false;
        length = packer.CreateFile(outName, std::string(), success);
        packer.Clear();
        if (length < 0) setProblem(qerr_FileAccess, libraryText("ReportFile", "cannot write %1").arg(outName));
    } else {
        setProblem(qerr_FileAccess,
                   libraryText("ReportFile", "cannot write the working file of the layout in %1").arg(work.prefix()));
    }
    status(400);
    for (const auto& entry : listed) removeFile(entry.Path);
    status(500);
    return length >= 0;
}

// With "INCIMAGE" 1 on the page element, copies every image element's picture into the working
// folder under a key made for this save (one copy per distinct source path) and points the
// element at that key.
bool ReportFileStore::embedPictures(WorkFolder& work, std::vector<Listed>& listed) {
    const ElementCollectionPtr elements = layout();
    auto main = elements->Item(kMainLayout);
    double incImage = 0;
    if (!main || !parseNumber(main->GetProperty("INCIMAGE", "0"), incImage) || incImage != 1) return false;
    std::map<std::string, std::string> keyOfPath;
    std::set<std::string> usedKeys;
    std::set<std::string> listedPaths;
    for (const auto& e : *elements) {
        // The copies of a preview are not saved, so they take no part in embedding either.
        if (e->Type() != qsl_Image || e->DesignMark2() != 0) continue;
        const std::string path = e->GetProperty("IMAGEPATH");
        if (path.empty()) continue;
        const std::string oldKey = e->GetProperty("IMAGEKEY");
        std::string key;
        auto found = keyOfPath.find(path);
        if (found != keyOfPath.end()) {
            key = found->second;
            e->SetProperty("IMAGEPATH", key);
        } else {
            do key = newPictureKey();
            while (usedKeys.count(key) || (m_images && m_images->Item(key)));
            usedKeys.insert(key);
            const std::string copy = work.prefix() + key + ".jpg";
            const QString target = QString::fromStdString(copy);
            QFile::remove(target);
            bool copied = false;
            const QString source = QString::fromStdString(picturePath(path));
            if (QFileInfo(source).isFile()) copied = QFile::copy(source, target);
            const PicturePtr stored = m_images ? m_images->Lookup(oldKey.empty() ? path : oldKey) : nullptr;
            if (!copied && stored) {
                // A picture embedded by an earlier save has no file any more: write it from the
                // store, so saving twice does not lose it.
                copied = stored->Image().save(target, "PNG");
            } else if (copied && !stored) {
                // A picture known only by its file goes into the store too: after this save the
                // path holds the key, and every later save embeds the picture from the store.
                if (auto picture = loadPictureFile(picturePath(path))) storePicture(key, picture);
            }
            if (copied) e->SetProperty("IMAGEPATH", key);
            keyOfPath[path] = key;
            if (listedPaths.insert(copy).second) listed.push_back({copy, key, 2});
        }
        // The element keeps showing its picture under the new key.
        if (m_images)
            if (auto stored = m_images->Lookup(oldKey)) storePicture(key, stored);
        e->SetProperty("IMAGEKEY", key);
    }
    return true;
}

// The layout text, enciphered with the build code when there is one, as the "PROJECT" entry.
bool ReportFileStore::writeLayout(WorkFolder& work, std::vector<Listed>& listed) {
    std::string text = buildLayoutText(*layout());
    if (!m_buildCode.empty()) {
        EncryptClass cipher;
        text = cipher.EncodeString(text, m_buildCode);
    }
    const std::string layoutPath = work.prefix() + kLayoutFile;
    const bool written = saveTextFile(layoutPath, text);
    listed.push_back({layoutPath, "PROJECT", 1});
    return written;
}

// ---------------------------------------------------------------- reading

bool ReportFileStore::read(const std::string& reportFile) {
    m_problem.clear();
    m_problemCode = 0;
    InputFileFault fault = iff_None;
    if (const std::string problem = inputFileProblem(reportFile, kMaxReportFileBytes, fault); !problem.empty()) {
        setFileProblem(problem, fault);
        return false;
    }
    WorkFolder work(m_tempFolder);
    if (!work.ok()) {
        setProblem(qerr_FileAccess, libraryText("ReportFile", "no working folder to unpack %1").arg(reportFile));
        return false;
    }
    noxPacker packer;
    packer.SetIdentifier(kContainerId);
    int32_t count = -1;
    packer.ExtractFiles(reportFile, work.prefix(), true, "47", false, count);
    const auto files = packer.FilesExtracted();
    if (count < 0 || !files) {
        if (files)
            for (const auto& path : *files) removeFile(path); // partial unpacking leaves nothing behind
        packer.Clear();
        setProblem(qerr_BadFileFormat,
                   libraryText("ReportFile", "%1 is not a report file, or it is damaged").arg(reportFile));
        return false;
    }
    bool complete = true;
    bool layoutRead = false;
    for (const auto& path : *files) {
        const std::string ext = upperExtension(path);
        if (ext == "GIF" || ext == "JPG" || ext == "JPEG" || ext == "BMP") {
            // Kept as the file's bytes until an element shows it: pictures nothing uses are
            // never decoded.
            const std::string key = pictureKeyOfFile(path);
            if (!key.empty()) {
                if (!m_images) m_images = std::make_shared<ImageCollection>();
                m_images->AddEncoded(fileBytes(path), key); // the picture stored first stays
            }
            removeFile(path);
        } else if (ext == "INV" || ext == "FF") {
            if (!inputFileProblem(path, kMaxLayoutTextBytes).empty()) {
                complete = false;
                setProblem(qerr_BadFileFormat, libraryText("ReportFile", "the layout text of %1 is larger than %2")
                                                   .arg(reportFile)
                                                   .arg(byteCountText(kMaxLayoutTextBytes)));
                removeFile(path);
                continue;
            }
            std::string text = readTextFile(path);
            if (!m_buildCode.empty()) {
                EncryptClass cipher;
                text = cipher.DecodeString(text, m_buildCode);
            }
            if (!applyLayoutText(text, false)) {
                showMessage("err");
                setProblem(
                    qerr_BadFileFormat,
                    libraryText("ReportFile", "part of the layout text of %1 could not be read").arg(reportFile));
            }
            if (m_sawElements) layoutRead = true;
            removeFile(path);
        }
    }
    packer.Clear();
    // A key other than the one the layout was saved with deciphers it into text without elements.
    if (complete && !layoutRead)
        setProblem(qerr_BadFileFormat,
                   libraryText("ReportFile", "%1 holds no layout that can be read (saved with another layout key?)")
                       .arg(reportFile));
    // Whatever was read stays in the document; a load that met a problem says so.
    return m_problem.empty();
}

bool ReportFileStore::readLayoutFile(const std::string& path) {
    m_problem.clear();
    m_problemCode = 0;
    InputFileFault fault = iff_None;
    if (const std::string problem = inputFileProblem(path, kMaxLayoutTextBytes, fault); !problem.empty()) {
        setFileProblem(problem, fault);
        return false;
    }
    return readLayoutText(readTextFile(path), path);
}

bool ReportFileStore::readLayoutText(const std::string& text, const std::string& name) {
    m_problem.clear();
    m_problemCode = 0;
    if (!applyLayoutText(text, true))
        setProblem(qerr_BadFileFormat,
                   name.empty()
                       ? libraryText("ReportFile", "part of the layout text could not be read")
                       : libraryText("ReportFile", "part of the layout text of %1 could not be read").arg(name));
    else if (!m_sawElements)
        setProblem(qerr_BadFileFormat, name.empty() ? libraryText("ReportFile", "the text holds no layout")
                                                    : libraryText("ReportFile", "%1 holds no layout").arg(name));
    return m_problem.empty();
}

// Stores the picture file of an image element under its "IMAGEKEY", or under the key derived
// from the path when that is empty. The element keeps the path and key when the file loads, and
// gets two empty texts when it does not, whatever the store already holds under that key. Within
// one load each path is decoded once.
void ReportFileStore::loadElementPicture(const ElementPtr& e, DecodedPictures& decoded) {
    const std::string path = e->GetProperty("IMAGEPATH", "0");
    std::string key = e->GetProperty("IMAGEKEY");
    if (key.empty()) key = pathPictureKey(path);
    auto found = decoded.find(path);
    if (found == decoded.end()) {
        if (!m_images) m_images = std::make_shared<ImageCollection>();
        // Decoded once per file, whatever spelling of the path names it, within the document's
        // picture budget.
        found = decoded.emplace(path, m_images->LoadFile(picturePath(path))).first;
    }
    const PicturePtr& picture = found->second;
    if (picture) storePicture(key, picture);
    e->SetProperty("IMAGEPATH", picture ? path : std::string());
    e->SetProperty("IMAGEKEY", picture ? key : std::string());
}

// A block that cannot be applied (a value with no named element to go to) is passed over and
// makes the result false; the blocks after it still load.
bool ReportFileStore::applyLayoutText(const std::string& text, bool picturesFromDisk) {
    XML_Settings reader;
    reader.SetContents(text);
    const auto blocks = reader.ExtractBlock("ELEMENTS");
    m_sawElements = blocks != nullptr;
    if (!blocks) return true; // no ELEMENTS block: nothing to add
    bool whole = true;
    DecodedPictures decoded;
    std::string current;
    for (const auto& block : *blocks) {
        const auto items = reader.SplitBlock(block->Value());
        bool applied = true;
        // Every element the block gave values to takes the picture step, not only the one named
        // last: a block that names two elements loads as the two blocks it is saved as.
        std::vector<ElementPtr> touched;
        for (const auto& item : *items) {
            if (item->Key() == "NAME") {
                current = item->Value();
                if (current.empty()) continue; // an unnamed element is never made
                // Stored values are set as they stand: without the list reference, setting a
                // summary field's "DATASOURCE" does not align it, so the order of an element's
                // properties in the file cannot move it.
                if (auto e = addElement(layout(), current)) e->SetParentItems(nullptr);
                continue;
            }
            auto e = current.empty() ? nullptr : layout()->Item(current);
            if (!e) {
                applied = false;
                break;
            }
            e->SetProperty(item->Key(), item->Value());
            if (std::find(touched.begin(), touched.end(), e) == touched.end()) touched.push_back(e);
        }
        if (!applied) {
            whole = false;
            continue;
        }
        if (auto e = current.empty() ? nullptr : layout()->Item(current))
            if (std::find(touched.begin(), touched.end(), e) == touched.end()) touched.push_back(e);
        for (const auto& e : touched)
            if (e->Type() == qsl_Image && (picturesFromDisk || !isPictureKey(e->GetProperty("IMAGEPATH"))))
                loadElementPicture(e, decoded);
    }
    return whole;
}

} // namespace quillstone
