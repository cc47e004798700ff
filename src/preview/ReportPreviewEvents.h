#pragma once
#include <cstdint>

#include <quillstone/platform/Export.h>
#include <quillstone/platform/TrackedSink.h>

namespace quillstone {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

/// Events of the page viewer. Mouse events come in control coordinates and, paired with them, in
/// picture coordinates (the pixel of the picture under the mouse). A sink that is destroyed is no
/// longer called.
///
/// \code
/// struct Clicks : ReportPreviewEvents {
///     void PicMouseDown(int32_t& Button, int32_t& Shift, int32_t& x, int32_t& y) override {
///         qDebug() << "page pixel" << x << y;
///     }
/// };
/// Clicks clicks;
/// designer.ReportPreview1()->SetEventSink(&clicks);
/// \endcode
class QS_EXPORT ReportPreviewEvents : public TrackedSink {
public:
    virtual void Click() {}
    virtual void DblClick() {}
    virtual void KeyDown(int16_t& KeyCode, int16_t& Shift) {}
    virtual void KeyPress(int16_t& KeyAscii) {}
    virtual void KeyUp(int16_t& KeyCode, int16_t& Shift) {}
    virtual void MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y) {}
    virtual void MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y) {}
    virtual void MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y) {}
    virtual void PicMouseDown(int32_t& Button, int32_t& Shift, int32_t& x, int32_t& y) {}
    virtual void PicMouseMove(int32_t& Button, int32_t& Shift, int32_t& x, int32_t& y) {}
    virtual void PicMouseUp(int32_t& Button, int32_t& Shift, int32_t& x, int32_t& y) {}
    virtual void PictureLoaded() {}
};

#pragma GCC diagnostic pop

} // namespace quillstone
