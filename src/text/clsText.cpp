#include "text/clsText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "model/ElementClass.h"
#include "page/DrawRecord.h"
#include "page/ElementPainter.h"
#include "page/FieldValues.h"
#include "page/PageItem.h"
#include "page/PageRecording.h"
#include "page/Pages.h"
#include "platform/CodePage.h"
#include "platform/Color.h"
#include "platform/MessageHook.h"
#include "platform/Numbers.h"
#include "platform/Surface.h"
#include "text/ExpressionParser.h"
#include "text/iTextComponent.h"

namespace quillstone {

namespace {

const ControlMark kControlMarks[] = {{"[$CRLF]", "\r\n"}, {"[$LF]", "\n"}, {"[$CR]", "\r"}, {"[$TAB]", "\t"}};

} // namespace

std::span<const ControlMark> controlMarks() { return kControlMarks; }

std::string expandControlMarks(std::string text) {
    if (text.find("[$") != std::string::npos)
        for (const ControlMark& mark : kControlMarks) text = replaceAll(text, mark.Token, mark.Text);
    return text;
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    size_t pos = text.find(what);
    if (pos == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    while (pos != std::string::npos) {
        out.append(text, from, pos - from);
        out += with;
        from = pos + what.size();
        pos = text.find(what, from);
    }
    out.append(text, from, std::string::npos);
    return out;
}

namespace {

bool contains(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

// Week of the year with Sunday as the first day and the week of 1 January as week 1.
int weekOfYear(const QDate& date) {
    const QDate jan1(date.year(), 1, 1);
    const int jan1Weekday = jan1.dayOfWeek() % 7; // Sunday 0 .. Saturday 6
    return (date.dayOfYear() - 1 + jan1Weekday) / 7 + 1;
}

std::string longTimeText(const QTime& time) {
    // The locale's long time format without its time-zone part.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(time, format.trimmed()).toStdString();
}

// A single "&" marks a mnemonic when drawn; a field that does not start its ampersands with
// "&&" has every one doubled so that it shows as typed.
std::string prepareAmpersands(const std::string& text) {
    const size_t first = text.find('&');
    if (first == std::string::npos) return text;
    if (text.compare(first, 2, "&&") == 0) return text;
    return replaceAll(text, "&", "&&");
}

int32_t fontPointSize(const ElementSnapshot& s, double factor) {
    const int32_t rounded = roundHalfEven(s.FontSize * factor);
    return std::clamp<int32_t>(rounded, 1, 32767);
}

} // namespace

namespace {

// What each field the engine fills itself stands for; the clock is read once per field at most.
struct SystemFieldRule {
    SystemField Field;
    std::string (*Value)(const DrawRecord& record, const QDateTime& now);
};

const SystemFieldRule kSystemFields[] = {
    {{"[PAGE]", false},
     [](const DrawRecord& r, const QDateTime&) { return std::to_string(r.PageNumber == 0 ? 1 : r.PageNumber); }},
    {{"[MAXPAGES]", false}, [](const DrawRecord& r, const QDateTime&) { return std::to_string(r.PageCount); }},
    {{"[YEAR]", true}, [](const DrawRecord&, const QDateTime& now) { return std::to_string(now.date().year()); }},
    {{"[HOUR]", true}, [](const DrawRecord&, const QDateTime& now) { return std::to_string(now.time().hour()); }},
    {{"[SECOND]", true}, [](const DrawRecord&, const QDateTime& now) { return std::to_string(now.time().second()); }},
    {{"[MINUTE]", true}, [](const DrawRecord&, const QDateTime& now) { return std::to_string(now.time().minute()); }},
    {{"[TIME]", true}, [](const DrawRecord&, const QDateTime& now) { return longTimeText(now.time()); }},
    {{"[DATE]", true},
     [](const DrawRecord&, const QDateTime& now) {
         return QLocale::system().toString(now.date(), QLocale::ShortFormat).toStdString();
     }},
    {{"[WEEK]", true}, [](const DrawRecord&, const QDateTime& now) { return std::to_string(weekOfYear(now.date())); }},
};

} // namespace

std::vector<SystemField> systemFieldNames() {
    std::vector<SystemField> names;
    for (const SystemFieldRule& rule : kSystemFields) names.push_back(rule.Field);
    return names;
}

std::string clsText::systemFields(const DrawRecord& record, std::string field) const {
    if (field.find('[') != std::string::npos) {
        // In the order of the table; the clock is read only when a time field is present, as this
        // runs once per cell.
        QDateTime now;
        bool clockRead = false;
        for (const SystemFieldRule& rule : kSystemFields) {
            if (!contains(field, rule.Field.Token)) continue;
            if (rule.Field.Clock && !clockRead) {
                now = QDateTime::currentDateTime();
                clockRead = true;
            }
            field = replaceAll(field, rule.Field.Token, rule.Value(record, now));
        }
    }
    return prepareAmpersands(field);
}

std::string clsText::ProcessCaption(const DrawRecord& record, const std::string& caption) {
    return process(record, caption, false);
}

std::string clsText::process(const DrawRecord& record, const std::string& caption, bool drawn) {
    if (record.State == rs_Design) return caption;
    if (record.State != rs_Preview) return std::string();
    const CaptionKind kind = record.Element ? record.Element->captionKind() : CaptionKind::Typed;
    if (kind == CaptionKind::Shown) return caption;

    // Text from the data is text: it holds no marks, fields or calculation, and an "&" in it is
    // no mnemonic marker when it is drawn.
    const auto literal = [drawn](std::string value) { return drawn ? replaceAll(value, "&", "&&") : value; };
    std::string text;
    bool braced = false;
    if (kind == CaptionKind::Value) {
        text = caption;
    } else {
        text = expandControlMarks(caption);
        // A calculation is what the author typed between braces, not what a field's value brings.
        braced = text.size() >= 2 && text.front() == '{' && text.back() == '}';
        if (text.find('[') != std::string::npos) {
            // Fields are found in the text as typed; each is replaced by its value where it
            // stands, and a value is never searched for fields again.
            const std::string source = std::move(text);
            text.clear();
            text.reserve(source.size());
            size_t i = 0;
            while (i < source.size()) {
                const size_t open = source.find('[', i);
                const size_t close = open == std::string::npos ? open : source.find(']', open + 1);
                if (close == std::string::npos) {
                    text.append(source, i, std::string::npos);
                    break;
                }
                text.append(source, i, open - i);
                const std::string field = source.substr(open, close - open + 1);
                std::string value;
                // A band's or page's own values come first: a group's "[SUM:KEY]" is not the report's.
                if (!record.Fields || !record.Fields->lookup(field, value)) {
                    std::string expanded = systemFields(record, field);
                    if (m_events) m_events->InternalProsessText(expanded, value);
                }
                text += braced ? value : literal(std::move(value));
                i = close + 1;
            }
        }
        if (braced) text = ExpressionParser::EvaluateTemplate(text.substr(1, text.size() - 2));
    }

    if (record.Element) {
        const int32_t formatType = settingsOf(record).FormatType;
        if (formatType >= 1 && formatType <= 32767 && m_events) {
            int32_t type = formatType;
            std::string key = record.Element->Key();
            std::string custom = record.Element->GetProperty("CUSTOMFORMAT");
            m_events->FormatNumber(text, type, key, custom);
        }
    }
    return kind == CaptionKind::Value || braced ? literal(std::move(text)) : text;
}

std::string clsText::displayText(const DrawRecord& record) {
    const ElementClass& e = *record.Element;
    const ElementSnapshot& s = settingsOf(record);
    std::string text = process(record, e.cellText(CellKey::Caption), true);
    if (e.captionKind() == CaptionKind::Shown) return text;
    // Shown text changes case in every script, not only in the Latin letters keys fold.
    if (s.UpperCase == 1)
        text = QString::fromStdString(text).toUpper().toStdString();
    else if (s.LowerCase == 1)
        text = QString::fromStdString(text).toLower().toStdString();
    return text;
}

void clsText::recordItem(DrawRecord& record, const std::string& text) {
    const ElementClass& e = *record.Element;
    auto item = std::make_shared<PageItem>();
    item->SetX1(static_cast<float>(record.Left));
    item->SetY1(static_cast<float>(record.Top));
    item->SetX2(static_cast<float>(record.Right));
    item->SetY2(static_cast<float>(record.Bottom));
    item->SetItemType(PageItem::Text);
    const ElementSnapshot& s = settingsOf(record);
    auto& t = *item->TextElements();
    t.SetBold(s.Bold);
    t.SetItalic(s.Italic);
    t.SetUnderline(s.Underline);
    t.SetFontSize(s.RecordedFontSize);
    t.SetFontName(s.FontFace);
    t.SetFontColor(s.FontColorValue);
    t.SetHAlign(s.Alignment);
    t.SetVAlign(s.VAlignment);
    t.SetCaption(replaceAll(text, "&&", "&"));
    const std::string& back = e.cellText(CellKey::BackColor);
    t.SetBackColor(e.cellInt(CellKey::UseBackColor, 0) == 1 && !back.empty() ? back : std::string("-1"));
    fillBorders(*item, s);
    if (record.ExportPages) recordPageItem(*record.ExportPages, record.PageNumber, item);
}

void clsText::DrawElement(DrawRecord& record) {
    if (!record.Element) return;
    const ElementSnapshot& s = settingsOf(record);
    m_cut = false;
    const std::string text = displayText(record);

    if (!m_virtual && record.Export) {
        recordItem(record, text);
        if (record.Canvas) record.Canvas->SetForeColor(0);
        return;
    }
    Surface* canvas = record.Canvas;
    if (!canvas) return;

    // The canvas keeps its font between elements; it changes only when the element's differs,
    // so a run of cells in one font shares one set of metrics.
    const int32_t size = fontPointSize(s, m_virtual ? 1.0 : record.Scale);
    const QFont& current = canvas->Font();
    if (current.family() != s.FontFamily || current.pointSizeF() != size || current.bold() != s.Bold ||
        current.italic() != s.Italic || current.underline() != s.Underline)
        canvas->SetFont(s.FontFace, size, s.Bold, s.Italic, s.Underline);
    const OleColor color = s.FontColor;
    canvas->SetForeColor(color);

    if (record.State == rs_Preview) {
        // Measuring takes the same steps as drawing: the widened box is the one measured. It is
        // widened to whole pixels upwards, so the line it was made for never wraps.
        if (s.AutoWidth == 1) record.Right = record.Left + roundHalfEven(std::ceil(canvas->TextWidth(text)));
        if (record.Painter && !m_virtual) record.Painter->BoxFill(record);
    }

    double left = record.Left, top = record.Top;
    const double width = record.Right - record.Left;
    double bottom = record.Bottom;
    // A row that grows is made tall enough for its text at 100 %. On screen at another zoom the
    // font is rounded to whole points and can take more room, or an extra line: the text may run
    // past its box by what that costs rather than lose its last line.
    if (s.CanGrow == 1 && !m_virtual && s.VAlignment == 0 && record.Scale != 1.0 && s.FontSize > 0 &&
        record.Scale > 0) {
        const double enlarged = std::max(1.0, size / (s.FontSize * record.Scale));
        bottom = top + (bottom - top) * enlarged + canvas->TextHeight("x");
    }

    int32_t flags = st_WordBreak;
    const int32_t alignment = s.Alignment;
    if (alignment == 1)
        flags |= st_Center;
    else if (alignment == 2)
        flags |= st_Right;
    else if (alignment == 3)
        flags |= st_Start; // left, or right for right-to-left text

    if (m_virtual) {
        m_measuredHeight = canvas->MeasureText(text, width, st_WordBreak | st_CalcRect);
        // The width costs a second shaping of the text: only MeasureWidth asks for it.
        if (m_measuringWidth) m_measuredWidth = roundHalfEven(canvas->TextWidth(text));
        return;
    }

    const int32_t valign = s.VAlignment;
    if (valign == 1 || valign == 2) {
        const int32_t h = canvas->MeasureText(text, width, st_WordBreak | st_CalcRect);
        if (valign == 2)
            top = bottom - h;
        else
            top = roundHalfEven(top + (bottom - top) / 2.0 - h / 2.0);
    }

    if (record.BitmapMode) {
        left += record.OffsetX;
        top += record.OffsetY;
        bottom += record.OffsetY;
    }
    m_cut = !canvas->DrawText(text, QRectF(left, top, width, bottom - top), flags, color);
    canvas->SetForeColor(0);
}

int32_t clsText::MeasureHeight(DrawRecord& record) {
    if (!record.Element) {
        showMessage("nothing");
        return 0;
    }
    DrawElement(record);
    return m_measuredHeight;
}

int32_t clsText::MeasureWidth(DrawRecord& record) {
    if (!record.Element) {
        showMessage("nothing");
        return 0;
    }
    m_measuringWidth = true;
    DrawElement(record);
    m_measuringWidth = false;
    return m_measuredWidth;
}

} // namespace quillstone
