// Arbitrary bytes read as a JSON rows file and as a CSV file (the first byte picks the separator).
// A CSV text that reads must read again to the same rows after being written back with every
// field quoted; the column facts never count more cells than were read.
#include "FuzzSupport.h"
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/DataSource.h"
#include "render/DataItemCollection.h"

using namespace quillstone;

namespace {

std::vector<std::vector<std::string>> readAll(RowReader& reader, int64_t& cells) {
    std::vector<std::vector<std::string>> rows;
    cells = 0;
    while (auto row = reader.Next()) {
        std::vector<std::string> texts;
        for (const auto& cell : *row) {
            if (!cell->TagObject()) abort(); // every cell carries what the engine shows
            texts.push_back(cell->Value());
        }
        cells += static_cast<int64_t>(texts.size());
        rows.push_back(std::move(texts));
    }
    for (const auto& c : reader.Facts().Columns())
        if (c.Count > cells || c.Numbers > c.Count) abort();
    return rows;
}

std::string quoted(const std::string& field) {
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    initialiseFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    int64_t cells = 0;
    readAll(*DataSource::OpenBytes(bytes, "rows.json"), cells);

    DataFileOptions options;
    options.Separator = ",;\t"[data[0] % 3];
    auto reader = DataSource::OpenBytes(bytes, "rows.csv", options);
    const auto rows = readAll(*reader, cells);
    if (reader->Failed()) return 0;
    const auto keys = reader->Columns();
    std::string text;
    for (size_t i = 0; i < keys.size(); ++i) text += (i ? std::string(1, options.Separator) : "") + quoted(keys[i]);
    text += "\r\n";
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? std::string(1, options.Separator) : "") + quoted(row[i]);
        text += "\r\n";
    }
    auto again = DataSource::OpenBytes(text, "again.csv", options);
    const auto rowsAgain = readAll(*again, cells);
    if (again->Failed() || again->Columns() != keys || rowsAgain != rows) abort();
    return 0;
}
