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
/// "DATAPARAMS" as URL-query-encoded NAME=VALUE pairs). A password is never kept: a URL holding
/// one is refused. Reading and writing only touch the layout; nothing is opened or run here.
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

    // Neither a rows file nor a database.
    bool IsEmpty() const { return File.empty() && Url.empty(); }
    DataFileOptions FileOptions() const;
    DataQuery ToQuery() const;

    // The connection the layout keeps; empty for a layout without one.
    static DataConnection Read(const ElementCollection& Layout, const std::string& ReportFolder);
    // Keeps the connection in the layout's page element (an empty one clears it), the file
    // relative to ReportFolder when it is given. False, with the reason in Error and the layout
    // unchanged, for a URL that holds a password, a file beside a URL, or a layout without a page.
    bool Write(ElementCollection& Layout, const std::string& ReportFolder, std::string* Error = nullptr) const;
};

} // namespace quillstone
