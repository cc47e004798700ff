/*
 * Turns a file name, bytes held in memory or a DataQuery into a RowReader, and builds the
 * all-at-once, spooled and detail forms on top of those readers. A file or byte name first goes
 * through chooseFormat, which settles JSON or CSV and the CSV separator from the options or the
 * extension. The bytes are then wrapped in a ByteSource and handed to JsonRowReader or
 * CsvRowReader. A bad format or a file that cannot be opened becomes a FailedReader, so callers
 * always get a reader and check whether it failed rather than catch anything.
 */
#include "data/DataSource.h"

#include <cstdint>

#include "data/ByteSource.h"
#include "data/CsvRowReader.h"
#include "data/DataLimits.h"
#include "data/JsonRowReader.h"
#include "data/QueryLines.h"
#include "data/SqlRowReader.h"
#include "platform/CodePage.h"
#include "platform/LibraryText.h"

namespace quillstone {

namespace {

// A reader that has nothing to read but the reason why.
class FailedReader final : public RowReader {
public:
    // Fails in the constructor, so the reader reports its error before any row is asked for;
    // readRow then has nothing to give.
    FailedReader(const std::string& source, const std::string& error) : RowReader(source) { fail(error); }

protected:
    bool readRow(DataItemCollection&) override { return false; }
};

// A dot that sits in a folder name does not count: "data.v2/orders" gives "", and "Orders.CSV"
// gives "csv".
std::string extensionOf(const std::string& name) {
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return toLowerText(name.substr(dot + 1));
}

// Fills format and separator, or returns false with a message in error; an explicit format skips
// the extension test.
bool chooseFormat(const std::string& name, const DataFileOptions& options, DataFormat& format, char& separator,
                  std::string& error) {
    const std::string ext = extensionOf(name);
    format = options.Format;
    if (format == df_Auto) {
        if (ext == "json")
            format = df_Json;
        else if (ext == "csv" || ext == "tsv" || ext == "txt")
            format = df_Csv;
        else {
            error = libraryText("DataFile", "cannot tell the kind of data in %1 (use a .json or .csv file)").arg(name);
            return false;
        }
    }
    if (format != df_Json && format != df_Csv) {
        error = libraryText("DataFile", "unknown data format for %1").arg(name);
        return false;
    }
    // The extension still picks the default separator even when the format was given, so a .tsv
    // file read as df_Csv with Separator 0 gets a tab; a separator set for a JSON file is never
    // checked.
    separator = options.Separator ? options.Separator : ext == "tsv" ? '\t' : ',';
    if (format == df_Csv && separator != ',' && separator != ';' && separator != '\t') {
        error = libraryText("DataFile", "the CSV separator is a comma, a semicolon or a tab");
        return false;
    }
    return true;
}

std::unique_ptr<RowReader> open(std::unique_ptr<ByteSource> in, const std::string& name, DataFormat format,
                                char separator) {
    if (format == df_Json) return std::make_unique<JsonRowReader>(std::move(in), name);
    return std::make_unique<CsvRowReader>(std::move(in), name, separator);
}

// maxBytes is passed on to ByteSource::openFile: OpenFile streams and passes INT64_MAX, while
// LoadFile, which keeps every row, passes kMaxRowsFileBytes.
std::unique_ptr<RowReader> openFile(const std::string& Path, const DataFileOptions& Options, int64_t maxBytes) {
    DataFormat format;
    char separator;
    std::string error;
    if (!chooseFormat(Path, Options, format, separator, error)) return std::make_unique<FailedReader>(Path, error);
    auto in = ByteSource::openFile(Path, error, maxBytes);
    if (!in) return std::make_unique<FailedReader>(Path, error);
    return open(std::move(in), Path, format, separator);
}

} // namespace

std::unique_ptr<RowReader> DataSource::OpenFile(const std::string& Path, const DataFileOptions& Options) {
    return openFile(Path, Options, INT64_MAX); // row by row: memory stays flat whatever the size
}

std::unique_ptr<RowReader> DataSource::OpenBytes(const std::string& Bytes, const std::string& Name,
                                                 const DataFileOptions& Options) {
    DataFormat format;
    char separator;
    std::string error;
    if (!chooseFormat(Name, Options, format, separator, error)) return std::make_unique<FailedReader>(Name, error);
    // No file is opened here, so chooseFormat is the only step whose failure gives a FailedReader.
    return open(ByteSource::fromBytes(Bytes), Name, format, separator);
}

std::unique_ptr<RowReader> DataSource::OpenQuery(const DataQuery& Query) {
    return std::make_unique<SqlRowReader>(Query);
}

DataTable DataSource::LoadFile(const std::string& Path, const DataFileOptions& Options) {
    return openFile(Path, Options, kMaxRowsFileBytes)->ReadAll();
}

DataTable DataSource::LoadQuery(const DataQuery& Query) { return OpenQuery(Query)->ReadAll(); }

std::shared_ptr<SpooledRows> DataSource::PullFile(const std::string& Path, const DataFileOptions& Options) {
    // The dereference holds because openFile and OpenQuery return a reader on every path, a
    // FailedReader on failure, never null.
    return std::make_shared<SpooledRows>(*OpenFile(Path, Options));
}

std::shared_ptr<DetailSource> DataSource::LinesQuery(const DataQuery& Query) {
    return std::make_shared<QueryLines>(Query);
}

std::vector<std::string> DataSource::QueryParameters(const std::string& Sql) { return SqlRowReader::placeholders(Sql); }

std::shared_ptr<SpooledRows> DataSource::PullQuery(const DataQuery& Query) {
    return std::make_shared<SpooledRows>(*OpenQuery(Query));
}

// Compares the lowercased text, so "TAB" and "Comma" also match, and both a real tab and the two
// characters "\t" mean tab; on false, Separator is left as it was.
bool DataSource::ParseSeparator(const std::string& Text, char& Separator) {
    const std::string t = toLowerText(Text);
    if (t == "," || t == "comma")
        Separator = ',';
    else if (t == ";" || t == "semicolon")
        Separator = ';';
    else if (t == "\t" || t == "\\t" || t == "tab")
        Separator = '\t';
    else
        return false;
    return true;
}

} // namespace quillstone
