#include "ReportFromData.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <quillstone.h>

#include "DataRows.h"
#include "Document.h"
#include "GroupBands.h"
#include "PropertyCatalog.h"

namespace quillstone::studio {

namespace {

constexpr int kMargin = 38;    // 10 mm
constexpr int kRowHeight = 20; // one line of 10 pt text with air
constexpr int kPadding = 10;   // around a column's widest text
constexpr int kMinColumn = 36; // a column never gets narrower
constexpr int kSampleRows = 500;
const char* const kFont = "Arial";

// Widths of texts as the report draws them: the font at its point size on a 96-dpi device.
class Measure {
public:
    Measure() : m_device(1, 1, QImage::Format_RGB32) {
        m_device.setDotsPerMeterX(3780);
        m_device.setDotsPerMeterY(3780);
    }
    double width(const QString& text, double points, bool bold) {
        QFont font(QString::fromLatin1(kFont));
        font.setPointSizeF(points);
        font.setBold(bold);
        return QFontMetricsF(font, &m_device).horizontalAdvance(text);
    }

private:
    QImage m_device;
};

ElementPtr addText(Quillstone& q, const std::string& key, int x1, int y1, int x2, int y2, const QString& caption,
                   int points, bool bold) {
    auto e = addElement(q, key, qsl_text, x1, y1, x2, y2);
    e->SetProperty("CAPTION", caption.toStdString());
    e->SetProperty("FONTFACE", kFont);
    e->SetProperty("FONTSIZE", std::to_string(points));
    if (bold) e->SetProperty("BOLD", "1");
    return e;
}

// A key made of letters and digits from the column name, unique in the layout.
std::string elementKey(Quillstone& q, const std::string& prefix, const std::string& column) {
    std::string base = prefix;
    for (char c : column)
        if (std::isalnum(static_cast<unsigned char>(c))) base += c;
    std::string key = base;
    for (int n = 2; q.ElementExist(key); ++n) key = base + std::to_string(n);
    return key;
}

// A header and a footer for each group-by column, the first the outermost; a column that is not
// in the data, or a second mention of one, is left out.
void addGroups(Quillstone& q, const DataRows& data, const QStringList& groupBy) {
    int level = 1;
    QStringList done;
    for (const QString& column : groupBy) {
        const bool known =
            std::find(data.columns.begin(), data.columns.end(), column.toStdString()) != data.columns.end();
        if (level > 2 || done.contains(column) || !known) continue;
        addGroupBands(q, data, column.toStdString(), level++, QCoreApplication::translate("ReportFromData", "Subtotal"),
                      QCoreApplication::translate("ReportFromData", "%1 rows"));
        done << column;
    }
}

} // namespace

void buildListReport(Quillstone& q, const DataRows& data, const ListReportOptions& options) {
    startNewLayout(q);
    const PaperSize paper = paperSize(options.paper, options.landscape);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("PAPERNAME", std::to_string(options.paper));
    page->SetProperty("ORIENTATION", options.landscape ? "1" : "0");
    page->SetProperty("WIDTH", std::to_string(paper.width));
    page->SetProperty("HEIGHT", std::to_string(paper.height));
    const int left = kMargin, right = paper.width - kMargin, bottom = paper.height - kMargin;

    addText(q, "Title", left, kMargin, right, kMargin + 34, options.title, 18, true)
        ->SetProperty("FONTCOLOR", "5583130");

    // Column widths from the widest header or cell text, then spread over the printable width.
    Measure measure;
    const size_t count = data.columns.size();
    std::vector<double> widths(count);
    const size_t sample = std::min<size_t>(data.rows().size(), kSampleRows);
    for (size_t c = 0; c < count; ++c) {
        double w = measure.width(QString::fromStdString(data.columns[c]), 10, true);
        for (size_t r = 0; r < sample; ++r) w = std::max(w, measure.width(data.cell(r, data.columns[c]), 10, false));
        widths[c] = std::max<double>(kMinColumn, std::ceil(w) + kPadding);
    }
    const double available = right - left;
    double total = 0;
    for (double w : widths) total += w;
    if (total > 0) {
        const double scale = available / total; // narrower when they do not fit, wider when they do
        for (double& w : widths) w = std::max<double>(kMinColumn / 2.0, w * scale);
    }

    const int headerTop = kMargin + 46, headerBottom = headerTop + 24;
    auto band = addElement(q, "HeaderBand", qsl_box, left, headerTop, right, headerBottom);
    band->SetProperty("USEBACKCOLOR", "1");
    band->SetProperty("BACKCOLOR", "15790320");
    band->SetProperty("BOTTOMBORDER", "1");
    band->SetProperty("BORDERSIZE", "1");
    band->SetProperty("BORDERCOLOR", "8421504");

    const int footerTop = bottom - 20;
    const bool totals = std::find(data.numeric.begin(), data.numeric.end(), true) != data.numeric.end();
    const int summaryHeight = totals ? 34 : 0;
    const int fieldTop = headerBottom + 4;
    const int fieldBottom = std::max(fieldTop + kRowHeight, footerTop - 8 - summaryHeight);
    auto field = addElement(q, "Rows", qsl_DataField, left, fieldTop, right, fieldBottom);
    field->SetProperty("DATAFIELDHEIGHT", std::to_string(kRowHeight));

    ElementPtr summary;
    if (totals) {
        summary = addElement(q, "Totals", qsl_SummaryField, left, fieldBottom + 4, right,
                             fieldBottom + 4 + summaryHeight - 4);
    }
    double x = left;
    bool labelled = false;
    for (size_t c = 0; c < count; ++c) {
        const int x1 = static_cast<int>(std::lround(x)), x2 = static_cast<int>(std::lround(x + widths[c]));
        x += widths[c];
        const std::string& key = data.columns[c];
        const QString name = QString::fromStdString(key);
        const char* align = data.numeric[c] ? "2" : "3"; // text from where its script starts
        auto header =
            addText(q, elementKey(q, "Head", key), x1 + 3, headerTop + 3, x2 - 3, headerBottom - 3, name, 10, true);
        header->SetProperty("ALIGNMENT", align);
        // Columns sit in the first row while designing; the studio turns them into row offsets
        // for files and the preview.
        auto column = addText(q, elementKey(q, "Col", key), x1 + 3, fieldTop + 2, x2 - 3, fieldTop + kRowHeight - 2,
                              QString(), 10, false);
        column->SetProperty("DATASOURCE", field->Key());
        column->SetProperty("DATAKEY", key);
        column->SetProperty("ALIGNMENT", align);
        if (!summary) continue;
        if (data.numeric[c]) {
            auto sum = addText(q, elementKey(q, "Sum", key), x1 + 3, fieldBottom + 8, x2 - 3, fieldBottom + 28,
                               QStringLiteral("[SUM:%1]").arg(name), 10, true);
            sum->SetProperty("DATASOURCE", summary->Key());
            sum->SetProperty("ALIGNMENT", "2");
            sum->SetProperty("TOPBORDER", "1");
            sum->SetProperty("BORDERSIZE", "1");
        } else if (!labelled) {
            auto label = addText(q, "TotalLabel", x1 + 3, fieldBottom + 8, x2 - 3, fieldBottom + 28,
                                 QCoreApplication::translate("ReportFromData", "Total"), 10, true);
            label->SetProperty("DATASOURCE", summary->Key());
            labelled = true;
        }
    }
    addGroups(q, data, options.groupBy);
    auto footer = addText(q, "PageFooter", left, footerTop, right, bottom,
                          QCoreApplication::translate("ReportFromData", "Page [PAGE] / [MAXPAGES]"), 9, false);
    footer->SetProperty("ALIGNMENT", "1");
    footer->SetProperty("FONTCOLOR", "8421504");
}

} // namespace quillstone::studio
