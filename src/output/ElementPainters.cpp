#include "output/ElementPainters.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "barcode/BarCode.h"
#include "barcode/SymbolEncoder.h"
#include "files/ImageCollection.h"
#include "model/SummaryLayout.h"
#include "page/PageItem.h"
#include "page/PageRecording.h"
#include "platform/Color.h"
#include "platform/LibraryText.h"
#include "platform/MessageHook.h"
#include "platform/Numbers.h"
#include "platform/Surface.h"

namespace quillstone {

namespace {

// The record's box in surface units: moved by the offsets when drawing into the page bitmap.
QRectF targetBox(const DrawRecord& r) {
    const double dx = r.BitmapMode ? r.OffsetX : 0, dy = r.BitmapMode ? r.OffsetY : 0;
    return QRectF(QPointF(r.Left + dx, r.Top + dy), QPointF(r.Right + dx, r.Bottom + dy));
}

constexpr OleColor kWhite = 0xFFFFFF;

// A colour property; a value outside 0 to 0xFFFFFFFF reads as the fallback, as an absent one.
OleColor colorProperty(const ElementClass& e, const char* key, OleColor fallback) {
    return colorFromNumber(e.GetDouble(key, fallback), fallback);
}

double toMillimetres(double pixels) { return roundHalfEvenTo(pixels / 37.93811 * 10, 2); }

std::shared_ptr<PageItem> newItem(const DrawRecord& r, int32_t type) {
    auto item = std::make_shared<PageItem>();
    item->SetX1(static_cast<float>(r.Left));
    item->SetY1(static_cast<float>(r.Top));
    item->SetX2(static_cast<float>(r.Right));
    item->SetY2(static_cast<float>(r.Bottom));
    item->SetItemType(type);
    return item;
}

void file(DrawRecord& r, std::shared_ptr<PageItem> item) {
    fillBorders(*item, settingsOf(r));
    if (r.ExportPages) recordPageItem(*r.ExportPages, r.PageNumber, item);
}

// Where a picture of this size goes inside the box: 0 left/top, 1 centred, 2 right/bottom.
QPointF placeInside(const QRectF& box, double w, double h, int32_t hAlign, int32_t vAlign) {
    double x = box.left(), y = box.top();
    if (hAlign == 1)
        x = box.left() + box.width() / 2 - w / 2;
    else if (hAlign == 2)
        x = box.right() - w;
    if (vAlign == 1)
        y = box.top() + box.height() / 2 - h / 2;
    else if (vAlign == 2)
        y = box.bottom() - h;
    return QPointF(std::round(x), std::round(y));
}

// Paints the picture at (pos, w x h); with clipping only the part inside the box, unscaled.
void paintPlaced(Surface& s, const Picture& picture, const QRectF& box, const QPointF& pos, double w, double h,
                 bool clip, double scale, bool smooth) {
    if (w < 1 || h < 1) return;
    if (!clip) {
        s.PaintPicture(picture, pos.x(), pos.y(), w, h, smooth);
        return;
    }
    const QRectF visible = QRectF(pos, QSizeF(w, h)).intersected(box);
    if (visible.width() < 1 || visible.height() < 1) return;
    const double sx = (visible.left() - pos.x()) / scale, sy = (visible.top() - pos.y()) / scale;
    s.PaintPicture(picture, visible.left(), visible.top(), visible.width(), visible.height(), sx, sy,
                   visible.width() / scale, visible.height() / scale, smooth);
}

} // namespace

void ElementPainters::BoxFill(DrawRecord& r) {
    const ElementClass& e = *r.Element;
    const bool filled = e.cellInt(CellKey::UseBackColor, 0) == 1;
    const std::string& backText = e.cellText(CellKey::BackColor);
    const OleColor back = colorFromNumber(backText.empty() ? kWhite : textToDouble(backText, kWhite), kWhite);
    if (r.Export) {
        auto item = newItem(r, PageItem::Rectangle);
        item->RectItem()->SetFillRect(filled);
        if (filled) item->RectItem()->SetBackColor(static_cast<int32_t>(back));
        file(r, std::move(item));
        return;
    }
    // The grey of an element hidden in the design view belongs to the design canvas; it marks
    // the element whether or not it has a background of its own.
    const bool grey = !r.DrawNormally && r.State == rs_Design && r.Target == rt_Canvas;
    if (!(filled || grey) || !r.Canvas) return;
    const QRectF box = targetBox(r);
    r.Canvas->FillRect(box.left(), box.top(), box.right(), box.bottom(), grey ? kButtonFace : back);
}

void ElementPainters::Borders(DrawRecord& r) {
    if (r.Export || !r.Canvas) return;
    const ElementSnapshot& e = settingsOf(r);
    const int32_t size = e.BorderSize;
    if (size <= 0) return;
    // On screen the width follows the zoom; on a page device units are already layout pixels.
    const double w = std::max(1.0, std::floor(size * r.Scale));
    const OleColor color = e.BorderColor;
    const QRectF b = targetBox(r);
    Surface& s = *r.Canvas;
    if (e.LeftBorder) s.FillRect(b.left(), b.top(), b.left() + w, b.bottom(), color);
    if (e.TopBorder) s.FillRect(b.left(), b.top(), b.right(), b.top() + w, color);
    if (e.RightBorder) s.FillRect(b.right() - w, b.top(), b.right(), b.bottom(), color);
    if (e.BottomBorder) s.FillRect(b.left(), b.bottom() - w, b.right(), b.bottom(), color);
}

void ElementPainters::Image(DrawRecord& r) {
    const ElementClass& e = *r.Element;
    const std::string key = e.GetProperty("IMAGEKEY");
    const PicturePtr picture = r.Images ? r.Images->Lookup(key) : nullptr;
    if (!picture || picture->IsNull()) {
        reportMissing(r, key);
        return;
    }
    const QRectF box = targetBox(r);
    const bool autoFit = e.GetInt("AUTOFIT", 0) == 1;
    const double w = autoFit ? box.width() : picture->Width() * r.Scale;
    const double h = autoFit ? box.height() : picture->Height() * r.Scale;
    const QPointF pos = placeInside(box, w, h, e.GetInt("ALIGNMENT", 0), e.GetInt("VALIGNMENT", 0));
    if (r.Export) {
        auto item = newItem(r, PageItem::Image);
        auto& im = *item->ImageItem();
        im.SetImageX1(static_cast<float>(toMillimetres(pos.x())));
        im.SetImageY1(static_cast<float>(toMillimetres(pos.y())));
        im.SetAutoFit(autoFit);
        im.SetImageUrl(e.GetProperty("IMGPATH"));
        im.SetImageHC(picture);
        im.SetPictureWidth(roundHalfEven(w));
        im.SetPictureHeight(roundHalfEven(h));
        file(r, std::move(item));
        return;
    }
    if (!r.Canvas) return;
    paintPlaced(*r.Canvas, *picture, box, pos, w, h, e.GetInt("CLIPPICTURE", 0) == 1, r.Scale > 0 ? r.Scale : 1.0,
                true);
}

void ElementPainters::Barcode(DrawRecord& r, const std::string& text) {
    const ElementClass& e = *r.Element;
    if (isSymbolType(e.GetInt("BARTYPE", 0))) {
        symbol(r, text);
        return;
    }
    BarCode code;
    code.SetDrawCanvas(std::make_shared<QImage>());
    code.SetWorkCanvas(std::make_shared<QImage>());
    code.SetAddLabel(e.GetInt("BARLABEL", 0) == 1);
    code.SetCaption(text);
    code.SetPrinterOptimize(e.GetInt("BAROPTIMIZED", 0) == 1);
    // The bars never need to be taller than the element's box: a huge "BARHEIGHT" would only
    // allocate a picture that is drawn outside it.
    const double scale = r.Scale > 0 ? r.Scale : 1.0;
    const double boxHeight = std::clamp(std::ceil((static_cast<double>(r.Bottom) - r.Top) / scale), 0.0, 2147483647.0);
    code.SetBarHeight(std::min(e.GetInt("BARHEIGHT", 0), static_cast<int32_t>(boxHeight)));
    code.SetBackColor(colorProperty(e, "BACKCOLOR", kWhite));
    code.SetBarCodeType(e.GetInt("BARTYPE", 0));
    code.SetIsActive(true);
    if (!code.Run()) {
        reportUnencodable(r, text, code.ErrorText());
        return;
    }
    const PicturePtr picture = code.BarCodeImage();
    if (!picture || picture->Width() < 1 || picture->Height() < 1) return;
    const QRectF box = targetBox(r);
    // One module is one layout pixel; the zoom scales it like everything else.
    const double w = picture->Width() * r.Scale, h = picture->Height() * r.Scale;
    const QPointF pos = placeInside(box, w, h, e.GetInt("ALIGNMENT", 0), e.GetInt("VALIGNMENT", 0));
    if (r.Export) {
        recordBarcode(r, picture, pos);
        return;
    }
    if (!r.Canvas) return;
    // Paper gets the picture's geometry as vectors, exact at the device's resolution; screens get
    // the picture itself, kept sharp: no smoothing between modules.
    if (r.Canvas->IsPaged())
        code.Shape().Paint(*r.Canvas, pos.x(), pos.y(), w / picture->Width());
    else
        r.Canvas->PaintPicture(*picture, pos.x(), pos.y(), w, h, false);
}

// The symbologies of the barcode library: as many whole modules of output pixels as fit the box
// (device pixels on paper, screen pixels on the canvas and the page picture), the symbol centred
// in it and never stretched unevenly. Linear symbols take "BARHEIGHT" as the height of their bars
// (the rest of the box when 0), within the box.
void ElementPainters::symbol(DrawRecord& r, const std::string& text) {
    const ElementClass& e = *r.Element;
    const int32_t type = e.GetInt("BARTYPE", 0);
    const bool linear = isLinearSymbol(type);
    BarCode code;
    code.SetDrawCanvas(std::make_shared<QImage>());
    code.SetBarCodeType(type);
    code.SetCaption(text);
    code.SetAddLabel(e.GetInt("BARLABEL", 0) == 1);
    code.SetEcc(e.GetInt("BARECC", 0));
    code.SetQuietZone(e.GetInt("BARQUIET", 1) != 0);
    code.SetBackColor(colorProperty(e, "BACKCOLOR", kWhite));
    code.SetIsActive(true);

    // Its size in modules, with bars one module tall.
    code.SetModuleSize(1);
    code.SetBarHeight(1);
    BarCodeShape modules;
    if (!code.Measure(modules)) {
        reportUnencodable(r, text, code.ErrorText());
        return;
    }
    const bool paged = !r.Export && r.Canvas && r.Canvas->IsPaged();
    const double pixels = paged ? r.Canvas->DeviceScale() : 1.0; // output pixels a target unit
    const QRectF box = targetBox(r);
    const double boxW = box.width() * pixels, boxH = box.height() * pixels;
    if (boxW < 1 || boxH < 1) return;
    const double beside = linear ? modules.Height - 1 : modules.Height; // what is not bar, in modules
    const double fit = std::min(boxW / modules.Width, boxH / std::max(1.0, linear ? beside + 1 : beside));
    const int32_t module = static_cast<int32_t>(std::clamp(std::floor(fit), 1.0, 4096.0));
    code.SetModuleSize(module);
    if (linear) {
        const double room = boxH - beside * module;
        const double asked = e.GetInt("BARHEIGHT", 0) * std::max(0.0, r.Scale) * pixels;
        const double bars = asked > 0 ? std::min(asked, room) : room;
        code.SetBarHeight(static_cast<int32_t>(std::clamp(std::floor(bars), static_cast<double>(module), 1e9)));
    }

    if (paged) {
        BarCodeShape shape;
        if (!code.Measure(shape)) return reportUnencodable(r, text, code.ErrorText());
        const double w = shape.Width / pixels, h = shape.Height / pixels;
        const QPointF pos(box.left() + (box.width() - w) / 2, box.top() + (box.height() - h) / 2);
        shape.Paint(*r.Canvas, pos.x(), pos.y(), 1.0 / pixels);
        return;
    }
    if (!code.Run()) return reportUnencodable(r, text, code.ErrorText());
    const PicturePtr picture = code.BarCodeImage();
    if (!picture || picture->Width() < 1 || picture->Height() < 1) return;
    // Below one pixel a module (a far zoomed-out view) the picture shrinks as a whole.
    const double shrink = fit < 1 ? fit : 1.0;
    const double w = picture->Width() * shrink, h = picture->Height() * shrink;
    const QPointF pos = placeInside(box, w, h, 1, 1);
    if (r.Export) {
        recordBarcode(r, picture, pos);
        return;
    }
    if (r.Canvas) r.Canvas->PaintPicture(*picture, pos.x(), pos.y(), w, h, false);
}

void ElementPainters::recordBarcode(DrawRecord& r, const PicturePtr& picture, const QPointF& pos) {
    auto item = newItem(r, PageItem::Barcode);
    auto& bc = *item->BarCodeClass();
    bc.SetImageX1(roundHalfEven(toMillimetres(pos.x())));
    bc.SetImageY1(roundHalfEven(toMillimetres(pos.y())));
    bc.SetImageHC(picture);
    bc.SetPictureWidth(picture->Width());
    bc.SetPictureHeight(picture->Height());
    file(r, std::move(item));
}

// A barcode whose text its symbology cannot hold draws nothing. On paper and in the export the
// reason goes to the message hook once per element and reason, so that a long run says it once;
// the screen redraws too often to say anything, and an empty text is simply no barcode.
void ElementPainters::reportUnencodable(const DrawRecord& r, const std::string& text, const std::string& reason) {
    if (text.empty() || reason.empty() || !(r.Export || r.Target == rt_Paged)) return;
    const ElementClass& e = *r.Element;
    const std::string column = e.GetProperty("DATAKEY");
    const bool ofColumn = !column.empty() && !e.GetProperty("DATASOURCE").empty();
    const std::string subject = ofColumn ? column : e.Key();
    noteOnce({qnote_BarcodeNotDrawn, subject,
              (ofColumn ? libraryText("ElementPainters", "barcode of column %1 is not drawn: %2")
                        : libraryText("ElementPainters", "barcode %1 is not drawn: %2"))
                  .arg(subject)
                  .arg(reason)});
}

// An image that names a picture the document does not hold draws nothing; on paper, in the page
// picture and in the export a host that takes notes hears of it (a batch fails that document).
// The design canvas says nothing: a layout being made may name pictures still to come.
void ElementPainters::reportMissing(const DrawRecord& r, const std::string& key) {
    if (key.empty() || !(r.Export || r.Target == rt_Paged || r.Target == rt_PageBitmap)) return;
    noteOnce(
        {qnote_PictureMissing, key,
         libraryText("ElementPainters", "picture %1 is missing: the report holds no picture of that key").arg(key)});
}

void ElementPainters::noteOnce(const LibraryNote& note) {
    constexpr size_t kMostNotes = 100;
    if (m_reported.size() >= kMostNotes || !m_reported.insert(note.Text).second) return;
    showNote(note);
}

void ElementPainters::FieldFrame(DrawRecord& r) {
    if (r.Export || !r.Canvas || r.State != 1 || !r.DrawNormally) return;
    Surface& s = *r.Canvas;
    const QRectF b = targetBox(r);
    const int32_t oldStyle = s.DrawStyle();
    // A sunken frame: shadow outside, a dotted light line inside, a shadow line at the bottom.
    s.SetDrawStyle(0);
    s.Box(b.left() + 2, b.top() + 2, b.right() - 2, b.bottom() - 2, kButtonShadow);
    s.SetDrawStyle(2);
    s.Box(b.left() + 1, b.top() + 1, b.right() - 1, b.bottom() - 1, kButtonFace);
    s.SetDrawStyle(0);
    s.Line(b.left(), b.bottom() - 1, b.right() - 1, b.bottom() - 1, kButtonShadow);
    if (r.Element->Type() == qsl_DataField || r.Element->Type() == qsl_DetailField) {
        const double row = dataRowHeight(*r.Element) * r.Scale;
        if (row >= 1 && b.height() > row) {
            const double y = std::round(b.top() + row);
            s.Line(b.left() + 2, y, b.right() - 2, y, kButtonShadow);
            s.SetDrawStyle(2);
            s.Line(b.left() + 2, y + 1, b.right() - 2, y + 1, kButtonFace);
        }
    }
    s.SetDrawStyle(oldStyle);
}

} // namespace quillstone
