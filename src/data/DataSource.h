#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <quillstone/data/DataQuery.h>
#include <quillstone/data/DataTable.h>
#include <quillstone/data/RowReader.h>
#include <quillstone/data/SpooledRows.h>
#include <quillstone/render/DetailSource.h>

#include <quillstone/platform/Export.h>
#include <quillstone/platform/QtText.h>

namespace quillstone {

// Kinds of data file.
enum DataFormat : int32_t {
    df_Auto = 0, // by the file's extension: .json is JSON; .csv, .tsv and .txt are CSV
    df_Json = 1,
    df_Csv = 2,
};

/// How to read a data file.
struct DataFileOptions {
    DataFormat Format = df_Auto;
    // The CSV field separator: ',', ';' or '\t'. 0 takes ',' (a tab for .tsv files).
    char Separator = 0;
};

/// Opens the data sources that fill a report: JSON and CSV files and SQL queries. Errors come
/// back as values, never as exceptions: a reader that Failed() or a table that is not Ok(), with a
/// one-line Error() naming the file and line, or the database and the driver's message.
///
/// \code
/// DataTable table = DataSource::LoadFile("orders.csv");
/// if (!table.Ok()) { show(table.Error()); return; }
/// designer.AddDataItems(table); // rows, and "[SUM:AMOUNT]" and the other column facts
/// \endcode
class QS_EXPORT DataSource {
public:
    // Reads a file row by row.
    static std::unique_ptr<RowReader> OpenFile(const std::string& Path, const DataFileOptions& Options = {});
    // Reads data held in memory; Name stands for the file in messages and, with df_Auto, gives
    // the format by its extension.
    static std::unique_ptr<RowReader> OpenBytes(const std::string& Bytes, const std::string& Name,
                                                const DataFileOptions& Options = {});
    // Runs a query and reads its result row by row.
    static std::unique_ptr<RowReader> OpenQuery(const DataQuery& Query);

    // The same, all rows at once.
    static DataTable LoadFile(const std::string& Path, const DataFileOptions& Options = {});
    static DataTable LoadQuery(const DataQuery& Query);

    // The same as a row source for Quillstone::SetRowSource: the rows are read once and kept
    // out of memory, and each page's rows are read back when it is drawn (see SpooledRows).
    static std::shared_ptr<SpooledRows> PullFile(const std::string& Path, const DataFileOptions& Options = {});
    static std::shared_ptr<SpooledRows> PullQuery(const DataQuery& Query);

    // The lines of each master row from a query whose parameters without a value in Query are
    // bound to the master row's columns of the same names: for a detail field's named set.
    //   AddDataSet("lines", DataSource::LinesQuery({"sqlite:shop.db",
    //              "SELECT ITEM, AMOUNT FROM lines WHERE ORDER_ID = :ORDER_ID"}));
    static std::shared_ptr<DetailSource> LinesQuery(const DataQuery& Query);
    // The ":name" parameters a query names, in order of first use, without the colon.
    static std::vector<std::string> QueryParameters(const std::string& Sql);

    // Reads a separator as people write it: ",", ";", "tab" (or "\t"), "comma", "semicolon".
    static bool ParseSeparator(const std::string& Text, char& Separator);

    // The files named by Qt texts (a QFileDialog's answer), as UTF-8.
    template <typename T, EnableForQtText<T> = 0>
    static std::unique_ptr<RowReader> OpenFile(const T& Path, const DataFileOptions& Options = {}) {
        return OpenFile(Utf8Text(Path), Options);
    }
    template <typename T, EnableForQtText<T> = 0>
    static DataTable LoadFile(const T& Path, const DataFileOptions& Options = {}) {
        return LoadFile(Utf8Text(Path), Options);
    }
    template <typename T, EnableForQtText<T> = 0>
    static std::shared_ptr<SpooledRows> PullFile(const T& Path, const DataFileOptions& Options = {}) {
        return PullFile(Utf8Text(Path), Options);
    }
};

} // namespace quillstone
