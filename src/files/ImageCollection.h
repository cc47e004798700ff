#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/files/InternalImage.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/KeyedList.h>

namespace quillstone {

/// The control's picture store, keyed without regard to letter case.
///
/// \code
/// auto logo = designer.Images()->LoadFile("/srv/reports/logo.png");   // decoded once per file
/// if (logo) designer.AddImage("logo", logo);
/// \endcode
class QS_EXPORT ImageCollection {
public:
    ImageCollection();
    ~ImageCollection();

    // Stores the picture under lookupKey (without one when empty); a lookup key already
    // present stores nothing and returns null.
    std::shared_ptr<InternalImage> Add(std::shared_ptr<Picture> picture, const std::string& key,
                                       const std::string& lookupKey);
    std::shared_ptr<InternalImage> Item(int32_t position) const { return m_items.Item(position); }
    std::shared_ptr<InternalImage> Item(const std::string& key) const { return m_items.Item(key); }
    int32_t Count() const { return m_items.Count(); }
    // Removes by position or key; an absent one is ignored.
    void Remove(int32_t position);
    void Remove(const std::string& key);
    void Clear();

    // The picture under key, or null; a missing key is no error.
    std::shared_ptr<Picture> Lookup(const std::string& key) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Pictures the document reads from files. A file is decoded once, whatever spelling of its
    // path names it, and the pixels decoded for the document stay within
    // kMaxDocumentPicturePixels: a picture beyond that is refused (null), and the first refusal
    // shows a message. Null also when the file is not a picture.
    std::shared_ptr<Picture> LoadFile(const std::string& path);
    // Stores a picture file's bytes under key (as key and lookup key); they are decoded, within
    // the same budget, when the picture is first asked for. False, and nothing stored, when the
    // bytes are not a picture or the key is present.
    bool AddEncoded(std::string bytes, const std::string& key);
    // Pixels decoded from files so far, counted against the budget.
    int64_t DecodedPixels() const;

private:
    struct Budget;
    KeyedList<InternalImage> m_items;
    std::shared_ptr<Budget> m_budget;
};

} // namespace quillstone
