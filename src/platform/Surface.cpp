#include "platform/Surface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace quillstone {

namespace {
QString qstr(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int qtFlags(int32_t flags) {
    int f = Qt::AlignTop;
    if (flags & st_Center)
        f |= Qt::AlignHCenter;
    else if (flags & st_Right)
        f |= Qt::AlignRight;
    else
        f |= Qt::AlignLeft;
    if (flags & st_WordBreak) f |= Qt::TextWordWrap;
    if (!(flags & st_NoPrefix)) f |= Qt::TextShowMnemonic;
    return f;
}

// The face drawn for a family a layout names. A family this machine lacks falls back the way it
// did before the fonts for the world's scripts were installed: to DejaVu rather than to the
// Noto face fontconfig now prefers, so that installing those fonts moves no line of an existing
// report. Glyphs the face lacks still come from any installed font.
QString drawnFamily(const QString& family) {
    static std::mutex mutex;
    static std::unordered_map<QString, QString> known;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = known.find(family);
    if (it != known.end()) return it->second;
    QString drawn = family;
    const QString chosen = QFontInfo(QFont(family)).family();
    if (chosen != family && !family.startsWith(QLatin1String("Noto "), Qt::CaseInsensitive)) {
        static const std::pair<const char*, const char*> kEarlierFallback[] = {
            {"Noto Sans", "DejaVu Sans"}, {"Noto Serif", "DejaVu Serif"}, {"Noto Sans Mono", "DejaVu Sans Mono"}};
        for (const auto& [noto, earlier] : kEarlierFallback)
            if (chosen == QLatin1String(noto) && QFontInfo(QFont(QLatin1String(earlier))).family() == earlier)
                drawn = QLatin1String(earlier);
    }
    known.emplace(family, drawn);
    return drawn;
}

// The classic mnemonic rule: a text without "&" lays out like plain text.
bool needsMnemonics(const QString& text, int32_t flags) {
    return !(flags & st_NoPrefix) && text.contains(QLatin1Char('&'));
}
} // namespace

Surface::Surface(QImage& image) : m_painter(std::make_unique<QPainter>()), m_image(&image) {
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSizeF(10);
    if (!image.isNull()) m_painter->begin(&image);
    if (m_painter->isActive()) {
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    applyFont();
}

Surface::Surface(QPagedPaintDevice& device) : m_painter(std::make_unique<QPainter>()), m_paged(&device) {
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSizeF(10);
    m_painter->begin(&device);
    if (m_painter->isActive()) {
        // One unit is a layout pixel (1/96 inch) on every page device.
        m_scale = device.logicalDpiX() / 96.0;
        m_painter->scale(m_scale, device.logicalDpiY() / 96.0);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    applyFont();
}

Surface::~Surface() { End(); }

bool Surface::IsActive() const { return m_painter && m_painter->isActive(); }

int32_t Surface::Width() const {
    if (m_image) return m_image->width();
    if (m_paged) return static_cast<int32_t>(std::lround(m_paged->width() / m_scale));
    return 0;
}

int32_t Surface::Height() const {
    if (m_image) return m_image->height();
    if (m_paged) return static_cast<int32_t>(std::lround(m_paged->height() / (m_paged->logicalDpiY() / 96.0)));
    return 0;
}

void Surface::SetDrawWidth(int32_t width) { m_drawWidth = std::max(1, width); }
void Surface::SetDrawStyle(int32_t style) { m_drawStyle = style; }

void Surface::applyPen(OleColor color) {
    QPen pen(toQColor(color));
    pen.setWidthF(m_drawWidth);
    pen.setStyle(m_drawStyle == 2 ? Qt::DotLine : (m_drawStyle == 1 ? Qt::DashLine : Qt::SolidLine));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
}

void Surface::Line(double x1, double y1, double x2, double y2, OleColor color) {
    if (!IsActive()) return;
    applyPen(color);
    if (m_drawWidth == 1 && m_drawStyle == 0 && (x1 == x2 || y1 == y2)) {
        // Axis-parallel hair lines as filled pixels: exact on every device, both ends included.
        m_painter->fillRect(QRectF(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1) + 1, std::fabs(y2 - y1) + 1),
                            toQColor(color));
        return;
    }
    m_painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Surface::Box(double x1, double y1, double x2, double y2, OleColor color) {
    if (!IsActive()) return;
    applyPen(color);
    m_painter->drawRect(
        QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))));
}

void Surface::FillRect(double left, double top, double right, double bottom, OleColor color) {
    if (!IsActive() || right <= left || bottom <= top) return;
    m_painter->fillRect(QRectF(left, top, right - left, bottom - top), toQColor(color));
}

void Surface::SetPixel(int32_t x, int32_t y, OleColor color) {
    if (!IsActive()) return;
    m_painter->fillRect(QRectF(x, y, 1, 1), toQColor(color));
}

void Surface::Clear() {
    if (!IsActive()) return;
    m_painter->save();
    m_painter->resetTransform();
    m_painter->fillRect(QRect(0, 0, m_painter->device()->width(), m_painter->device()->height()),
                        toQColor(m_backColor));
    m_painter->restore();
    CurrentX = CurrentY = 0;
}

void Surface::SetFont(const QFont& font) {
    m_font = font;
    applyFont();
}

void Surface::SetFont(const std::string& name, double pointSize, bool bold, bool italic, bool underline) {
    QFont f(qstr(name.empty() ? std::string("Arial") : name));
    f.setPointSizeF(pointSize > 0 ? pointSize : 1.0);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    SetFont(f);
}

void Surface::applyFont() {
    if (!m_painter->isActive()) return;
    // Point sizes are meant for a 96-dpi screen: a 10-point font is 13.3 units tall on every
    // device (on a page device the painter's scale maps units to device pixels).
    QFont f = m_font;
    const QString drawn = drawnFamily(m_font.family());
    if (drawn != m_font.family()) f.setFamily(drawn);
    if (m_font.pointSizeF() > 0) f.setPointSizeF(m_font.pointSizeF() * 96.0 / m_painter->device()->logicalDpiY());
    m_painter->setFont(f);
    m_metrics.reset();
    m_raw.reset();
}

const QFontMetricsF& Surface::metrics() const {
    if (!m_metrics) {
        m_metrics = std::make_unique<QFontMetricsF>(m_painter->font(), m_painter->device());
        // Asked for every line drawn; Qt works them out afresh on every call.
        m_lineHeight = m_metrics->height();
        m_ascent = m_metrics->ascent();
    }
    return *m_metrics;
}

double Surface::TextWidth(const std::string& text) const {
    if (!m_painter->isActive()) return 0;
    return metrics().horizontalAdvance(qstr(text));
}

double Surface::TextHeight(const std::string& text) const {
    if (!m_painter->isActive()) return 0;
    const QFontMetricsF& fm = metrics();
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return fm.height() * lines;
}

void Surface::Print(const std::string& text) {
    if (!IsActive()) return;
    const QFontMetricsF& fm = metrics();
    m_painter->setPen(toQColor(m_foreColor));
    m_painter->drawText(QPointF(CurrentX, CurrentY + fm.ascent()), qstr(text));
    CurrentY += fm.height();
}

int32_t Surface::MeasureText(const std::string& text, double width, int32_t flags) const {
    if (!m_painter->isActive()) return 0;
    const QFontMetricsF& fm = metrics();
    const QString s = qstr(text);
    const bool multiLine = s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    if (!multiLine && !needsMnemonics(s, flags) && (!(flags & st_WordBreak) || fm.horizontalAdvance(s) <= width))
        return static_cast<int32_t>(std::ceil(fm.height()));
    const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e7), qtFlags(flags), s);
    return static_cast<int32_t>(std::ceil(r.height()));
}

double Surface::quickWidth(const QString& text) const {
    if (!m_raw) m_raw = std::make_unique<QRawFont>(QRawFont::fromFont(m_painter->font()));
    if (!m_raw->isValid()) return metrics().horizontalAdvance(text);
    double w = 0;
    const auto glyphs = m_raw->glyphIndexesForString(text);
    for (const QPointF& a : m_raw->advancesForGlyphIndexes(glyphs)) w += a.x();
    return w;
}

void Surface::DrawText(const std::string& text, const QRectF& rect, int32_t flags, OleColor color) {
    if (!IsActive() || text.empty()) return;
    const QString s = qstr(text);
    const QColor pen = toQColor(color);
    // Text takes only the pen's colour; a run of cells in one colour sets it once.
    if (m_painter->pen().style() != Qt::SolidLine || m_painter->pen().color() != pen) m_painter->setPen(pen);
    metrics();
    const bool multiLine = s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    if (!multiLine && !needsMnemonics(s, flags) && m_lineHeight <= rect.height()) {
        // Fast path: one line that fits is drawn at its position without a layout, and shaped
        // only once. The fit test sums the glyph advances without shaping; kerning moves a line
        // by a fraction of a pixel at most, which the margin covers.
        const double w = quickWidth(s);
        if (w + 1.0 <= rect.width()) {
            double x = rect.left();
            if (flags & st_Center)
                x = rect.left() + (rect.width() - w) / 2;
            else if (flags & st_Right)
                x = rect.right() - w;
            m_painter->drawText(QPointF(x, rect.top() + m_ascent), s);
            return;
        }
    }
    // Qt lays the text out in the box and clips only what would spill out of it.
    m_painter->drawText(rect, qtFlags(flags), s);
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double w, double h, bool smooth) {
    if (!IsActive() || picture.IsNull() || w <= 0 || h <= 0) return;
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    m_painter->drawImage(QRectF(x, y, w, h), picture.Image());
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double w, double h, double sx, double sy,
                           double sw, double sh, bool smooth) {
    if (!IsActive() || picture.IsNull() || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    m_painter->drawImage(QRectF(x, y, w, h), picture.Image(), QRectF(sx, sy, sw, sh));
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

bool Surface::NewPage() {
    if (!m_paged || !IsActive()) return false;
    return m_paged->newPage();
}

void Surface::End() {
    if (m_painter && m_painter->isActive()) m_painter->end();
}

} // namespace quillstone
