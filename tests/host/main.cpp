/*
 * Drives the designer control through four checks in one program: the order of host events while
 * elements are added, edited and deleted; rows built in code with AddCell and their summary texts;
 * rows pulled a page at a time from a RowSource; and the error a missing data file gives. Each
 * check prints what it saw and returns 1 at its first mismatch, so "host: ok" and 0 come only when
 * all pass. The second control, report, is reused: the pulled-rows check switches it back to
 * design, rekeys its column and replaces the table with a row source.
 */
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <quillstone.h>
#include <string>
#include <vector>

using namespace quillstone;

// The host's own rows, as the README's example of a row source reads them.
struct OrderLine {
    std::string item, amount;
};
struct OrderStore {
    std::vector<OrderLine> lines;
    int64_t count() const { return static_cast<int64_t>(lines.size()); }
    // Both ends are clamped to the store's size, so a request past the end gives fewer or no rows;
    // with 25 lines, first 20 and count 10 give from 20, to 25, five rows.
    std::vector<OrderLine> slice(int64_t first, int32_t count) const {
        const auto from = std::min<size_t>(static_cast<size_t>(first), lines.size());
        const auto to = std::min<size_t>(from + static_cast<size_t>(count), lines.size());
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.begin() + static_cast<std::ptrdiff_t>(to)};
    }
    // Each line's amount is "5", so the total is the count times 5; 25 lines give "125", the sum
    // the last page must show.
    std::string total() const { return std::to_string(lines.size() * 5); }
};

// The README's example, counting the requests.
class OrderLines : public RowSource {
public:
    explicit OrderLines(const OrderStore& store) : m_store(store) {}
    int64_t RowCount() override { return m_store.count(); }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        // Counts calls, not rows; the pulled-rows check expects one call for each exported page.
        ++asked;
        std::vector<std::shared_ptr<DataItemCollection>> rows;
        for (const auto& line : m_store.slice(First, Count)) { // rows First .. First+Count-1
            auto row = std::make_shared<DataItemCollection>();
            AddCell(*row, "ITEM", line.item);
            AddCell(*row, "AMOUNT", line.amount);
            rows.push_back(std::move(row));
        }
        return rows;
    }
    std::vector<std::pair<std::string, std::string>> SystemTexts() override {
        return {{"[SUM:AMOUNT]", m_store.total()}};
    }
    int asked = 0;

private:
    const OrderStore& m_store;
};

// Records each event's name, with its key where there is one, in the order the control raises it,
// so main can compare the whole sequence at once.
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
    // Set before QApplication is built, since the platform plugin is chosen there; without it the
    // test needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillstone control;
    HostEvents events;
    control.SetEventSink(&events);
    control.SetState(rs_Design);
    control.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "794");
    // Cleared after setup so the list holds only the events of the steps below, not those of
    // SetState or the page width.
    events.seen.clear();
    const std::string name = control.getAvailableName(qsl_text);
    control.AddItem(name);
    control.EditItem(name)->SetProperty("CAPTION", "Hello");
    control.AddItem("Keep");
    control.ElementSetFocus(name);
    control.EditItems("BOLD", "1");
    control.SetSelection("Keep");
    control.Delete();
    // Must match in full and in this order; after the deletes the control must still hold exactly
    // 2 elements.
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
    // Places an element across X 0 to 300 between the given Y values, with the given TYPE and
    // ONPRINTER set, and returns it so a caller can set more properties.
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
    // The data field gets a row height of 20; "Name" below is tied to it through DATASOURCE and
    // takes its cells by DATAKEY.
    add("Rows", "4", 20, 200)->SetProperty("DATAFIELDHEIGHT", "20");
    auto column = add("Name", "1", 0, 18);
    column->SetProperty("DATASOURCE", "Rows");
    column->SetProperty("DATAKEY", "NAME");
    // The placeholders must render as "2 rows, 155.5 in all": two rows, and 120.5 plus 35.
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

    // Rows pulled from a row source, a page at a time: the first page asks for its rows only, and
    // the source's facts fill the summary text.
    OrderStore store;
    // 25 lines, each with amount "5", so the summary sum is 125.
    for (int i = 1; i <= 25; ++i) store.lines.push_back({"Line " + std::to_string(i), "5"});
    report.SetState(rs_Design);
    // OrderLines fills ITEM and AMOUNT, not NAME, so the column is rekeyed before the source is
    // set.
    report.EditItem("Name")->SetProperty("DATAKEY", "ITEM");
    report.EditItem("Total")->SetProperty("CAPTION", "[SUM:AMOUNT] in all");
    auto source = std::make_shared<OrderLines>(store);
    report.SetRowSource(source);
    report.SetState(rs_Preview);
    std::vector<std::string> lastPage;
    int pageCount = 0;
    // Only the latest page's captions are kept, so after the export lastPage holds the last
    // page's; returning true asks for the next page.
    const bool exported = report.ExportItemsByPage([&](const std::shared_ptr<Page>& page) {
        ++pageCount;
        lastPage.clear();
        for (const auto& item : *page->SubPages())
            if (item->ItemType() == PageItem::Text) lastPage.push_back(item->TextElements()->Caption());
        return true;
    });
    const std::vector<std::string> lastWanted = {"Line 25", "125 in all"};
    // Three pages and three Rows calls: each page asks for its own rows instead of all of them at
    // once.
    bool pulledOk = exported && pageCount == 3 && source->asked == 3;
    for (const auto& w : lastWanted)
        pulledOk = pulledOk && std::find(lastPage.begin(), lastPage.end(), w) != lastPage.end();
    if (!pulledOk) {
        for (const auto& c : lastPage) std::fprintf(stderr, "caption: %s\n", c.c_str());
        std::fprintf(stderr, "host: pulled rows gave %d pages, %d requests\n", pageCount, source->asked);
        return 1;
    }

    // A data file that cannot be read gives a one-line error as a value.
    const DataTable missing = DataSource::LoadFile("/no/such/rows.csv");
    // The message is compared as a whole string, so any change to its wording fails here.
    if (missing.Ok() || missing.Error() != "no such file: /no/such/rows.csv") {
        std::fprintf(stderr, "host: unexpected data error '%s'\n", missing.Error().c_str());
        return 1;
    }
    std::printf("host: ok\n");
    return 0;
}
