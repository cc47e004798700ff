#pragma once
#include <string>
#include <utility>
#include <vector>

#include <quillstone/data/DataQuery.h>
#include <quillstone/data/DataSource.h>
#include <quillstone/model/ElementCollection.h>
#include <quillstone/platform/Export.h>

namespace quillstone {

/// The data a report keeps with itself, in properties of its page element "MAINLAYOUT": a rows
/// file ("DATAFILE", stored relative to the report's folder, with its CSV separator in
/// "DATASEPARATOR"), or a database query ("DATAURL", "DATAQUERY" and the parameters in
/// "DATAPARAMS" as URL-query-encoded NAME=VALUE pairs). Named sets beside the report's rows (a
/// detail field's lines) are kept the same way, one to a property "DATASET1", "DATASET2", ...,
/// each a URL-query-encoded record ("name=lines&file=lines.csv"). A password is never kept: a URL
/// holding one is refused. Reading and writing only touch the layout; nothing is opened or run
/// here.
///
/// \code
/// DataConnection data = DataConnection::Read(*report.ElementItems(), "/srv/reports");
/// if (!data.File.empty()) report.SetRowSource(DataSource::PullFile(data.File, data.FileOptions()));
/// else if (!data.Url.empty()) report.SetRowSource(DataSource::PullQuery(data.ToQuery()));
/// \endcode
struct QS_EXPORT DataConnection {
    // The rows file; absolute once read (a relative path is resolved against the report's folder).
    std::string File;
    // The CSV field separator: ',', ';' or '\t'; 0 for the file's own default.
    char Separator = 0;
    // The database URL, its SQL and the values of the query's :NAME parameters.
    std::string Url;
    std::string Query;
    std::vector<std::pair<std::string, std::string>> Parameters;

    /// A named set: a rows file or a database query, kept as the report's own rows are.
    struct QS_EXPORT Set {
        std::string Name;
        std::string File;
        char Separator = 0;
        std::string Url;
        std::string Query;
        std::vector<std::pair<std::string, std::string>> Parameters;
        DataFileOptions FileOptions() const;
        DataQuery ToQuery() const;
    };
    // The named sets, in order; their names are unique without regard to case.
    std::vector<Set> Sets;

    // Neither a rows file nor a database for the report's own rows (named sets aside).
    bool IsEmpty() const { return File.empty() && Url.empty(); }
    DataFileOptions FileOptions() const;
    DataQuery ToQuery() const;

    // The connection the layout keeps; empty for a layout without one.
    static DataConnection Read(const ElementCollection& Layout, const std::string& ReportFolder);
    // Keeps the connection in the layout's page element (an empty one clears it), the files
    // relative to ReportFolder when it is given. False, with the reason in Error and the layout
    // unchanged, for a URL that holds a password, a file beside a URL, a set without a name or with
    // a name another one has, or a layout without a page.
    bool Write(ElementCollection& Layout, const std::string& ReportFolder, std::string* Error = nullptr) const;
};

} // namespace quillstone
