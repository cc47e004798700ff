// Report files and the picture store: the control forwards to ReportFileStore and ImageCollection.
#include "designer/Quillstone.h"
#include "files/ImageCollection.h"
#include "files/ReportFileStore.h"

namespace quillstone {

ReportFileStore Quillstone::fileStore() {
    ReportFileStore store(m_elements, m_images);
    store.setBuildCode(m_buildCode);
    store.setTempFolder(m_tempFolder);
    store.setStatusHandler([this](int32_t id) {
        if (m_events) m_events->Status(id);
    });
    return store;
}

bool Quillstone::BuildFile(const std::string& OutName) { return fileStore().write(OutName); }

// A loaded report starts a new undo history.
bool Quillstone::InitialiseReportFile() {
    const bool ok = fileStore().read(m_reportFile);
    resetHistory();
    return ok;
}

bool Quillstone::LoadProjectFile(const std::string& FileName) {
    const bool ok = fileStore().readLayoutFile(FileName);
    resetHistory();
    return ok;
}

bool Quillstone::AddImage(const std::string& Key, std::shared_ptr<Picture> Image) {
    if (!m_images) m_images = std::make_shared<ImageCollection>();
    m_images->Add(std::move(Image), Key, Key); // the picture stored first stays
    return true;
}

bool Quillstone::RemoveImage(const std::string& Key) {
    if (!m_images) return false;
    m_images->Remove(Key);
    return true;
}

ImageInfo Quillstone::GetImage(const std::string& Key) const {
    ImageInfo info;
    if (!m_images) return info;
    auto picture = m_images->Lookup(Key);
    if (!picture) return info;
    // Stored sizes are in hundredths of a millimetre; the host gets screen pixels.
    info.Width = hiMetricToPixels(picture->WidthHiMetric());
    info.Height = hiMetricToPixels(picture->HeightHiMetric());
    info.Picture = picture;
    return info;
}

void Quillstone::clearImages() {
    if (m_images) m_images->Clear();
    m_images.reset();
}

} // namespace quillstone
