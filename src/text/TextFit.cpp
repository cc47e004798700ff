#include "text/TextFit.h"

#include <QImage>
#include <mutex>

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
    // The element itself is read (measuring changes nothing in it); a text of the caller's goes
    // into a copy.
    ElementPtr measured(ElementPtr(), const_cast<ElementClass*>(&element));
    if (text) {
        measured = cloneElement(element, element.Key());
        measured->SetProperty("CAPTION", *text);
        measured->setCaptionKind(CaptionKind::Shown);
    }
    // One measuring surface for the process: the canvas asks for every text on every redraw.
    static std::mutex mutex;
    static QImage* image = new QImage(1, 1, QImage::Format_RGB32);
    static Surface* surface = new Surface(*image);
    const std::lock_guard<std::mutex> lock(mutex);
    clsText engine;
    engine.SetIsVirtualMode(true);
    DrawRecord record;
    record.Element = measured;
    record.Snapshot = &measured->snapshot();
    record.State = text ? rs_Preview : rs_Design;
    record.Canvas = surface;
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
