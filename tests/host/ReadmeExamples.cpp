// The README's examples for hosts, as they stand there, inside enough of a program to compile
// against the installed package. run_host_test.sh checks that every line of the README's C++
// blocks is here, so the README cannot show code that does not build.
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <quillstone.h>
using namespace quillstone;

// The lines below are the README's, as a reader copies them.
// clang-format off
namespace readme {

// What the examples take from the host around them.
struct Order {
    std::string item, amount, status, pictureKey;
};
struct OrderLine {
    std::string item, amount;
};
struct OrderStore {
    int64_t count() const { return 0; }
    std::vector<OrderLine> slice(int64_t, int32_t) const { return {}; }
    std::string total() const { return "0"; }
};
inline void showError(const std::string&) {}
inline void use(const std::shared_ptr<DataItemCollection>&) {}

struct MyEvents : QuillstoneEvents {
    void ElementDeleting(std::string& Key, int16_t& Cancel) override {
        if (Key == "Logo") Cancel = 1; // keep the logo
    }
};

class OrderLines : public RowSource {
public:
    explicit OrderLines(const OrderStore& store) : m_store(store) {}
    int64_t RowCount() override { return m_store.count(); }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        std::vector<std::shared_ptr<DataItemCollection>> rows;
        for (const auto& line : m_store.slice(First, Count)) {   // rows First .. First+Count-1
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

private:
    const OrderStore& m_store;
};

void designing(QWidget* window, const std::vector<Order>& orders, const OrderStore& store) {
    Quillstone designer(window);          // a QWidget
    MyEvents events;
    designer.SetEventSink(&events);
    designer.SetState(rs_Design);

    auto page = designer.EditItem("MAINLAYOUT");   // every layout starts with the page element
    page->SetProperty("WIDTH", "794");             // layout units are pixels at 96 dpi
    page->SetProperty("HEIGHT", "1123");

    designer.AddItem("Title");
    auto title = designer.EditItem("Title");
    title->SetProperty("TYPE", "1");               // 1 text, 2 box, 3 image, 4 data field, 5 summary, 6 barcode,
                                                   // 7 group header, 8 group footer
    title->SetProperty("X1", "40");  title->SetProperty("Y1", "40");
    title->SetProperty("X2", "754"); title->SetProperty("Y2", "80");
    title->SetProperty("CAPTION", "Quarterly sales");

    DataTable table;
    for (const auto& order : orders) {
        auto row = std::make_shared<DataItemCollection>();
        AddCell(*row, "ITEM", order.item);                 // key = the column's "DATAKEY"
        AddCell(*row, "AMOUNT", order.amount);
        AddCell(*row, "STATUS", order.status, 0xA8E9FF);   // with a back colour (0x00BBGGRR)
        AddImageCell(*row, "PHOTO", order.pictureKey);     // a picture the control holds
        table.Append(row);
    }
    designer.AddDataItems(table);   // the rows, and the column facts as system texts
    designer.SetState(rs_Preview);

    designer.SetRowSource(std::make_shared<OrderLines>(store));
    designer.SetState(rs_Preview);
}

void reading(Quillstone& designer) {
    DataTable rows = DataSource::LoadFile("orders.csv");          // or LoadQuery(DataQuery{...})
    if (!rows.Ok()) return showError(rows.Error());               // "orders.csv:12: unterminated quoted field (...)"
    designer.AddDataItems(rows);

    DataQuery query{"sqlite:shop.db", "SELECT ITEM, AMOUNT FROM lines WHERE ORDER_NO = :order", {{"order", "42"}}};
    auto reader = DataSource::OpenQuery(query);                   // or OpenFile: one row at a time
    while (auto row = reader->Next()) use(row);
    if (reader->Failed()) return showError(reader->Error());
}

void translating() {
    QTranslator library;
    if (library.load(QLocale(), "quillstone", "_", "/usr/share/quillstone/translations"))
        QCoreApplication::installTranslator(&library);
}

void noting(ReportDocument& report, std::vector<std::string>& missingPictures) {
    MessageHandler handler;
    handler.note = [&](const LibraryNote& note) {
        if (note.Kind == qnote_PictureMissing) missingPictures.push_back(note.Subject);
    };
    report.SetMessageHandler(handler);
}

void keeping(Quillstone& designer) {
    std::string why;
    DataConnection data;
    data.File = "/srv/reports/data/orders.csv";                   // kept as "data/orders.csv"
    if (!data.Write(*designer.GetElementItems(), "/srv/reports", &why)) return showError(why);
    DataConnection kept = DataConnection::Read(*designer.GetElementItems(), "/srv/reports");
    if (!kept.File.empty()) designer.AddDataItems(DataSource::LoadFile(kept.File, kept.FileOptions()));
}

void pulling(Quillstone& designer) {
    auto rows = DataSource::PullFile("orders.json");
    if (!rows->Ok()) return showError(rows->Error());
    designer.SetRowSource(rows);
}

// Orders with their lines: the lines from a second file, a query per order or the host.
struct MyLines : DetailSource {
    std::vector<std::shared_ptr<DataItemCollection>> Lines(const DataItemCollection&) override { return {}; }
};

void detailing(Quillstone& designer) {
designer.AddDataItems(DataSource::LoadFile("orders.csv"));              // the master rows
designer.AddDataSet("lines", DataSource::LoadFile("lines.csv"));        // read in step (DETAILLINK)
designer.AddDataSet("lines", DataSource::LinesQuery({"sqlite:shop.db",  // or a query per order
    "SELECT ITEM, QTY, AMOUNT FROM lines WHERE ORDER_ID = :ORDER_ID ORDER BY LINE_NO"}));
designer.AddDataSet("lines", std::make_shared<MyLines>());              // or the host's DetailSource
}

// A host formats captions in the layout's locale.
namespace locale {
struct MyEvents : QuillstoneEvents {
    Quillstone* control = nullptr;
    void FormatNumber(std::string& Value, NumberFormat& ValueType, std::string&, std::string& CustomFormat) override {
        const std::string locale = ValueFormatter::LayoutLocale(*control->GetElementItems());
        Value = ValueFormatter(locale).Format(Value, ValueType, CustomFormat); // "" = the system's locale
    }
};
} // namespace locale

} // namespace readme
// clang-format on
