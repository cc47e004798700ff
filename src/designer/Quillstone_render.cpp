#include "designer/Quillstone.h"

namespace quillstone {

// The render engine fills these in; until then a refresh only raises its two events.
void Quillstone::Refresh() {
    raiseRenderStart();
    raiseRenderEnd();
}

void Quillstone::onEnterPreview() {}
void Quillstone::releaseRenderState() {}

} // namespace quillstone
