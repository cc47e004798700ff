#pragma once
#include "preview/PageSource.h"

namespace quillstone {

class ReportDocument;

// The current preview page of a report document, as a viewer shows it: the document's engine
// draws the part in view, without render events.
class DocumentPageSource final : public PageSource {
public:
    explicit DocumentPageSource(ReportDocument& doc) : m_doc(doc) {}

    QSize pictureSize() const override;
    void showPart(const QRect& part) override;
    const QImage& partImage() const override;
    QPoint partOrigin() const override;
    std::shared_ptr<Picture> wholePicture() const override;

private:
    ReportDocument& m_doc;
};

} // namespace quillstone
