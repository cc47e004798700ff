/*
 * Forwards each page-source request to the render engine held in the document's private data. When
 * the document has no engine, the size is empty, the image is a null one and the origin is zero,
 * and showPart draws nothing. The whole picture is asked of the document itself, not of the
 * engine, so it does not depend on that check.
 */
#include "preview/DocumentPageSource.h"

#include "document/ReportDocument.h"
#include "document/ReportDocumentPrivate.h"
#include "render/RenderEngine.h"

namespace quillstone {

namespace {
// Handed out by reference when there is no engine, so it has to live as long as any caller may
// hold that reference.
const QImage kNoPart;
} // namespace

QSize DocumentPageSource::pictureSize() const {
    const auto& render = DocumentInternals::d(m_doc).render;
    return render ? render->preparedPageSize() : QSize();
}

void DocumentPageSource::showPart(const QRect& part) {
    ReportDocumentPrivate& d = DocumentInternals::d(m_doc);
    if (!d.render) return;
    ReportDocumentPrivate::Call call(d); // messages of the drawing go to the document
    d.render->setPageWindow(part);
    d.render->drawPagePart();
}

const QImage& DocumentPageSource::partImage() const {
    const auto& render = DocumentInternals::d(m_doc).render;
    return render ? render->pagePartImage() : kNoPart;
}

QPoint DocumentPageSource::partOrigin() const {
    const auto& render = DocumentInternals::d(m_doc).render;
    return render ? render->pagePartOrigin() : QPoint();
}

std::shared_ptr<Picture> DocumentPageSource::wholePicture() const { return m_doc.CurrentPagePicture(); }

} // namespace quillstone
