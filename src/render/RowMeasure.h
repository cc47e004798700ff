#pragma once
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "model/ElementClass.h"
#include "text/clsText.h"

namespace quillstone {

class iTextComponent;
class Surface;

// Measures the height a row member's text needs at the member's width, as the text engine
// measures what it draws: the caption goes through the same pipeline (fields, host formatting,
// case) and the same font at 100 %. Text on one line that fits its width is measured without a
// word-wrap layout.
class RowMeasure {
public:
    explicit RowMeasure(iTextComponent* events);
    ~RowMeasure();
    RowMeasure(const RowMeasure&) = delete;
    RowMeasure& operator=(const RowMeasure&) = delete;

    int32_t height(const ElementClass& member, const std::string& caption);

private:
    // A copy of each measured member that takes the caption, on a surface of its own so that its
    // font stays set between rows.
    struct Scratch {
        ElementPtr Element;
        QImage Image;
        std::unique_ptr<Surface> Canvas;
    };
    clsText m_text;
    std::unordered_map<const ElementClass*, Scratch> m_scratch;
};

} // namespace quillstone
