#pragma once
// What the README's fragments take from the host around them: the designer control, a report
// document, the host's orders and store, and its error handling. Each block of statements is the
// body of a function that gets these names; main runs every block on a fresh control and document.
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <quillstone/quillstone.h>

namespace readme {

using namespace quillstone;

struct Order {
    std::string item;
    double amount = 0;
    QDate shipped;
    std::string status, pictureKey;
};
struct OrderLine {
    std::string item;
    double amount = 0;
};
struct OrderStore {
    std::vector<OrderLine> lines;
    int64_t count() const { return static_cast<int64_t>(lines.size()); }
    std::vector<OrderLine> slice(int64_t first, int32_t count) const {
        const auto from = std::min(static_cast<size_t>(first), lines.size());
        const auto to = std::min(from + static_cast<size_t>(count), lines.size());
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.begin() + static_cast<std::ptrdiff_t>(to)};
    }
    std::string total() const { return "300.5"; }
};

// A failure the README's code reports; the fragments read files that are not there, so these are
// expected and only counted.
inline int g_errors = 0;
inline void showError(const std::string& why) {
    ++g_errors;
    std::fprintf(stderr, "readme: (expected) %s\n", why.c_str());
}
inline void use(const std::shared_ptr<DataItemCollection>&) {}

#define README_CONTEXT                                                                                                 \
    [[maybe_unused]] quillstone::Quillstone &designer, [[maybe_unused]] quillstone::ReportDocument &report,            \
        [[maybe_unused]] const std::vector<Order>&orders, [[maybe_unused]] const OrderStore &store,                    \
        [[maybe_unused]] std::vector<std::string>&missingPictures

class Context {
public:
    Context(int& argc, char** argv) : m_app(argc, argv) {
        m_store.lines = {{"Tent", 249.5}, {"Stove", 89.9}, {"Lantern", 24}};
        m_orders = {{"Tent", 249.5, QDate(2026, 3, 1), "open", ""}, {"Stove", 89.9, QDate(2026, 3, 4), "paid", ""}};
    }
    // Runs one block on a control and a document of its own, each holding a layout (its page
    // element), as a host's have by the time it works with rows; a block that throws fails the run.
    template <typename Block> void run(const char* where, Block block) {
        try {
            Quillstone designer;
            designer.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "794");
            ReportDocument report;
            report.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "794");
            std::vector<std::string> missingPictures;
            block(designer, report, m_orders, m_store, missingPictures);
            std::printf("readme: %s ran\n", where);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "readme: %s threw: %s\n", where, e.what());
            m_failed = true;
        }
    }
    int result() const { return m_failed ? 1 : 0; }

private:
    QApplication m_app;
    std::vector<Order> m_orders;
    OrderStore m_store;
    bool m_failed = false;
};

} // namespace readme
