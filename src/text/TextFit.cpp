#include "text/TextFit.h"

#include <QImage>

#include "model/ElementClass.h"
#include "page/DrawRecord.h"
#include "platform/Surface.h"
#include "text/clsText.h"

namespace quillstone {

namespace {

TextFit measure(const ElementClass& element, const std::string* text) {
    TextFit fit;
    qRect box;
    if (!element.readBox(box) || element.Type() != qsl_text) return fit;
    fit.Height = box.Bottom - box.Top;
    auto copy = cloneElement(element, element.Key());
    if (text) {
        copy->SetProperty("CAPTION", *text);
        copy->setCaptionKind(CaptionKind::Shown);
    }
    QImage image(1, 1, QImage::Format_RGB32);
    Surface surface(image);
    clsText engine;
    engine.SetIsVirtualMode(true);
    const ElementSnapshot& settings = copy->snapshot();
    DrawRecord record;
    record.Element = copy;
    record.Snapshot = &settings;
    record.State = text ? rs_Preview : rs_Design;
    record.Canvas = &surface;
    record.Left = box.Left;
    record.Top = box.Top;
    record.Right = box.Right;
    record.Bottom = box.Bottom;
    fit.Needed = engine.MeasureHeight(record);
    return fit;
}

} // namespace

TextFit MeasureTextFit(const ElementClass& Element) { return measure(Element, nullptr); }

TextFit MeasureTextFit(const ElementClass& Element, const std::string& Text) { return measure(Element, &Text); }

} // namespace quillstone
