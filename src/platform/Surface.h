#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Picture.h"

class QFontMetricsF;
class QRawFont;
class QString;
class QPainter;
class QTextLayout;
class QPagedPaintDevice;
class QPaintDevice;

namespace quillstone {

class PdfActualText;

// Text drawing flags (the classic values, so that callers can keep them as numbers).
enum SurfaceTextFlags : int32_t {
    st_Left = 0,
    st_Center = 1,
    st_Right = 2,
    st_WordBreak = 16,
    st_Start = 0x100000, // the edge the text starts from: left, or right for right-to-left text
    st_CalcRect = 1024,
    st_NoPrefix = 2048, // draw "&" as it stands instead of as a mnemonic marker
};

// The drawing surface every painter draws on: a raster image (design canvas, page bitmap,
// barcode canvas), a printer page or a PDF page. One unit is one pixel of the image; on a paged
// device one unit is 1/96 inch (a layout pixel) so that the same drawing code serves both.
// Measuring and drawing use the same font on the same device, so they agree.
// All painter state changes are undone when the surface ends.
class Surface {
public:
    // Draws on the image; the image must outlive the surface.
    explicit Surface(QImage& image);
    // Draws on a printer or PDF writer page; NewPage() moves to the next page. gridDpi, when
    // given, is the resolution the output's pixels stand for (barcode modules and the drawable
    // size in whole pixels of it) on a device whose own resolution is only its unit: a PDF
    // writer at 96 dpi draws layout pixels with no painter scale yet keeps a 1200-dpi grid.
    explicit Surface(QPagedPaintDevice& device, int gridDpi = 0);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    bool IsActive() const; // false when the device could not be opened for painting
    bool IsPaged() const { return m_paged != nullptr; }
    // Size of the drawable area in units.
    int32_t Width() const;
    int32_t Height() const;
    // Output pixels per unit (1 on images): the device's pixels, or those of the grid.
    double DeviceScale() const { return m_gridDpi > 0 ? m_gridDpi / 96.0 : m_scale; }

    // ---- pen, colours ----
    void SetDrawWidth(int32_t width); // pen width in units, at least 1
    int32_t DrawWidth() const { return m_drawWidth; }
    void SetDrawStyle(int32_t style); // 0 solid, 2 dotted
    int32_t DrawStyle() const { return m_drawStyle; }
    void SetForeColor(OleColor c) { m_foreColor = c; }
    OleColor ForeColor() const { return m_foreColor; }
    void SetBackColor(OleColor c) { m_backColor = c; }
    OleColor BackColor() const { return m_backColor; }

    // ---- shapes (coordinates in units) ----
    // A line from (x1,y1) to (x2,y2), both ends included, in the current pen and the colour.
    void Line(double x1, double y1, double x2, double y2, OleColor color);
    // Rectangle outline through the two corners in the current pen.
    void Box(double x1, double y1, double x2, double y2, OleColor color);
    // Filled rectangle covering [left, right) x [top, bottom), no outline.
    void FillRect(double left, double top, double right, double bottom, OleColor color);
    // Fills every rectangle. On a paged device they are one filled area, so that no seam shows
    // where two of them touch; on an image each is filled as FillRect does.
    void FillRects(const std::vector<QRectF>& rects, OleColor color);
    void SetPixel(int32_t x, int32_t y, OleColor color);
    // Wipes the whole surface with BackColor().
    void Clear();

    // ---- text ----
    void SetFont(const QFont& font); // point size as for a 96-dpi screen
    void SetFont(const std::string& name, double pointSize, bool bold = false, bool italic = false,
                 bool underline = false);
    const QFont& Font() const { return m_font; }
    double TextWidth(const std::string& text) const;  // one line, units
    double TextHeight(const std::string& text) const; // line height times the lines of the text
    double Ascent() const;                            // from the top of a line to its baseline
    double CurrentX = 0;
    double CurrentY = 0;
    // Prints the text at (CurrentX, CurrentY) in ForeColor(); CurrentY moves down one line.
    void Print(const std::string& text);
    // Height in units that the text needs when drawn with the flags into a box of this width
    // (word-wrapped when st_WordBreak is set).
    int32_t MeasureText(const std::string& text, double width, int32_t flags) const;
    // Where each line of the text starts (a byte offset into text) and where its bottom is, in
    // units from the top, when drawn with the flags into a box of this width: the lines
    // MeasureText counts, for cutting a text between two lines.
    struct TextLine {
        size_t Start = 0;
        double Bottom = 0;
    };
    std::vector<TextLine> TextLines(const std::string& text, double width, int32_t flags) const;
    // Draws the text into the rectangle with the flags (alignment, word break, mnemonic "&").
    // Right-to-left text runs from the right; its alignment edge is the one the flags name. Of a
    // long text only what the rectangle can show is laid out (see shownPart). False when the text
    // is taller than the rectangle, which cuts it.
    bool DrawText(const std::string& text, const QRectF& rect, int32_t flags, OleColor color);
    // On a PDF page: clusters whose glyphs cannot name their characters carry them in the file
    // (see PdfActualText), so that the text extracts and searches as written. Null: drawn plainly.
    void SetActualText(PdfActualText* marks) { m_marks = marks; }

    // ---- pictures ----
    // Draws the picture stretched into (x, y, w, h); with a source rectangle only that part.
    // smooth = false keeps hard edges between pixels (barcode modules). A paged device keeps the
    // picture's pixels exactly unless it came from a JPEG file, which may stay JPEG.
    void PaintPicture(const Picture& picture, double x, double y, double w, double h, bool smooth = true);
    void PaintPicture(const Picture& picture, double x, double y, double w, double h, double sx, double sy, double sw,
                      double sh, bool smooth = true);

    // ---- paged devices ----
    bool NewPage();
    // Finishes drawing; the surface cannot be used afterwards.
    void End();

    // The painter, for drawing code of the platform layer only.
    QPainter& painter();

private:
    QString shownPart(const std::string& text, const QRectF& rect, int32_t flags) const;
    void applyPen(OleColor color);
    void applyFont() const;
    const QFontMetricsF& metrics() const;
    double quickWidth(const QString& text) const;
    struct FaceAdvances;
    FaceAdvances& currentFace() const;
    // Right-to-left and complex-script text is laid out here, the same way for measuring and
    // drawing; the layout's lines are placed from the top of a box of this width.
    double layOut(QTextLayout& layout, double width, int32_t flags) const;
    bool drawLaidOut(const QString& text, const QRectF& rect, int32_t flags);
    bool drawMarkedLine(const QTextLayout& layout, int line, const QPointF& origin);

    std::unique_ptr<QPainter> m_painter;
    QImage* m_image = nullptr;
    QPagedPaintDevice* m_paged = nullptr;
    double m_scale = 1.0; // the painter's scale: device pixels per unit
    int m_gridDpi = 0;    // 0: the device's own pixels are the output's
    int32_t m_drawWidth = 1;
    int32_t m_drawStyle = 0;
    OleColor m_foreColor = 0;
    OleColor m_backColor = 0xFFFFFF;
    QFont m_font;
    // The font is put on the painter when text first needs it, so that a surface whose texts all
    // name their own font never loads the default one.
    mutable bool m_fontPending = true;
    // Metrics of the applied font on this device, looked up once per font.
    mutable std::unique_ptr<QFontMetricsF> m_metrics;
    mutable double m_lineHeight = 0, m_ascent = 0; // of m_metrics
    // The faces applied on this surface, each with the advances of the characters measured in it,
    // kept across font changes: a page switches between a few fonts element by element.
    mutable std::vector<std::unique_ptr<FaceAdvances>> m_faces;
    mutable FaceAdvances* m_face = nullptr; // of the applied font, found when a text needs it
    PdfActualText* m_marks = nullptr;
};

} // namespace quillstone
