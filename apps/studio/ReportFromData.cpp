#include "ReportFromData.h"

#include <QCoreApplication>
#include <QFileInfo>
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

const char* const kMoneyFormat = "#,##0.00";

// The widest of the column's name (bold) and its values in the first rows, as shown.
double widestText(Measure& measure, const DataRows& data, const std::string& column, bool money) {
    const ValueFormatter formatter;
    double w = measure.width(QString::fromStdString(column), 10, true);
    const size_t sample = std::min<size_t>(data.rows().size(), kSampleRows);
    for (size_t r = 0; r < sample; ++r) {
        QString text = data.cell(r, column);
        if (money) text = QString::fromStdString(formatter.Format(text.toStdString(), nf_Number, kMoneyFormat));
        w = std::max(w, measure.width(text, 10, false));
    }
    return w;
}

ElementPtr addText(Quillstone& q, const std::string& key, int x1, int y1, int x2, int y2, const QString& caption,
                   int points, bool bold) {
    auto e = addElement(q, key, qsl_text, x1, y1, x2, y2);
    e->SetProperty("CAPTION", caption.toStdString());
    e->SetProperty("FONTFACE", kFont);
    e->SetProperty("FONTSIZE", std::to_string(points));
    if (bold) e->SetProperty("BOLD", "1");
    return e;
}

constexpr int kGap = 14; // between neighbouring columns: a right-aligned number never meets the text beside it

// The words of a column name in capitals: "net_sales" and "netSales" give NET and SALES.
QStringList nameWords(const QString& name) {
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (!c.isLetterOrNumber()) {
            if (!word.isEmpty()) words << word.toUpper();
            word.clear();
            continue;
        }
        if (c.isUpper() && i > 0 && name[i - 1].isLower() && !word.isEmpty()) {
            words << word.toUpper();
            word.clear();
        }
        word += c;
    }
    if (!word.isEmpty()) words << word.toUpper();
    return words;
}

// What a column name says: a word of the list, or one of its long parts run together with other
// words ("LINEAMOUNT", "ORDERQTY").
bool nameSays(const QString& name, std::initializer_list<const char*> words, std::initializer_list<const char*> parts) {
    const QStringList found = nameWords(name);
    for (const char* w : words)
        if (found.contains(QLatin1String(w))) return true;
    const QString joined = found.join(QString());
    for (const char* part : parts)
        if (joined.contains(QLatin1String(part))) return true;
    return false;
}

bool isPerUnitOrCode(const QString& name) {
    // A price per unit, a rate or a share adds up to nothing; nor does a code or a date part.
    return name.contains('%') || nameSays(name,
                                          {"RATE", "PCT", "ID", "NO", "NR", "NUM", "NUMBER", "CODE", "KEY", "SKU",
                                           "EAN", "ZIP", "PHONE", "YEAR", "MONTH", "DAY", "WEEK", "AGE"},
                                          {"PRICE", "PERCENT", "PERUNIT", "UNITCOST"});
}

bool isQuantityName(const QString& name) {
    return nameSays(name, {"QTY", "COUNT", "UNITS", "PIECES", "PCS", "HOURS", "WEIGHT", "VOLUME"},
                    {"QUANTITY", "ORDERQTY"});
}

bool isMoneyName(const QString& name) {
    return nameSays(
        name,
        {"AMT", "SUM", "NET", "GROSS", "TAX", "VAT", "COST", "FEE", "FEES", "PAID", "DUE", "DEBIT", "CREDIT", "SALES"},
        {"AMOUNT", "TOTAL", "REVENUE", "BALANCE", "PRICE"});
}

// Most of the column's cells are written with two decimals, as money is.
bool writtenAsMoney(const DataRows& data, const std::string& column) {
    int cells = 0, money = 0;
    const size_t sample = std::min<size_t>(data.rows().size(), kSampleRows);
    for (size_t r = 0; r < sample; ++r) {
        const QString text = data.cell(r, column).trimmed();
        if (text.isEmpty()) continue;
        ++cells;
        const qsizetype point = text.lastIndexOf('.');
        if (point >= 0 && text.size() - point - 1 == 2) ++money;
    }
    return cells > 0 && money * 5 >= cells * 4;
}

bool allWhole(const DataRows& data, const std::string& column) {
    const size_t sample = std::min<size_t>(data.rows().size(), kSampleRows);
    for (size_t r = 0; r < sample; ++r)
        if (data.cell(r, column).contains('.')) return false;
    return true;
}

QStringList columnsOf(const DataRows& data) {
    QStringList columns;
    for (const std::string& c : data.columns) columns << QString::fromStdString(c);
    return columns;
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
void addGroups(Quillstone& q, const DataRows& data, const QStringList& groupBy, const QStringList& totals) {
    int level = 1;
    QStringList done;
    for (const QString& column : groupBy) {
        const bool known =
            std::find(data.columns.begin(), data.columns.end(), column.toStdString()) != data.columns.end();
        if (level > 2 || done.contains(column) || !known) continue;
        addGroupBands(q, data, column.toStdString(), level++, QCoreApplication::translate("ReportFromData", "Subtotal"),
                      QCoreApplication::translate("ReportFromData", "%1 rows"), &totals);
        done << column;
    }
}

// The detail field of a master–detail report in the data field's row, under the row's own line:
// the set's columns but the key spread over the width, a header of their names that repeats on the
// next page and a footer with the subtotals of the columns that get one. The bands stand below the
// field's first row (they flow with the lines wherever they are drawn). The summary, when the report
// has one, totals the same columns over every line.
void addDetail(Quillstone& q, ElementClass& field, const NamedSet& set, const std::string& key,
               const ElementPtr& summary, int left, int right, int fieldBottom) {
    const DataRows& lines = set.rows;
    std::vector<std::string> columns;
    for (const std::string& c : lines.columns)
        if (c != key) columns.push_back(c);
    if (columns.empty()) return;
    const std::string name = set.kept.Name;
    auto detail = addElement(q, elementKey(q, "Lines", {}), qsl_DetailField, left, 0, right, 0);
    detail->SetProperty("DATASOURCE", field.Key());
    detail->SetProperty("DETAILSET", name);
    detail->SetProperty("DETAILLINK", key + "=" + key);
    detail->SetProperty("DATAFIELDHEIGHT", std::to_string(kRowHeight));
    detail->SetProperty("ALTBACKCOLOR", "16249582");
    SetPageBox(*q.GetElementItems(), *detail, {left, field.Y1() + kRowHeight, right, field.Y1() + 2 * kRowHeight});
    const int indent = left + 24; // the lines stand in from their row
    const double width = static_cast<double>(right - indent) / static_cast<double>(columns.size());
    int top = field.Y1() + 2 * kRowHeight + kGap;
    auto header = addElement(q, elementKey(q, "LinesHeader", {}), qsl_GroupHeader, left, top, right, top + kRowHeight);
    header->SetProperty("DATASOURCE", detail->Key());
    header->SetProperty("REPEATHEADER", "1");
    const int footerTop = top + kRowHeight + kGap;
    ElementPtr footer; // only when a column gets a subtotal
    for (size_t c = 0; c < columns.size(); ++c) {
        const int x1 = indent + static_cast<int>(std::lround(width * static_cast<double>(c)));
        const int x2 = indent + static_cast<int>(std::lround(width * static_cast<double>(c + 1)));
        const std::string& column = columns[c];
        const bool number = lines.isNumeric(column);
        const char* align = number ? "2" : "3";
        auto caption = addText(q, elementKey(q, "LineHead", column), x1 + kGap / 2, top + 2, x2 - kGap / 2,
                               top + kRowHeight - 2, QString::fromStdString(column), 9, true);
        caption->SetProperty("DATASOURCE", header->Key());
        caption->SetProperty("ALIGNMENT", align);
        auto cell = addText(q, elementKey(q, "Line", column), x1 + kGap / 2, 2, x2 - kGap / 2, kRowHeight - 2,
                            QString(), 9, false);
        cell->SetProperty("DATASOURCE", detail->Key()); // its Y1 and Y2 count from the top of a line
        cell->SetProperty("DATAKEY", column);
        cell->SetProperty("ALIGNMENT", align);
        if (!proposeTotal(lines, column)) continue;
        const bool money = proposeMoney(lines, column);
        if (!footer) {
            footer = addElement(q, elementKey(q, "LinesFooter", {}), qsl_GroupFooter, left, footerTop, right,
                                footerTop + kRowHeight);
            footer->SetProperty("DATASOURCE", detail->Key());
        }
        auto sum = addText(q, elementKey(q, "LineSum", column), x1 + kGap / 2, footerTop + 2, x2 - kGap / 2,
                           footerTop + kRowHeight - 2, QStringLiteral("[SUM:%1]").arg(QString::fromStdString(column)),
                           9, true);
        sum->SetProperty("DATASOURCE", footer->Key());
        sum->SetProperty("ALIGNMENT", "2");
        sum->SetProperty("TOPBORDER", "1");
        sum->SetProperty("BORDERSIZE", "1");
        if (money) {
            sum->SetProperty("FORMATTYPE", std::to_string(nf_Number));
            sum->SetProperty("CUSTOMFORMAT", kMoneyFormat);
            cell->SetProperty("FORMATTYPE", std::to_string(nf_Number));
            cell->SetProperty("CUSTOMFORMAT", kMoneyFormat);
        }
        if (!summary) continue;
        auto all = addText(
            q, elementKey(q, "AllLines", column), x1 + kGap / 2, fieldBottom + 8, x2 - kGap / 2, fieldBottom + 28,
            QStringLiteral("[SUM:%1.%2]").arg(QString::fromStdString(name), QString::fromStdString(column)), 10, true);
        all->SetProperty("DATASOURCE", summary->Key());
        all->SetProperty("ALIGNMENT", "2");
        if (money) {
            all->SetProperty("FORMATTYPE", std::to_string(nf_Number));
            all->SetProperty("CUSTOMFORMAT", kMoneyFormat);
        }
    }
}

} // namespace

bool proposeTotal(const DataRows& data, const std::string& column) {
    if (!data.isNumeric(column)) return false;
    const QString name = QString::fromStdString(column);
    if (isPerUnitOrCode(name)) return false;
    if (isQuantityName(name) || isMoneyName(name)) return true;
    return writtenAsMoney(data, column);
}

bool proposeMoney(const DataRows& data, const std::string& column) {
    if (!data.isNumeric(column)) return false;
    const QString name = QString::fromStdString(column);
    if (isQuantityName(name) || (isPerUnitOrCode(name) && !nameSays(name, {}, {"PRICE", "UNITCOST"}))) return false;
    return writtenAsMoney(data, column) || (isMoneyName(name) && !allWhole(data, column));
}

ListReportOptions proposeListReport(const DataRows& data, const std::vector<NamedSet>& sets) {
    ListReportOptions o;
    for (const NamedSet& set : sets) {
        if (!o.offeredSet.isEmpty() || set.rows.columns.empty()) continue;
        for (const std::string& c : data.columns)
            if (std::find(set.rows.columns.begin(), set.rows.columns.end(), c) != set.rows.columns.end()) {
                o.offeredSet = o.detailSet = QString::fromStdString(set.kept.Name);
                o.offeredKey = o.detailKey = QString::fromStdString(c);
                break;
            }
    }
    const QString base = QFileInfo(data.source).completeBaseName();
    if (!base.isEmpty()) o.title = base;
    o.columns = columnsOf(data);
    o.groupable = o.columns;
    o.totals = QStringList();
    o.money = QStringList();
    for (const std::string& c : data.columns) {
        if (data.isNumeric(c)) o.numeric << QString::fromStdString(c);
        o.examples << (data.rows().empty() ? QString() : data.cell(0, c));
        if (proposeTotal(data, c)) *o.totals << QString::fromStdString(c);
        if (proposeMoney(data, c)) *o.money << QString::fromStdString(c);
    }
    return o;
}

double textWidth(const QString& text, bool bold) {
    Measure measure;
    return measure.width(text, 10, bold);
}

int columnContentWidth(const DataRows& data, const std::string& column, bool money) {
    Measure measure;
    return std::max(kMinColumn, static_cast<int>(std::ceil(widestText(measure, data, column, money))) + kPadding);
}

QString reportFileName(const QString& title) {
    QString name;
    for (const QChar c : title.simplified())
        if (!QStringLiteral("/\\:*?\"<>|").contains(c) && c.isPrint()) name += c;
    name = name.trimmed();
    while (name.startsWith('.')) name.remove(0, 1); // no hidden file, no ".."
    if (name.isEmpty()) name = QStringLiteral("Report");
    return name.left(120) + QStringLiteral(".qsr");
}

size_t buildListReport(Quillstone& q, const DataRows& data, const ListReportOptions& options,
                       const std::vector<NamedSet>& sets) {
    startNewLayout(q);
    const PaperSize paper = paperSize(options.paper, options.landscape);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("PAPERNAME", std::to_string(options.paper));
    page->SetProperty("ORIENTATION", options.landscape ? "1" : "0");
    page->SetProperty("WIDTH", std::to_string(paper.width));
    page->SetProperty("HEIGHT", std::to_string(paper.height));
    // The title asked for is the document's too: a PDF's title says what the report is.
    if (!options.title.trimmed().isEmpty()) page->SetProperty("DOCTITLE", options.title.trimmed().toStdString());
    const int left = kMargin, right = paper.width - kMargin, bottom = paper.height - kMargin;

    addText(q, "Title", left, kMargin, right, kMargin + 34, options.title, 18, true)
        ->SetProperty("FONTCOLOR", "5583130");

    // The chosen columns that the rows have, each once; the totals only of columns of numbers.
    std::vector<std::string> columns;
    for (const QString& c : options.columns.isEmpty() ? columnsOf(data) : options.columns) {
        const std::string key = c.toStdString();
        if (std::find(data.columns.begin(), data.columns.end(), key) != data.columns.end() &&
            std::find(columns.begin(), columns.end(), key) == columns.end())
            columns.push_back(key);
    }
    const ListReportOptions proposal = options.totals && options.money ? ListReportOptions{} : proposeListReport(data);
    const QStringList totalList = options.totals ? *options.totals : *proposal.totals;
    const QStringList moneyList = options.money ? *options.money : *proposal.money;
    const size_t count = columns.size();
    std::vector<bool> totalled(count), money(count), numeric(count);
    for (size_t c = 0; c < count; ++c) {
        const QString name = QString::fromStdString(columns[c]);
        numeric[c] = data.isNumeric(columns[c]);
        totalled[c] = numeric[c] && totalList.contains(name);
        money[c] = numeric[c] && moneyList.contains(name);
    }

    // Column widths from the widest header or cell text as shown, then spread over the printable
    // width; the gap between neighbours comes on top.
    Measure measure;
    std::vector<double> widths(count);
    for (size_t c = 0; c < count; ++c) {
        double w = widestText(measure, data, columns[c], money[c]);
        if (totalled[c]) w *= 1.15; // room for a total larger than any row
        widths[c] = std::max<double>(kMinColumn, std::ceil(w) + kPadding) + kGap;
    }
    const double available = right - left;
    double total = 0;
    for (double w : widths) total += w;
    if (total > 0) {
        const double scale = available / total; // narrower when they do not fit, wider when they do
        for (double& w : widths) w = std::max<double>(kMinColumn / 2.0, w * scale);
    }
    const int inset = kGap / 2;

    const int headerTop = kMargin + 46, headerBottom = headerTop + 24;
    auto band = addElement(q, "HeaderBand", qsl_box, left, headerTop, right, headerBottom);
    band->SetProperty("USEBACKCOLOR", "1");
    band->SetProperty("BACKCOLOR", "15790320");
    band->SetProperty("BOTTOMBORDER", "1");
    band->SetProperty("BORDERSIZE", "1");
    band->SetProperty("BORDERCOLOR", "8421504");

    const int footerTop = bottom - 20;
    const NamedSet* detail = nullptr;
    for (const NamedSet& set : sets)
        if (!options.detailSet.isEmpty() && !set.rows.columns.empty() &&
            QString::fromStdString(set.kept.Name).compare(options.detailSet, Qt::CaseInsensitive) == 0 &&
            std::find(set.rows.columns.begin(), set.rows.columns.end(), options.detailKey.toStdString()) !=
                set.rows.columns.end() &&
            std::find(columns.begin(), columns.end(), options.detailKey.toStdString()) != columns.end())
            detail = &set;
    // The summary totals the rows' columns and the lines' (those that get a subtotal).
    const bool lineTotals =
        detail && std::any_of(detail->rows.columns.begin(), detail->rows.columns.end(), [&](const std::string& c) {
            return c != options.detailKey.toStdString() && proposeTotal(detail->rows, c);
        });
    const bool totals = lineTotals || std::find(totalled.begin(), totalled.end(), true) != totalled.end();
    const int summaryHeight = totals ? 34 : 0;
    const int fieldTop = headerBottom + 4;
    const int fieldBottom = std::max(fieldTop + kRowHeight, footerTop - 8 - summaryHeight);
    auto field = addElement(q, "Rows", qsl_DataField, left, fieldTop, right, fieldBottom);
    field->SetProperty("DATAFIELDHEIGHT", std::to_string(kRowHeight));
    // A master row holds its own line and, under it, the first line of its detail field.
    if (detail) field->SetProperty("DATAFIELDHEIGHT", std::to_string(2 * kRowHeight));

    ElementPtr summary;
    if (totals) {
        summary = addElement(q, "Totals", qsl_SummaryField, left, fieldBottom + 4, right,
                             fieldBottom + 4 + summaryHeight - 4);
    }
    const auto moneyFormat = [](const ElementPtr& e) {
        e->SetProperty("FORMATTYPE", std::to_string(nf_Number));
        e->SetProperty("CUSTOMFORMAT", kMoneyFormat);
    };
    double x = left;
    bool labelled = false;
    int summaryUsed = left; // the right edge of the last total or label in the summary
    for (size_t c = 0; c < count; ++c) {
        const int x1 = static_cast<int>(std::lround(x)), x2 = static_cast<int>(std::lround(x + widths[c]));
        x += widths[c];
        const std::string& key = columns[c];
        const QString name = QString::fromStdString(key);
        const char* align = numeric[c] ? "2" : "3"; // text from where its script starts
        auto header = addText(q, elementKey(q, "Head", key), x1 + inset, headerTop + 3, x2 - inset, headerBottom - 3,
                              name, 10, true);
        header->SetProperty("ALIGNMENT", align);
        // In the data field's first row.
        const qRect inRow{x1 + inset, fieldTop + 2, x2 - inset, fieldTop + kRowHeight - 2};
        auto column = addText(q, elementKey(q, "Col", key), inRow.Left, inRow.Top, inRow.Right, inRow.Bottom, QString(),
                              10, false);
        column->SetProperty("DATASOURCE", field->Key());
        SetPageBox(*q.GetElementItems(), *column, inRow);
        column->SetProperty("DATAKEY", key);
        column->SetProperty("ALIGNMENT", align);
        if (money[c]) moneyFormat(column);
        if (!summary) continue;
        if (totalled[c]) {
            // At least as wide as its code, which the design shows: a right-aligned total grows to the left.
            const QString code = QStringLiteral("[SUM:%1]").arg(name);
            const int needed = static_cast<int>(std::ceil(textWidth(code, true))) + 6;
            const int sumLeft =
                std::max(std::min(x1 + inset, x2 - inset - needed), std::min(x1 + inset, summaryUsed + 4));
            summaryUsed = x2 - inset;
            auto sum = addText(q, elementKey(q, "Sum", key), sumLeft, fieldBottom + 8, x2 - inset, fieldBottom + 28,
                               code, 10, true);
            sum->SetProperty("DATASOURCE", summary->Key());
            sum->SetProperty("ALIGNMENT", "2");
            sum->SetProperty("TOPBORDER", "1");
            sum->SetProperty("BORDERSIZE", "1");
            if (money[c]) moneyFormat(sum);
        } else if (!labelled) {
            auto label = addText(q, "TotalLabel", x1 + inset, fieldBottom + 8, x2 - inset, fieldBottom + 28,
                                 QCoreApplication::translate("ReportFromData", "Total"), 10, true);
            label->SetProperty("DATASOURCE", summary->Key());
            labelled = true;
            summaryUsed = x2 - inset;
        }
    }
    if (detail) addDetail(q, *field, *detail, options.detailKey.toStdString(), summary, left, right, fieldBottom);
    QStringList subtotals; // the group footers total what the summary totals
    for (size_t c = 0; c < count; ++c)
        if (totalled[c]) subtotals << QString::fromStdString(columns[c]);
    addGroups(q, data, options.groupBy, subtotals);
    auto footer = addText(q, "PageFooter", left, footerTop, right, bottom,
                          QCoreApplication::translate("ReportFromData", "Page [PAGE] / [MAXPAGES]"), 9, false);
    footer->SetProperty("ALIGNMENT", "1");
    footer->SetProperty("FONTCOLOR", "8421504");
    return count;
}

} // namespace quillstone::studio
