#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "designer/Quillstone.h"
#include "designer/QuillstonePrivate.h"
#include "page/ElementPainter.h"
#include "platform/MessageHook.h"
#include "render/DataItemCollection.h"
#include "render/RenderEngine.h"
#include "support/RecordingEvents.h"
#include "support/TestSupport.h"

namespace quillstone::test {

// Remembers which elements the drawing pass painted (every painted element gets its borders).
struct PaintLog : ElementPainter {
    std::vector<std::string> painted;
    void Borders(DrawRecord& record) override { painted.push_back(record.Element->Key()); }
    bool has(const std::string& key) const { return std::find(painted.begin(), painted.end(), key) != painted.end(); }
};

// A control in the design state with a page, a data field "DF" (data area y 100..200, rows of
// 10, so 10 rows per page) and helpers to add members, a summary and rows.
class ReportFixture : public ::testing::Test {
protected:
    Quillstone q;
    std::shared_ptr<PaintLog> paints = std::make_shared<PaintLog>();
    RecordingEvents events;

    void SetUp() override {
        q.SetEventSink(&events);
        q.SetState(rs_Design);
        auto page = q.EditItem("MAINLAYOUT");
        page->SetProperty("WIDTH", "400");
        page->SetProperty("HEIGHT", "300");
        add("DF", 4, 0, 100, 400, 200)->SetProperty("DATAFIELDHEIGHT", "10");
        QuillstoneInternals::renderEngine(q).SetPainter(paints);
    }

    ElementPtr add(const std::string& key, int type, int x1, int y1, int x2, int y2) {
        return addElement(q, key, type, x1, y1, x2, y2);
    }
    // A text member of the data field; its box is an offset inside one row.
    ElementPtr member(const std::string& key, const std::string& dataKey, int x1 = 0, int x2 = 100) {
        auto e = add(key, 1, x1, 0, x2, 10);
        e->SetProperty("DATASOURCE", "DF");
        e->SetProperty("DATAKEY", dataKey);
        return e;
    }
    // A summary field of the given height with one text member 5 below its top.
    void summary(int height) {
        auto s = add("SUM", 5, 0, 0, 400, height);
        s->SetProperty("DATASOURCE", "DF"); // aligns it to the bottom of the data field
        auto t = add("SUMTXT", 1, 10, s->Y1() + 5, 100, s->Y1() + 15);
        t->SetProperty("DATASOURCE", "SUM");
    }
    // Rows whose cell "name" shows "Row i" through a DataItem (or carries none).
    void rows(int count, bool withItems = true) {
        std::vector<std::shared_ptr<DataItemCollection>> list;
        for (int i = 1; i <= count; ++i) {
            auto row = std::make_shared<DataItemCollection>();
            auto cell = row->Add("name", "text " + std::to_string(i));
            if (withItems) {
                auto item = std::make_shared<DataItem>();
                item->SetCaption("Row " + std::to_string(i));
                cell->SetTagObject(item);
            }
            list.push_back(row);
        }
        q.AddDataItems(list);
    }
    // The page is drawn when it is looked at: the paint log records what the page picture shows.
    void preview() {
        paints->painted.clear();
        q.SetState(rs_Preview);
        q.CurrentPagePicture();
    }
    void showPage(int page) {
        paints->painted.clear();
        q.SetPage(page);
        q.CurrentPagePicture();
    }
    // Captions of the visible row copies of member n on the current page, by row slot.
    std::vector<std::string> shownRows(int n = 0) {
        std::vector<std::string> out;
        for (int r = 1;; ++r) {
            auto e = q.EditItem("ITEM-" + std::to_string(r) + "-" + std::to_string(n));
            if (!e) break;
            if (e->GetProperty("VISIBLE") == "1") out.push_back(e->GetProperty("CAPTION"));
        }
        return out;
    }
    std::vector<std::string> expectedRows(int first, int last) {
        std::vector<std::string> out;
        for (int i = first; i <= last; ++i) out.push_back("Row " + std::to_string(i));
        return out;
    }
};

} // namespace quillstone::test
