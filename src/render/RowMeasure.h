#pragma once
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "page/DrawRecord.h"

#include "model/ElementClass.h"
#include "platform/Surface.h"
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
    // The text the member shows for the caption, as it is drawn (its format and case applied).
    std::string shown(const ElementClass& member, const std::string& caption);
    // The height and the lines of text that is drawn as it stands, at the member's width.
    int32_t shownHeight(const ElementClass& member, const std::string& text);
    std::vector<Surface::TextLine> shownLines(const ElementClass& member, const std::string& text);

private:
    // A copy of each measured member that takes the caption, on a surface of its own so that its
    // font stays set between rows.
    struct Scratch {
        ElementPtr Element;
        QImage Image;
        std::unique_ptr<Surface> Canvas;
    };
    Scratch& scratch(const ElementClass& member, CaptionKind kind);
    DrawRecord record(Scratch& s) const;

    clsText m_text;
    // By member, for captions that are values and for text as it is drawn.
    std::unordered_map<const ElementClass*, Scratch> m_scratch, m_shownScratch;
};

} // namespace quillstone
