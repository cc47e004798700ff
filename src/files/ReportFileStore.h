#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/ElementCollection.h"
#include "platform/InputFile.h"
#include "platform/Picture.h"

namespace quillstone {

class ImageCollection;

// Reads and writes report files for one document: its layout and its picture store. A report
// file is a "SYSTEM3" container holding the layout text under the name "PROJECT" and, when the
// page element asks for embedding ("INCIMAGE" 1), a copy of every picture. The layout text is
// enciphered with the build code when that is not empty; the encoding only hides layouts from
// casual reading.
//
// The store works on the document's own pointers: a layout that does not exist yet is made
// (with its page element) when the first element is read, and the picture store when the first
// picture is stored.
class ReportFileStore {
public:
    ReportFileStore(ElementCollectionPtr& elements, std::shared_ptr<ImageCollection>& images)
        : m_elements(elements), m_images(images) {}

    void setBuildCode(const std::string& key) { m_buildCode = key; }
    // Folder for the working files; "0", empty or not a folder gets a private one.
    void setTempFolder(const std::string& folder) { m_tempFolder = folder; }
    // Picture paths of the layout that are not absolute are found in this folder; empty takes
    // them as the process does.
    void setPictureFolder(const std::string& folder) { m_pictureFolder = folder; }
    // Progress of writing: 0, 100, 200, 300, 400, 500.
    void setStatusHandler(std::function<void(int32_t)> handler) { m_status = std::move(handler); }

    // Writes the document to outName; false when the layout cannot be stored faithfully or the
    // file cannot be written (an existing file is then left as it was).
    bool write(const std::string& outName);
    // Reads a report file into the document; false when it is not one, or when its layout cannot
    // be read whole (a layout text with a block that cannot be applied also shows "err"; the
    // elements read stay) or holds no elements (saved with another build code).
    bool read(const std::string& reportFile);
    // Reads a bare layout text file; picture paths are opened as they stand. False when a block
    // cannot be applied (the elements read stay) or the text holds no layout.
    bool readLayoutFile(const std::string& path);
    // The same for a layout text given whole; name, when not empty, says where it came from.
    bool readLayoutText(const std::string& text, const std::string& name);
    // Applies a layout text: each CONTROL block's "NAME" selects (and creates) the element that
    // the following values go to. False when a block has values before any name; that block is
    // passed over and the others load. picturesFromDisk: picture paths are files, not keys of
    // embedded pictures.
    bool applyLayoutText(const std::string& text, bool picturesFromDisk);

    // Why the last write or read failed or left something out, in one line, with its error code
    // (quillstone::ErrorCode); empty when it went through.
    const std::string& problem() const { return m_problem; }
    int32_t problemCode() const { return m_problemCode; }

private:
    class WorkFolder;
    struct Listed;
    bool embedPictures(WorkFolder& work, std::vector<Listed>& listed);
    bool writeLayout(WorkFolder& work, std::vector<Listed>& listed);
    using DecodedPictures = std::map<std::string, PicturePtr>; // by path; null when it did not load
    void loadElementPicture(const ElementPtr& e, DecodedPictures& decoded);
    void storePicture(const std::string& key, PicturePtr picture);
    ElementCollectionPtr layout();
    std::string picturePath(const std::string& path) const;
    void setProblem(int32_t code, const std::string& text);
    void setFileProblem(const std::string& text, InputFileFault fault);
    void status(int32_t id) const {
        if (m_status) m_status(id);
    }

    ElementCollectionPtr& m_elements;
    std::shared_ptr<ImageCollection>& m_images;
    std::string m_buildCode;
    std::string m_tempFolder = "0";
    std::string m_pictureFolder;
    std::function<void(int32_t)> m_status;
    std::string m_problem;
    int32_t m_problemCode = 0;
    bool m_sawElements = false; // the last layout text held an ELEMENTS block
};

} // namespace quillstone
