// Report files and the picture store: the control forwards to its report document.
#include "designer/QuillstonePrivate.h"
#include "files/ImageCollection.h"

namespace quillstone {

bool Quillstone::BuildFile(const std::string& OutName) { return d->doc.BuildFile(OutName); }

// A loaded report starts a new undo history.
bool Quillstone::InitialiseReportFile() {
    const bool ok = d->doc.InitialiseReportFile();
    d->resetHistory();
    return ok;
}

bool Quillstone::LoadProjectFile(const std::string& FileName) {
    const bool ok = d->doc.LoadProjectFile(FileName);
    d->resetHistory();
    return ok;
}

bool Quillstone::AddImage(const std::string& Key, std::shared_ptr<Picture> Image) {
    return d->doc.AddImage(Key, std::move(Image));
}

bool Quillstone::RemoveImage(const std::string& Key) { return d->doc.RemoveImage(Key); }

ImageInfo Quillstone::GetImage(const std::string& Key) const { return d->doc.GetImage(Key); }

std::shared_ptr<ImageCollection> Quillstone::Images() const { return d->doc.Images(); }

} // namespace quillstone
