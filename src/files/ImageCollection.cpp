#include "files/ImageCollection.h"

#include <QFileInfo>
#include <map>
#include <sys/stat.h>
#include <utility>

#include "files/FileLimits.h"
#include "files/PictureKey.h"
#include "platform/LibraryText.h"
#include "platform/MessageHook.h"

namespace quillstone {

// The decoding budget of one document, shared with the pictures that wait to be decoded.
struct ImageCollection::Budget {
    // A picture file by its identity (device and inode): every spelling of its path, every
    // symbolic and hard link to it, is the same picture, decoded once and counted once.
    struct File {
        std::weak_ptr<Picture> picture;
        bool counted = false; // its pixels are in used, also after the picture was let go
    };
    int64_t used = 0;
    bool told = false;
    std::map<std::pair<uint64_t, uint64_t>, File> byFile;

    bool fits(int64_t pixels) const { return pixels <= kMaxDocumentPicturePixels - used; }
    void refuse(const std::string& name) {
        if (told) return;
        told = true; // once per document: a message box per picture would bury the user
        showNote({qnote_PicturesOverBudget, name,
                  libraryText("ImageCollection",
                              "picture %1 is not shown: the report's pictures would take more than %2 million pixels")
                      .arg(name)
                      .arg(std::to_string(kMaxDocumentPicturePixels / 1000000))});
    }
    // Decodes when the header's size fits what is left, and counts the decoded picture; one that
    // was counted before is decoded again without counting it twice.
    PicturePtr decode(const std::string& name, int64_t headerPixels, const std::function<PicturePtr()>& decoder,
                      bool counted = false) {
        if (!counted && headerPixels > 0 && !fits(headerPixels)) {
            refuse(name);
            return nullptr;
        }
        PicturePtr picture = decoder();
        if (!picture || picture->IsNull()) return nullptr;
        const int64_t pixels = static_cast<int64_t>(picture->Width()) * picture->Height();
        if (counted) return picture;
        if (!fits(pixels)) {
            refuse(name);
            return nullptr;
        }
        used += pixels;
        return picture;
    }
};

ImageCollection::ImageCollection() : m_budget(std::make_shared<Budget>()) {}
ImageCollection::~ImageCollection() = default;

std::shared_ptr<InternalImage> ImageCollection::Add(std::shared_ptr<Picture> picture, const std::string& key,
                                                    const std::string& lookupKey) {
    auto item = std::make_shared<InternalImage>(std::move(picture), key);
    if (!m_items.Add(lookupKey, item)) return nullptr;
    return item;
}

void ImageCollection::Remove(int32_t position) {
    if (position >= 1 && position <= m_items.Count()) m_items.Remove(position);
}

void ImageCollection::Remove(const std::string& key) {
    if (m_items.Exist(key)) m_items.Remove(key);
}

void ImageCollection::Clear() {
    for (int32_t i = m_items.Count(); i >= 1; --i) {
        if (auto item = m_items.Item(i)) item->SetIPicture(nullptr);
        m_items.Remove(i);
    }
    m_budget = std::make_shared<Budget>();
}

std::shared_ptr<Picture> ImageCollection::Lookup(const std::string& key) const {
    auto item = m_items.Item(key);
    return item ? item->IPicture() : nullptr;
}

std::shared_ptr<Picture> ImageCollection::LoadFile(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (path.empty() || path.find('\0') != std::string::npos || !info.isFile()) return nullptr; // nor a pipe
    const std::string resolved = info.canonicalFilePath().toStdString();
    struct stat st {};
    if (resolved.empty() || stat(resolved.c_str(), &st) != 0) return nullptr;
    Budget::File& file = m_budget->byFile[{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)}];
    if (auto known = file.picture.lock()) return known;
    int64_t pixels = -1;
    if (!Picture::ReadFileHeader(resolved, pixels)) return nullptr;
    PicturePtr picture = m_budget->decode(
        path, pixels, [&] { return loadPictureFile(resolved); }, file.counted);
    if (picture) {
        file.picture = picture;
        file.counted = true;
    }
    return picture;
}

bool ImageCollection::AddEncoded(std::string bytes, const std::string& key) {
    int64_t pixels = -1;
    if (m_items.Exist(key) || !Picture::ReadHeader(bytes, pixels)) return false;
    auto decoder = [budget = m_budget, key, pixels, bytes = std::move(bytes)] {
        return budget->decode(key, pixels, [&] { return Picture::FromData(bytes); });
    };
    return m_items.Add(key, std::make_shared<InternalImage>(InternalImage::Decoder(std::move(decoder)), key));
}

int64_t ImageCollection::DecodedPixels() const { return m_budget->used; }

} // namespace quillstone
