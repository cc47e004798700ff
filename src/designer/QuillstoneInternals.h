#pragma once
#include "designer/Quillstone.h"
#include "render/RenderEngine.h"

namespace quillstone {

// The control's engine, for the library's own tests and tools; not part of the public surface.
struct QuillstoneInternals {
    static RenderEngine& renderEngine(Quillstone& control) { return control.renderEngine(); }
};

} // namespace quillstone
