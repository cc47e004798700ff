#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <quillstone.h>
#include <string>
#include <vector>

using namespace quillstone;

struct HostEvents : QuillstoneEvents {
    std::vector<std::string> seen;
    void ElementCreating(qsComponent&, std::string& name) override {
        seen.push_back("Creating");
        name = "Text";
    }
    void ElementDeleting(std::string& key, int16_t& cancel) override {
        seen.push_back("Deleting " + key);
        cancel = key == "Keep" ? 1 : 0;
    }
    void ElementDeleted(std::string& key) override { seen.push_back("Deleted " + key); }
    void ElementActivate(std::string& key) override { seen.push_back("Activate " + key); }
    void DocumentFocus() override { seen.push_back("DocumentFocus"); }
    void ReportIsDirty() override { seen.push_back("Dirty"); }
    void RenderStart() override { seen.push_back("RenderStart"); }
    void RenderEnd() override { seen.push_back("RenderEnd"); }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillstone control;
    HostEvents events;
    control.SetEventSink(&events);
    control.SetState(rs_Design);
    control.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "794");
    events.seen.clear();
    const std::string name = control.getAvailableName(qsl_text);
    control.AddItem(name);
    control.EditItem(name)->SetProperty("CAPTION", "Hello");
    control.AddItem("Keep");
    control.ElementSetFocus(name);
    control.EditItems("BOLD", "1");
    control.SetSelection("Keep");
    control.Delete();
    const std::vector<std::string> expected = {"Creating",       "Activate Text1", "Dirty",
                                               "Deleting Text1", "Deleted Text1",  "Deleting Keep",
                                               "Deleted Keep",   "RenderStart",    "RenderEnd"};
    if (events.seen != expected || control.GetElementItems()->Count() != 2) {
        for (const auto& s : events.seen) std::fprintf(stderr, "event: %s\n", s.c_str());
        std::fprintf(stderr, "host: unexpected events\n");
        return 1;
    }

    // Rows built in code with AddCell show in the report, and their column facts in its summary.
    Quillstone report;
    report.SetState(rs_Design);
    report.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "400");
    auto add = [&report](const std::string& key, const char* type, int y1, int y2) {
        report.AddItem(key);
        auto e = report.EditItem(key);
        e->SetProperty("TYPE", type);
        e->SetProperty("X1", "0");
        e->SetProperty("X2", "300");
        e->SetProperty("Y1", std::to_string(y1));
        e->SetProperty("Y2", std::to_string(y2));
        e->SetProperty("ONPRINTER", "1");
        return e;
    };
    add("Rows", "4", 20, 200)->SetProperty("DATAFIELDHEIGHT", "20");
    auto column = add("Name", "1", 0, 18);
    column->SetProperty("DATASOURCE", "Rows");
    column->SetProperty("DATAKEY", "NAME");
    add("Total", "1", 250, 270)->SetProperty("CAPTION", "[COUNT:NAME] rows, [SUM:AMOUNT] in all");
    DataTable table;
    for (auto [name, amount] : {std::pair{"Tent", "120.5"}, {"Stove", "35"}}) {
        auto row = std::make_shared<DataItemCollection>();
        AddCell(*row, "NAME", name);
        AddCell(*row, "AMOUNT", amount);
        table.Append(row);
    }
    report.AddDataItems(table);
    report.SetState(rs_Preview);
    std::vector<std::string> captions;
    const auto pages = report.ExportItems();
    for (const auto& page : *pages)
        for (const auto& item : *page->SubPages())
            if (item->ItemType() == PageItem::Text) captions.push_back(item->TextElements()->Caption());
    const std::vector<std::string> wanted = {"Tent", "Stove", "2 rows, 155.5 in all"};
    for (const auto& w : wanted)
        if (std::find(captions.begin(), captions.end(), w) == captions.end()) {
            for (const auto& c : captions) std::fprintf(stderr, "caption: %s\n", c.c_str());
            std::fprintf(stderr, "host: '%s' not rendered\n", w.c_str());
            return 1;
        }

    // A data file that cannot be read gives a one-line error as a value.
    const DataTable missing = DataSource::LoadFile("/no/such/rows.csv");
    if (missing.Ok() || missing.Error() != "no such file: /no/such/rows.csv") {
        std::fprintf(stderr, "host: unexpected data error '%s'\n", missing.Error().c_str());
        return 1;
    }
    std::printf("host: ok\n");
    return 0;
}
