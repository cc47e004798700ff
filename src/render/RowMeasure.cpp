#include "render/RowMeasure.h"

#include "page/DrawRecord.h"
#include "platform/Surface.h"

namespace quillstone {

RowMeasure::RowMeasure(iTextComponent* events) : m_text(events) { m_text.SetIsVirtualMode(true); }

RowMeasure::~RowMeasure() = default;

int32_t RowMeasure::height(const ElementClass& member, const std::string& caption) {
    Scratch& s = m_scratch[&member];
    if (!s.Element) {
        s.Element = cloneElement(member, member.Key());
        s.Image = QImage(1, 1, QImage::Format_RGB32);
        s.Canvas = std::make_unique<Surface>(s.Image);
    }
    s.Element->SetProperty("CAPTION", caption);
    const ElementSnapshot& settings = s.Element->snapshot();
    DrawRecord record;
    record.Element = s.Element;
    record.Snapshot = &settings;
    record.State = rs_Preview;
    record.Canvas = s.Canvas.get();
    record.Left = settings.X1;
    record.Top = settings.Y1;
    record.Right = settings.X2;
    record.Bottom = settings.Y2;
    return m_text.MeasureHeight(record);
}

} // namespace quillstone
