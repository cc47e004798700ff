/*
 * Writes bench_scale's report as layout text in the library's format, placing everything at the
 * positions given in ScaleReport.h. The rows come from a RowSource that builds each requested row
 * from cellText when it is asked for, so the benchmark never holds the rows.
 */
#pragma once
// bench_scale's report as the library takes it: the layout text, and rows made on request.
#include <memory>
#include <string>
#include <vector>

#include "ScaleReport.h"
#include "quillstone.h"

namespace scale {

// Wraps one element's name and corners in a CONTROL block. ONPRINTER 1 is always added after the
// element's extra tags.
inline std::string element(const std::string& name, int x1, int y1, int x2, int y2, const std::string& extra) {
    return "<CONTROL>\n<NAME>" + name + "</NAME>\n<X1>" + std::to_string(x1) + "</X1>\n<Y1>" + std::to_string(y1) +
           "</Y1>\n<X2>" + std::to_string(x2) + "</X2>\n<Y2>" + std::to_string(y2) + "</Y2>\n" + extra +
           "<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n\n";
}

inline std::string layoutText() {
    const std::string font = "<FONTFACE>DejaVu Sans</FONTFACE>\n<FONTSIZE>9</FONTSIZE>\n";
    // The page is 794 × 1123 pixels, which is A4 at 96 dpi, with 38-pixel margins on every side.
    // This puts the right edge of the content at 794 − 38 = 756.
    std::string t = "<ELEMENTS>\n\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n"
                    "<MARGINLEFT>38</MARGINLEFT>\n<MARGINTOP>38</MARGINTOP>\n<MARGINRIGHT>38</MARGINRIGHT>\n"
                    "<MARGINBOTTOM>38</MARGINBOTTOM>\n<PAPERNAME>0</PAPERNAME>\n<ORIENTATION>0</ORIENTATION>\n"
                    "</CONTROL>\n\n";
    t += element("Title", kMargin, kTitleTop, 756, kTitleBottom,
                 "<TYPE>1</TYPE>\n<CAPTION>Order lines</CAPTION>\n<FONTFACE>DejaVu Sans</FONTFACE>\n"
                 "<FONTSIZE>16</FONTSIZE>\n<BOLD>1</BOLD>\n");
    // Each heading runs from kLeft[c] to 4 pixels before the next column starts. For example,
    // "No." spans 38 to 94.
    for (int c = 0; c < kColumns; ++c)
        t += element(std::string("Head") + kKeys[c], kLeft[c], kHeaderTop, kLeft[c + 1] - 4, kHeaderBottom,
                     "<TYPE>1</TYPE>\n<CAPTION>" + std::string(kCaptions[c]) + "</CAPTION>\n" + font +
                         (kRight[c] ? "<ALIGNMENT>2</ALIGNMENT>\n" : ""));
    // The data field runs from 90 to 90 + 60 × 16 = 1050. With a row height of 16 it holds 60
    // rows, and it ends above the footer at 1062.
    t += element("Rows", kMargin, kDataTop, 756, kDataTop + kRowsPerPage * kRowHeight,
                 "<TYPE>4</TYPE>\n<DATAFIELDHEIGHT>" + std::to_string(kRowHeight) + "</DATAFIELDHEIGHT>\n");
    // Each column's DATASOURCE is "Rows", the data field's name. Its y range of 0 to 15 fits
    // inside one 16-pixel row.
    for (int c = 0; c < kColumns; ++c)
        t += element(std::string("col") + kKeys[c], kLeft[c], 0, kLeft[c + 1] - 4, kRowHeight - 1,
                     "<TYPE>1</TYPE>\n<DATASOURCE>Rows</DATASOURCE>\n<DATAKEY>" + std::string(kKeys[c]) +
                         "</DATAKEY>\n" + font + (kRight[c] ? "<ALIGNMENT>2</ALIGNMENT>\n" : ""));
    t +=
        element("Footer", kMargin, kFooterTop, 756, kFooterBottom,
                "<TYPE>1</TYPE>\n<CAPTION>Page [PAGE] of [MAXPAGES]</CAPTION>\n" + font + "<ALIGNMENT>1</ALIGNMENT>\n");
    return t + "</ELEMENTS>\n";
}

// Rows made on request, never held: the pull interface at its cheapest, so that the page cost
// measured is the engine's.
class GeneratedRows : public quillstone::RowSource {
public:
    explicit GeneratedRows(int64_t rows) : m_rows(rows) {}
    int64_t RowCount() override { return m_rows; }
    // Stops at m_rows, so a request that runs past the end returns fewer rows. For example, with
    // 100 rows, First 90 and Count 60 return rows 90 to 99.
    std::vector<std::shared_ptr<quillstone::DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        std::vector<std::shared_ptr<quillstone::DataItemCollection>> out;
        for (int64_t r = First; r < First + Count && r < m_rows; ++r) {
            auto row = std::make_shared<quillstone::DataItemCollection>();
            for (int c = 0; c < kColumns; ++c) quillstone::AddCell(*row, kKeys[c], cellText(static_cast<int>(r), c));
            out.push_back(std::move(row));
        }
        return out;
    }

private:
    int64_t m_rows;
};

} // namespace scale
