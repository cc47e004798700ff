#pragma once
#include <cstdint>

#include "designer/CRect.h"
#include "designer/CanvasGeometry.h"

namespace quillstone {

// A locked element ("LOCKED" 1) is neither moved nor resized by the canvas gestures and keys.
inline bool isLocked(const ElementPtr& e) { return e && e->GetProperty("LOCKED") == "1"; }

// Gestures on the design canvas.
enum GestureKind : int32_t {
    gk_Idle = 0,
    gk_RubberBand = 99,
    gk_Create = 100,
    gk_Move = 101,
    gk_Resize = 102,
};

// The state of the mouse gesture in progress; one per control.
struct GestureState {
    int32_t Gesture = gk_Idle;
    int32_t Drag = 0;             // 0 idle, 1 rubber band, creation or move, 2 resize
    canvas::Point Start, Current; // snapped canvas points
    canvas::Point Origin;         // top-left corner of the moved rectangle at the press
    CRect Work;                   // rubber band, new outline or the rectangle being changed
    int32_t Handle = -1;
    bool Panning = false;
    bool PanMoved = false;            // the right button travelled far enough to be a pan, not a click
    canvas::Point PanDown, PanScroll; // widget point and scroll offset at the right-button press

    void reset() {
        Gesture = gk_Idle;
        Drag = 0;
        Handle = -1;
        Work.InUse = false;
    }
};

} // namespace quillstone
