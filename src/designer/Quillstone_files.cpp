#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "designer/Quillstone.h"
#include "files/ImageCollection.h"
#include "files/PictureKey.h"
#include "files/ReportLayout.h"
#include "files/clsApi.h"
#include "files/noxPacker.h"
#include "platform/CodePage.h"
#include "platform/MessageHook.h"
#include "platform/Numbers.h"
#include "settings/EncryptClass.h"
#include "settings/XML_Settings.h"

// Report files. A report file is a "SYSTEM3" container holding the pictures that image elements
// show (when kMainLayout asks for embedding with INCIMAGE 1) and the layout text under the name
// "PROJECT". The layout text is enciphered with BuildCode when that is not empty. BuildCode starts
// as Quillstone::DefaultBuildCode() ("Q") and is persisted with the control's other properties,
// so a host that never touches it still writes enciphered layouts, and reads them back; only an
// empty BuildCode writes plain text. The encoding only hides layouts from casual reading.

namespace quillstone {

namespace {

const char* const kContainerId = "SYSTEM3";
const char* const kLayoutFile = "_file1.FF";

// The folder for the working files of one save or load. TempFolder is used as given when it
// names an existing folder; its default "0", an empty text or anything that is not a folder
// gets a fresh private folder that is removed with this object.
class WorkFolder {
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

void removeFile(const std::string& path) { QFile::remove(QString::fromStdString(path)); }

std::string upperExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : toUpperText(path.substr(dot + 1));
}

// Stores the picture file of an image element: under its IMAGEKEY, or under the key derived from
// the path when that is empty. The element gets the path and key, or two empty texts when the
// picture cannot be loaded.
void loadElementPicture(Quillstone& control, const ElementPtr& e) {
    const std::string path = e->GetProperty("IMAGEPATH", "0");
    std::string key = e->GetProperty("IMAGEKEY");
    if (key.empty()) key = pathPictureKey(path);
    bool ok = control.Images() && control.Images()->Item(key); // decoded once per key
    if (!ok)
        if (auto picture = loadPictureFile(path)) ok = control.AddImage(key, picture);
    e->SetProperty("IMAGEPATH", ok ? path : std::string());
    e->SetProperty("IMAGEKEY", ok ? key : std::string());
}

// Applies a layout text to the document: each child of the ELEMENTS block is split into tag and
// value; "NAME" selects (and creates) the element that the following values go to. False when a
// value comes before any name; what was read before stays.
bool loadLayoutText(Quillstone& control, const std::string& text, bool picturesFromDisk) {
    XML_Settings reader;
    reader.SetContents(text);
    const auto blocks = reader.ExtractBlock("ELEMENTS");
    if (!blocks) return true; // no ELEMENTS block: nothing to add
    std::string current;
    for (const auto& block : *blocks) {
        const auto items = reader.SplitBlock(block->Value());
        for (const auto& item : *items) {
            if (item->Key() == "NAME") {
                current = item->Value();
                if (!current.empty()) control.AddItem(current); // an unnamed element is never made
                continue;
            }
            auto e = control.EditItem(current);
            if (!e) return false;
            e->SetProperty(item->Key(), item->Value());
        }
        auto e = control.EditItem(current);
        if (e && e->Type() == qsl_Image && (picturesFromDisk || !isPictureKey(e->GetProperty("IMAGEPATH"))))
            loadElementPicture(control, e);
    }
    return true;
}

} // namespace

bool Quillstone::BuildFile(const std::string& OutName) {
    raiseStatus(0);
    raiseStatus(100);
    EditItem(kMainLayout); // makes sure the list exists with its page-setup element
    ElementCollectionPtr elements = GetElementItems();
    // Values are stored without escaping: refuse a document that would load back differently.
    if (!layoutIsStorable(*elements)) return false;

    WorkFolder work(TempFolder());
    if (!work.ok()) return false;
    std::vector<std::pair<std::string, std::pair<std::string, int32_t>>> listed; // path, (name, type)
    std::set<std::string> listedPaths;

    // Pictures: one copy per distinct source path, under a key made for this save.
    auto main = elements->Item(kMainLayout);
    double incImage = 0;
    if (main && parseNumber(main->GetProperty("INCIMAGE", "0"), incImage) && incImage == 1) {
        std::map<std::string, std::string> keyOfPath;
        std::set<std::string> usedKeys;
        for (const auto& e : *elements) {
            if (e->Type() != qsl_Image) continue;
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
                while (usedKeys.count(key) || (Images() && Images()->Item(key)));
                usedKeys.insert(key);
                const std::string copy = work.prefix() + key + ".jpg";
                const QString target = QString::fromStdString(copy);
                QFile::remove(target);
                bool copied = false;
                if (QFileInfo(QString::fromStdString(path)).isFile())
                    copied = QFile::copy(QString::fromStdString(path), target);
                // A picture embedded by an earlier save has no file any more: write it from the
                // store, so saving twice does not lose it.
                if (!copied && Images())
                    if (auto stored = Images()->Lookup(oldKey.empty() ? path : oldKey))
                        copied = stored->Image().save(target, "PNG");
                if (copied) e->SetProperty("IMAGEPATH", key);
                keyOfPath[path] = key;
                if (listedPaths.insert(copy).second) listed.push_back({copy, {key, 2}});
            }
            // The element keeps showing its picture under the new key.
            if (Images())
                if (auto stored = Images()->Lookup(oldKey)) AddImage(key, stored);
            e->SetProperty("IMAGEKEY", key);
        }
    }
    raiseStatus(200);

    std::string text = buildLayoutText(*elements);
    if (!BuildCode().empty()) {
        EncryptClass cipher;
        text = cipher.EncodeString(text, BuildCode());
    }
    const std::string layoutPath = work.prefix() + kLayoutFile;
    clsApi api;
    const bool layoutWritten = api.apiSaveFile(layoutPath, text);
    listed.push_back({layoutPath, {"PROJECT", 1}});
    raiseStatus(300);

    int32_t length = -1;
    if (layoutWritten) {
        noxPacker packer;
        packer.SetIdentifier(kContainerId);
        for (const auto& entry : listed) packer.AddFile(entry.first, entry.second.first, entry.second.second);
        bool success = false;
        length = packer.CreateFile(OutName, std::string(), success);
        packer.Clear();
    }
    raiseStatus(400);
    for (const auto& entry : listed) removeFile(entry.first);
    raiseStatus(500);
    return length >= 0;
}

bool Quillstone::InitialiseReportFile() {
    WorkFolder work(TempFolder());
    if (!work.ok()) return false;
    noxPacker packer;
    packer.SetIdentifier(kContainerId);
    int32_t count = -1;
    packer.ExtractFiles(ReportFile(), work.prefix(), true, "47", false, count);
    const auto files = packer.FilesExtracted();
    if (count < 0 || !files) {
        if (files)
            for (const auto& path : *files) removeFile(path); // partial unpacking leaves nothing behind
        packer.Clear();
        return false;
    }
    for (const auto& path : *files) {
        const std::string ext = upperExtension(path);
        if (ext == "GIF" || ext == "JPG" || ext == "JPEG" || ext == "BMP") {
            const std::string name = fileNameOfPath(path);
            const size_t open = toUpperText(name).find("GUID{");
            const size_t close = open == std::string::npos ? std::string::npos : name.find('}', open);
            if (close != std::string::npos)
                if (auto picture = loadPictureFile(path)) AddImage(name.substr(open, close - open + 1), picture);
            removeFile(path);
        } else if (ext == "INV" || ext == "FF") {
            clsApi api;
            std::string text = api.ApiReadFile(path);
            if (!BuildCode().empty()) {
                EncryptClass cipher;
                text = cipher.DecodeString(text, BuildCode());
            }
            if (!loadLayoutText(*this, text, false)) showMessage("err");
            removeFile(path);
        }
    }
    packer.Clear();
    return true;
}

bool Quillstone::LoadProjectFile(const std::string& FileName) {
    if (!QFileInfo(QString::fromStdString(FileName)).isFile()) return false;
    clsApi api;
    return loadLayoutText(*this, api.ApiReadFile(FileName), true);
}

} // namespace quillstone
