#pragma once
#include "render/RenderHost.h"
#include "text/iTextComponent.h"

namespace quillstone {

class ReportDocumentPrivate;

// How the render engine and the text engine see a report document: its settings, its events for
// system texts and number formats, and the decoration the designer control adds on screen.
class DocumentRenderHost final : public RenderHost, public iTextComponent {
public:
    explicit DocumentRenderHost(ReportDocumentPrivate& d) : m_d(d) {}

    bool userMode() const override;
    ElementCollectionPtr elements() const override;
    std::shared_ptr<ImageCollection> images() const override;
    ReportStates state() const override;
    double zoomFactor() const override;
    int32_t canvasPadding() const override;
    OleColor backColor() const override;
    bool lockUpdate() const override;
    bool showWarning() const override;
    int32_t printingMode() const override;
    int32_t adjustX() const override;
    int32_t adjustY() const override;
    void setPrepareTime(const std::string& text) override;
    void renderStart() override;
    void renderEnd() override;
    iTextComponent* textEvents() override { return this; }

    void paintGrid(Surface& canvas, double scale) override;
    void paintElementMarks(Surface& canvas, const DrawRecord& record) override;
    void paintMargins(Surface& canvas, double scale) override;
    void paintPageShadow(QImage& picture, const QRect& page) override;
    QRect previewWindow(const QSize& picture) override;

    // The text engine's events become the document's.
    void ProsessText(std::string& Text) override;
    void FormatNumber(std::string& Text, int32_t& FormatType, std::string& ElementKey,
                      std::string& CustomFormat) override;
    void InternalProsessText(std::string& Text, std::string& Value) override;

private:
    ReportDocumentPrivate& m_d;
};

} // namespace quillstone
