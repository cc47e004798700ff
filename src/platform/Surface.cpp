#include "platform/Surface.h"

#include "platform/PdfActualText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>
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

// The face drawn for a family a layout names, given the face the font system chose for it on
// this device. A family this machine lacks falls back the way it did before the fonts for the
// world's scripts were installed: to DejaVu rather than to the Noto face fontconfig now prefers,
// so that installing those fonts moves no line of an existing report. Glyphs the face lacks
// still come from any installed font. Decided once per family.
template <typename Chosen> std::optional<QString> earlierFallback(const QString& family, Chosen chosenFace) {
    static std::mutex mutex;
    static std::unordered_map<QString, std::optional<QString>> known;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = known.find(family);
    if (it != known.end()) return it->second;
    const QString chosen = chosenFace();
    std::optional<QString> drawn;
    if (chosen != family && !family.startsWith(QLatin1String("Noto "), Qt::CaseInsensitive)) {
        static const std::pair<const char*, const char*> kEarlier[] = {
            {"Noto Sans", "DejaVu Sans"}, {"Noto Serif", "DejaVu Serif"}, {"Noto Sans Mono", "DejaVu Sans Mono"}};
        for (const auto& [noto, earlier] : kEarlier)
            if (chosen == QLatin1String(noto) && QFontDatabase::hasFamily(QLatin1String(earlier)))
                drawn = QLatin1String(earlier);
    }
    known.emplace(family, drawn);
    return drawn;
}

// Text beyond the Latin, Greek, Cyrillic and Armenian letters is laid out line by line here (see
// layOut): right to left where it starts so, and on a PDF page with its characters marked
// where the glyphs cannot name them. Text before that keeps the classic drawing.
bool needsOwnLayout(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0590) return true;
    return false;
}

// For each glyph of a face, the lowest character the face draws with it. The PDF writer names a
// glyph by that character in the file, so a character with a lower twin (a CJK ideograph and
// its Kangxi radical, an Arabic letter and its presentation form) extracts as the twin.
class GlyphNames {
public:
    static char32_t nameOf(const QRawFont& font, quint32 glyph) {
        static std::mutex mutex;
        static std::unordered_map<QString, std::unordered_map<quint32, char32_t>> faces;
        const QString key = font.familyName() + u'|' + font.styleName() + u'|' + QString::number(font.weight()) + u'|' +
                            QString::number(font.style());
        const std::lock_guard<std::mutex> lock(mutex);
        auto face = faces.find(key);
        if (face == faces.end()) face = faces.emplace(key, namesOf(font)).first;
        auto found = face->second.find(glyph);
        return found == face->second.end() ? 0 : found->second;
    }

private:
    static std::unordered_map<quint32, char32_t> namesOf(const QRawFont& font) {
        std::vector<QChar> chars;
        chars.reserve(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c) chars.push_back(QChar(static_cast<char16_t>(c)));
        std::vector<quint32> glyphs(chars.size());
        int count = static_cast<int>(glyphs.size());
        std::unordered_map<quint32, char32_t> names;
        if (!font.glyphIndexesForChars(chars.data(), static_cast<int>(chars.size()), glyphs.data(), &count))
            return names;
        for (int c = 0; c < count; ++c)
            if (glyphs[c] != 0 && !QChar::isSurrogate(static_cast<char32_t>(c))) names.emplace(glyphs[c], c);
        return names;
    }
};

// The text as the classic drawing shows it: a carriage return is a blank, a line feed breaks the
// line, "&&" is one ampersand and a single "&" underlines the character after it (at *underline).
// With from, each character of the result gets the index in text of the character it stands for.
QString preparedText(const QString& text, int32_t flags, int* underline, std::vector<qsizetype>* from = nullptr) {
    QString out;
    out.reserve(text.size());
    *underline = -1;
    const bool mnemonics = !(flags & st_NoPrefix);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const qsizetype at = i;
        if (c == u'\r') {
            out += u' ';
        } else if (c == u'\n') {
            out += QChar::LineSeparator;
        } else if (mnemonics && c == u'&' && i + 1 < text.size()) {
            if (text[i + 1] != u'&' && *underline < 0) *underline = static_cast<int>(out.size());
            out += text[++i];
        } else if (!(mnemonics && c == u'&')) {
            out += c;
        } else {
            continue;
        }
        if (from) from->push_back(at);
    }
    return out;
}

// A text at most this much taller than its box counts as whole: what is cut is the empty bottom
// of its last line, and layouts round lines to fractions of a unit.
constexpr double kFitSlack = 1.0;

// The classic mnemonic rule: a text without "&" lays out like plain text.
bool needsMnemonics(const QString& text, int32_t flags) {
    return !(flags & st_NoPrefix) && text.contains(QLatin1Char('&'));
}
} // namespace

// A face's raw font and the advances of the first 256 characters in it, each read from the face
// when a text first needs it: a table look-up per character costs far less than asking the face
// for the glyphs of every cell, and gives the very advances the face gives glyph by glyph.
struct Surface::FaceAdvances {
    QFont font;
    QRawFont raw;
    enum Known : uint8_t { Unknown, Read, Missing };
    std::array<Known, 256> known{};
    std::array<double, 256> advances{};

    explicit FaceAdvances(const QFont& f) : font(f), raw(QRawFont::fromFont(f)) {}

    // False when the face has no glyph for the character.
    bool advance(char16_t c, double& out) {
        if (known[c] == Unknown) {
            const QChar ch(c);
            quint32 glyph = 0;
            int count = 1;
            QPointF step;
            const bool drawn = raw.glyphIndexesForChars(&ch, 1, &glyph, &count) && count == 1 && glyph != 0 &&
                               raw.advancesForGlyphIndexes(&glyph, &step, 1);
            known[c] = drawn ? Read : Missing;
            advances[c] = drawn ? step.x() : 0;
        }
        out = advances[c];
        return known[c] == Read;
    }
};

Surface::Surface(QImage& image) : m_painter(std::make_unique<QPainter>()), m_image(&image) {
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSizeF(10);
    if (!image.isNull()) m_painter->begin(&image);
    if (m_painter->isActive()) {
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
}

Surface::Surface(QPagedPaintDevice& device, int gridDpi)
    : m_painter(std::make_unique<QPainter>()), m_paged(&device), m_gridDpi(gridDpi) {
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSizeF(10);
    m_painter->begin(&device);
    if (m_painter->isActive()) {
        // One unit is a layout pixel (1/96 inch) on every page device.
        m_scale = device.logicalDpiX() / 96.0;
        // A painter with no scale lets the PDF writer draw each text without a matrix of its own.
        if (device.logicalDpiX() != 96 || device.logicalDpiY() != 96)
            m_painter->scale(m_scale, device.logicalDpiY() / 96.0);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
}

Surface::~Surface() { End(); }

bool Surface::IsActive() const { return m_painter && m_painter->isActive(); }

int32_t Surface::Width() const {
    if (m_image) return m_image->width();
    if (m_paged && m_gridDpi > 0)
        return static_cast<int32_t>(
            std::lround(m_paged->pageLayout().paintRectPixels(m_gridDpi).width() / DeviceScale()));
    if (m_paged) return static_cast<int32_t>(std::lround(m_paged->width() / m_scale));
    return 0;
}

int32_t Surface::Height() const {
    if (m_image) return m_image->height();
    if (m_paged && m_gridDpi > 0)
        return static_cast<int32_t>(
            std::lround(m_paged->pageLayout().paintRectPixels(m_gridDpi).height() / DeviceScale()));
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

void Surface::FillRects(const std::vector<QRectF>& rects, OleColor color) {
    if (!IsActive() || rects.empty()) return;
    if (!m_paged) {
        for (const QRectF& r : rects) FillRect(r.left(), r.top(), r.right(), r.bottom(), color);
        return;
    }
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    for (const QRectF& r : rects)
        if (r.width() > 0 && r.height() > 0) area.addRect(r);
    m_painter->fillPath(area, toQColor(color));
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

QPainter& Surface::painter() {
    if (m_fontPending) applyFont();
    return *m_painter;
}

void Surface::applyFont() const {
    m_fontPending = false;
    if (!m_painter->isActive()) return;
    // Point sizes are meant for a 96-dpi screen: a 10-point font is 13.3 units tall on every
    // device (on a page device the painter's scale maps units to device pixels).
    QFont f = m_font;
    if (m_font.pointSizeF() > 0) f.setPointSizeF(m_font.pointSizeF() * 96.0 / m_painter->device()->logicalDpiY());
    m_painter->setFont(f);
    if (auto earlier = earlierFallback(m_font.family(), [this] { return m_painter->fontInfo().family(); })) {
        f.setFamily(*earlier);
        m_painter->setFont(f);
    }
    m_metrics.reset();
    m_face = nullptr;
}

const QFontMetricsF& Surface::metrics() const {
    if (m_fontPending) applyFont();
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

double Surface::Ascent() const {
    if (!m_painter->isActive()) return 0;
    metrics();
    return m_ascent;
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
    // A long text is measured as far as a box of 16,384 units (a page of more than four metres)
    // would show it: no row grows taller than that.
    const QString s = shownPart(text, QRectF(0, 0, width, 16384), flags);
    if (needsOwnLayout(s)) {
        int underline = -1;
        QTextLayout layout(preparedText(s, flags, &underline), m_painter->font(), m_painter->device());
        return static_cast<int32_t>(std::ceil(layOut(layout, width, flags)));
    }
    const bool multiLine = s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    if (!multiLine && !needsMnemonics(s, flags) && (!(flags & st_WordBreak) || fm.horizontalAdvance(s) <= width))
        return static_cast<int32_t>(std::ceil(fm.height()));
    const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e7), qtFlags(flags), s);
    return static_cast<int32_t>(std::ceil(r.height()));
}

std::vector<Surface::TextLine> Surface::TextLines(const std::string& text, double width, int32_t flags) const {
    std::vector<TextLine> lines;
    if (!m_painter->isActive() || text.empty()) return lines;
    if (m_fontPending) applyFont();
    const QString s = qstr(text);
    std::vector<qsizetype> from;
    int underline = -1;
    QTextLayout layout(preparedText(s, flags, &underline, &from), m_painter->font(), m_painter->device());
    layOut(layout, width, flags);
    // Byte offsets of the characters: a line starts where its first character's bytes do.
    std::vector<size_t> bytes(static_cast<size_t>(s.size()) + 1, text.size());
    size_t b = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        bytes[static_cast<size_t>(i)] = b;
        const char16_t c = s[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < s.size()) {
            bytes[static_cast<size_t>(++i)] = b;
            b += 4;
        } else {
            b += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int start = line.textStart();
        const qsizetype raw = start < static_cast<int>(from.size()) ? from[static_cast<size_t>(start)] : s.size();
        lines.push_back({bytes[static_cast<size_t>(raw)], line.y() + line.ascent() + line.descent()});
    }
    return lines;
}

Surface::FaceAdvances& Surface::currentFace() const {
    if (m_face) return *m_face;
    if (m_fontPending) applyFont();
    const QFont& font = m_painter->font();
    for (const auto& face : m_faces)
        if (face->font == font) return *(m_face = face.get());
    constexpr size_t kKept = 8;
    if (m_faces.size() == kKept) m_faces.erase(m_faces.begin());
    m_faces.push_back(std::make_unique<FaceAdvances>(font));
    return *(m_face = m_faces.back().get());
}

double Surface::quickWidth(const QString& text) const {
    FaceAdvances& face = currentFace();
    if (!face.raw.isValid()) return metrics().horizontalAdvance(text);
    double w = 0;
    bool latin = true;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            latin = false;
            break;
        }
        double a = 0;
        // A character the face lacks is drawn in another font: only a layout knows its width.
        if (!face.advance(c.unicode(), a)) return -1;
        w += a;
    }
    if (latin) return w;
    w = 0;
    const auto glyphs = face.raw.glyphIndexesForString(text);
    if (glyphs.contains(0u)) return -1;
    for (const QPointF& a : face.raw.advancesForGlyphIndexes(glyphs)) w += a.x();
    return w;
}

// A long text shows in its box only what the box holds: as many lines as fit, each at most as many
// characters as the box is wide in the narrowest characters of the font (an eighth of its
// height), and a margin. The rest is never laid out or written, so a value of a megabyte in a
// small box costs what the box shows. The part kept is the one the alignment shows: the start,
// the end of left-to-right text aligned right, the middle of centred text.
QString Surface::shownPart(const std::string& text, const QRectF& rect, int32_t flags) const {
    constexpr size_t kLong = 1024;
    if (text.size() <= kLong) return qstr(text);
    const QFontMetricsF& fm = metrics();
    const double lineHeight = std::max(1.0, fm.height());
    const double narrowest = std::max(1.0, lineHeight / 8);
    const double lines = std::floor(std::max(0.0, rect.height()) / lineHeight) + 2;
    const double perLine = std::floor(std::max(0.0, rect.width()) / narrowest) + 2;
    const auto keep = static_cast<qsizetype>(std::clamp(lines * perLine, double(kLong), 1e7));
    QString s = qstr(text);
    if (s.size() <= keep) return s;
    const bool multiLine = s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    const bool endShows = !(flags & st_WordBreak) && !multiLine && !s.isRightToLeft();
    qsizetype from = 0;
    if (endShows && (flags & st_Right))
        from = s.size() - keep;
    else if (endShows && (flags & st_Center))
        from = (s.size() - keep) / 2;
    // Not between the two halves of a character beyond the first 65,536.
    if (from > 0 && s[from].isLowSurrogate()) ++from;
    qsizetype count = keep;
    if (from + count < s.size() && s[from + count].isLowSurrogate()) ++count;
    return s.mid(from, count);
}

bool Surface::DrawText(const std::string& text, const QRectF& rect, int32_t flags, OleColor color) {
    if (!IsActive() || text.empty()) return true;
    const QString s = shownPart(text, rect, flags);
    const QColor pen = toQColor(color);
    // Text takes only the pen's colour; a run of cells in one colour sets it once.
    if (m_painter->pen().style() != Qt::SolidLine || m_painter->pen().color() != pen) m_painter->setPen(pen);
    metrics();
    if (needsOwnLayout(s)) return drawLaidOut(s, rect, flags);
    const bool multiLine = s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    if (!multiLine && !needsMnemonics(s, flags) && m_lineHeight <= rect.height()) {
        // Fast path: one line that fits is drawn at its position without a layout, and shaped
        // only once. The fit test sums the glyph advances without shaping; kerning moves a line
        // by a fraction of a pixel at most, which the margin covers.
        const double w = quickWidth(s);
        if (w >= 0 && w + 1.0 <= rect.width()) {
            double x = rect.left();
            if (flags & st_Center)
                x = rect.left() + (rect.width() - w) / 2;
            else if (flags & st_Right)
                x = rect.right() - w;
            m_painter->drawText(QPointF(x, rect.top() + m_ascent), s);
            return true;
        }
    }
    // Qt lays the text out in the box and clips only what would spill out of it.
    QRectF drawn;
    m_painter->drawText(rect, qtFlags(flags), s, &drawn);
    return drawn.height() <= rect.height() + kFitSlack;
}

double Surface::layOut(QTextLayout& layout, double width, int32_t flags) const {
    QTextOption option;
    option.setWrapMode((flags & st_WordBreak) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(layout.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // Lines are aligned when drawn, each to the edge the flags name.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    if (!(flags & st_WordBreak)) option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    // As the classic drawing does: the font's leading between lines, each line starting on a
    // whole unit, as tall as the fonts on it.
    const double leading = metrics().leading();
    const double lineWidth = (flags & st_WordBreak) ? std::max(0.0, width) : double(0x01000000);
    double height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    return std::max(0.0, height);
}

bool Surface::drawLaidOut(const QString& text, const QRectF& rect, int32_t flags) {
    int underline = -1;
    QTextLayout layout(preparedText(text, flags, &underline), m_painter->font(), m_painter->device());
    if (underline >= 0) {
        QTextLayout::FormatRange mnemonic;
        mnemonic.start = underline;
        mnemonic.length = 1;
        mnemonic.format.setFontUnderline(true);
        layout.setFormats({mnemonic});
    }
    const double height = layOut(layout, rect.width(), flags);
    const bool rightToLeft = layout.text().isRightToLeft();
    const bool right = (flags & st_Right) || ((flags & st_Start) && !(flags & st_Center) && rightToLeft);
    const bool fits = height <= rect.height() + kFitSlack;
    bool spills = !fits;
    for (int i = 0; i < layout.lineCount(); ++i) spills = spills || layout.lineAt(i).naturalTextWidth() > rect.width();
    m_painter->save();
    if (spills) m_painter->setClipRect(rect, Qt::IntersectClip);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        double x = 0;
        if (flags & st_Center)
            x = (rect.width() - line.naturalTextWidth()) / 2;
        else if (right)
            x = rect.width() - line.naturalTextWidth();
        const QPointF origin(rect.left() + x, rect.top());
        if (!m_marks || !drawMarkedLine(layout, i, origin)) line.draw(m_painter.get(), origin);
    }
    m_painter->restore();
    return fits;
}

// Draws a line cluster by cluster when one of its clusters would not extract as its characters:
// several characters or glyphs (a conjunct, a vowel sign drawn before its consonant, a ligature),
// a character beyond the first 65,536, or a glyph the PDF writer names by another character.
// Such a cluster is drawn in a colour that tells the PDF which characters it shows. False when
// every cluster extracts as it is: the caller draws the line whole. A cluster is a run of
// characters whose glyphs begin with the same glyph: Qt reports a character's glyphs from the
// first glyph of its cluster.
bool Surface::drawMarkedLine(const QTextLayout& layout, int lineIndex, const QPointF& origin) {
    const QTextLine line = layout.lineAt(lineIndex);
    const QString& text = layout.text();
    const int from = line.textStart(), end = from + line.textLength();
    struct Cluster {
        int start, stop;
        QList<QGlyphRun> runs;
        bool marked = false;
    };
    std::vector<Cluster> clusters;
    std::optional<std::pair<quint32, QPointF>> previous;
    for (int i = from; i < end; ++i) {
        const QList<QGlyphRun> runs = line.glyphRuns(i, 1);
        std::optional<std::pair<quint32, QPointF>> first;
        if (!runs.isEmpty() && !runs.front().glyphIndexes().isEmpty())
            first.emplace(runs.front().glyphIndexes().front(), runs.front().positions().front());
        if (!clusters.empty() && (!first || first == previous))
            clusters.back().stop = i + 1;
        else
            clusters.push_back({i, i + 1, {}});
        if (first) previous = first;
    }
    bool anyMarked = false;
    for (Cluster& c : clusters) {
        c.runs = line.glyphRuns(c.start, c.stop - c.start);
        const QList<uint> characters = QStringView(text).mid(c.start, c.stop - c.start).toUcs4();
        int glyphs = 0;
        for (const QGlyphRun& run : c.runs) glyphs += static_cast<int>(run.glyphIndexes().size());
        if (characters.size() != 1 || glyphs != 1)
            c.marked = glyphs > 0;
        else
            c.marked = characters.front() > 0xFFFF ||
                       GlyphNames::nameOf(c.runs.front().rawFont(), c.runs.front().glyphIndexes().front()) !=
                           characters.front();
        anyMarked = anyMarked || c.marked;
    }
    if (!anyMarked) return false;
    const QPen pen = m_painter->pen();
    for (const Cluster& c : clusters) {
        const QString characters = text.mid(c.start, c.stop - c.start).remove(QChar::LineSeparator);
        m_painter->setPen(c.marked && !characters.isEmpty() ? QPen(m_marks->mark(pen.color(), characters)) : pen);
        for (const QGlyphRun& run : c.runs) m_painter->drawGlyphRun(origin, run);
    }
    m_painter->setPen(pen);
    return true;
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double w, double h, bool smooth) {
    if (!IsActive() || picture.IsNull() || w <= 0 || h <= 0) return;
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    m_painter->setRenderHint(QPainter::LosslessImageRendering, !picture.LossySource());
    m_painter->drawImage(QRectF(x, y, w, h), picture.Image());
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double w, double h, double sx, double sy,
                           double sw, double sh, bool smooth) {
    if (!IsActive() || picture.IsNull() || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    m_painter->setRenderHint(QPainter::LosslessImageRendering, !picture.LossySource());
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
