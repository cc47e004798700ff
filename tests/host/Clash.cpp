// A host whose own headers sit in folders named like the library's (platform/, model/), found
// first on its include path: its headers and the library's are each the ones meant.
#include "model/ElementClass.h"
#include "platform/Color.h"

#include <quillstone.h>

int clashingHost() {
    const host::Color own{1, 2, 3};
    const host::ElementClass element{4};
    const quillstone::OleColor library = quillstone::kButtonFace;
    quillstone::ElementClass layoutElement;
    return own.red + element.id + static_cast<int>(library & 1) + static_cast<int>(layoutElement.X1());
}
