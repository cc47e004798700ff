#pragma once
#include "render/RenderHost.h"
#include "text/iTextComponent.h"

namespace quillstone {

class Quillstone;

// How the render engine and the text engine see the designer control: its state and settings,
// the design-canvas decoration, and the control's events for system texts and number formats.
class ControlRenderHost final : public RenderHost, public iTextComponent {
public:
    explicit ControlRenderHost(Quillstone& control) : m_q(control) {}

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

    // Design-canvas decoration; the engine calls these in the design state only. The selection
    // marks are not among them: the control draws them over the canvas, so no picture of the
    // canvas holds them.
    void paintGrid(Surface& canvas, double scale) override;
    void paintElementMarks(Surface& canvas, const DrawRecord& record) override;
    void paintMargins(Surface& canvas, double scale) override;
    void paintPageShadow(QImage& picture, const QRect& page) override;

    // The text engine's events become the control's.
    void ProsessText(std::string& Text) override;
    void FormatNumber(std::string& Text, int32_t& FormatType, std::string& ElementKey,
                      std::string& CustomFormat) override;
    void InternalProsessText(std::string& Text, std::string& Value) override;

private:
    Quillstone& m_q;
};

} // namespace quillstone
