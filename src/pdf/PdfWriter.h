#pragma once
#include <QDateTime>
#include <memory>
#include <string>
#include <vector>

#include "pdf/PdfContent.h"
#include "pdf/PdfFile.h"
#include "pdf/PdfFonts.h"
#include "pdf/PdfImages.h"
#include "pdf/PdfStructure.h"
#include "platform/PageDrawing.h"
#include "platform/PdfOptions.h"

namespace quillstone {

// The library's own PDF writer: takes the pages a recording surface drew, one at a time, and
// writes each as it comes (its content, its page object, pictures on their first appearance);
// fonts, the page tree, the structure tree, metadata and attached files follow when the document
// is done. Memory does not grow with the pages beyond a few bytes a page.
class PdfWriter : public PageSink {
public:
    // The options as the document's writer takes them: the information filled in from the layout
    // already, valid (no Problem()). language: the document's language as BCP 47 ("de-DE"),
    // empty when unknown.
    PdfWriter(PdfFile::Output output, const PdfOptions& options, const std::string& language,
              const QDateTime& created = QDateTime::currentDateTimeUtc());
    ~PdfWriter() override;

    bool pageDrawn(PageDrawing& page) override;
    bool documentDone() override;
    void documentPages(int32_t pages) override;
    bool structured() const override { return m_structure != nullptr; }
    bool failed() const { return m_file.failed() || m_failed; }
    int32_t pages() const { return static_cast<int32_t>(m_pages.size()); }

    // "Quillstone", the producer named in the file.
    static const char* producer();

private:
    void writeMetadata(PdfBytes& catalog);
    PdfRef writeInfo();

    PdfOptions m_options;
    std::string m_language;
    QDateTime m_created;
    PdfFile m_file;
    PdfFontSet m_fonts;
    PdfImages m_images;
    std::unique_ptr<PdfStructure> m_structure;
    PdfContent m_content;
    PdfRef m_pageTree;
    std::vector<PdfRef> m_pages;
    PdfBytes m_page; // the content of the page being written, kept for the next
    bool m_failed = false;
    bool m_done = false;
    bool m_decided = false; // whether the document is tagged
};

// The PDF/A part and the version of the file they ask for.
int pdfVersionFor(const PdfOptions& options);

} // namespace quillstone
