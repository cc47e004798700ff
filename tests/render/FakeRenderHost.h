/*
 * A render host with no control behind it: the engine reads the layout, images, state and zoom
 * from public fields that tests set directly, and the host counts renderStart and renderEnd calls.
 * Its other answers are fixed: user mode on, zero padding and adjustments, a white background, no
 * update lock and no warning. It also serves as its own text-event handler.
 */
#pragma once
#include "model/DocumentCommands.h"
#include "render/RenderHost.h"
#include "text/iTextComponent.h"

namespace quillstone::test {

// A render host without a control: the engine's view of a document, set field by field.
struct FakeRenderHost : RenderHost, iTextComponent {
    ElementCollectionPtr layout = newLayout();
    std::shared_ptr<ImageCollection> pictures;
    ReportStates reportState = rs_Preview;
    double zoom = 1.0;
    int renderStarts = 0, renderEnds = 0;

    bool userMode() const override { return true; }
    ElementCollectionPtr elements() const override { return layout; }
    std::shared_ptr<ImageCollection> images() const override { return pictures; }
    ReportStates state() const override { return reportState; }
    double zoomFactor() const override { return zoom; }
    int32_t canvasPadding() const override { return 0; }
    OleColor backColor() const override { return 0xFFFFFF; }
    bool lockUpdate() const override { return false; }
    bool showWarning() const override { return false; }
    int32_t printingMode() const override { return 0; }
    int32_t adjustX() const override { return 0; }
    int32_t adjustY() const override { return 0; }
    void setPrepareTime(const std::string&) override {}
    void renderStart() override { ++renderStarts; }
    void renderEnd() override { ++renderEnds; }
    iTextComponent* textEvents() override { return this; }
    // Each processed text comes back unchanged as its value.
    void InternalProsessText(std::string& Text, std::string& Value) override { Value = Text; }
};

} // namespace quillstone::test
