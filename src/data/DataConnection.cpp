/*
 * Keeps a report's data source in properties of the layout's page element and reads it back. Write
 * checks the whole connection first and refuses without touching the layout. It then stores the
 * report's own source in fixed properties and each named set as one percent-encoded record. File
 * paths are kept relative to the report folder and resolved against it when read. Read rebuilds
 * the sets in order up to the first empty DATASET property.
 */
#include "data/DataConnection.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "data/DatabaseUrl.h"
#include "platform/LibraryText.h"

namespace quillstone {

namespace {

const char* const kFile = "DATAFILE";
const char* const kSeparator = "DATASEPARATOR";
const char* const kUrl = "DATAURL";
const char* const kQuery = "DATAQUERY";
const char* const kParams = "DATAPARAMS";
const char* const kSetPrefix = "DATASET";
// Sets a report keeps; the properties past this are not read.
constexpr int kMaxSets = 64;

// "tab" is the one spelled-out name, and 0 gives an empty text, so no separator is written.
std::string separatorText(char separator) {
    if (separator == '\t') return "tab";
    return separator == 0 ? std::string() : std::string(1, separator);
}

// NAME=VALUE pairs joined by '&', every byte outside the unreserved set percent-encoded, so that
// any name or value (with '&', '=', '%' or line breaks in it) reads back as it was.
std::string encodeParameters(const std::vector<std::pair<std::string, std::string>>& parameters) {
    // {"a&b", "1=2"} becomes "a%26b=1%3D2", so '&' and '=' inside a name or value cannot split the
    // text.
    std::string text;
    for (const auto& [name, value] : parameters) {
        if (!text.empty()) text += '&';
        text += QUrl::toPercentEncoding(QString::fromStdString(name)).toStdString() + "=" +
                QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> decodeParameters(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> parameters;
    // Empty pieces from "&&" are skipped; a piece without '=' becomes a name with an empty value.
    for (const QByteArray& pair : QByteArray::fromStdString(text).split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        parameters.emplace_back(QByteArray::fromPercentEncoding(name).toStdString(),
                                QByteArray::fromPercentEncoding(value).toStdString());
    }
    return parameters;
}

std::string encoded(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

// A file kept relative to the report's folder, and read back against it.
std::string keptPath(const std::string& file, const std::string& folder) {
    // Relative paths, and any path when no folder is given, stay as written; with folder
    // /srv/reports, /srv/reports/data/o.csv becomes data/o.csv.
    if (file.empty() || folder.empty() || !QFileInfo(QString::fromStdString(file)).isAbsolute()) return file;
    return QDir(QString::fromStdString(folder)).relativeFilePath(QString::fromStdString(file)).toStdString();
}
std::string readPath(const std::string& file, const std::string& folder) {
    if (file.empty()) return file;
    const QString path = QString::fromStdString(file);
    // data/o.csv reads back as /srv/reports/data/o.csv; cleanPath also folds any "..".
    return QFileInfo(path).isAbsolute() || folder.empty()
               ? file
               : QDir::cleanPath(QDir(QString::fromStdString(folder)).filePath(path)).toStdString();
}

std::string setRecord(const DataConnection::Set& set, const std::string& folder) {
    std::string text = "name=" + encoded(set.Name);
    // A file takes precedence: a set with a file keeps no url or query. Its parameter list is
    // encoded once more as a single value, so its '&' and '=' do not split the record.
    if (!set.File.empty()) {
        text += "&file=" + encoded(keptPath(set.File, folder));
        if (set.Separator) text += "&separator=" + encoded(separatorText(set.Separator));
    } else {
        text += "&url=" + encoded(set.Url) + "&query=" + encoded(set.Query);
        if (!set.Parameters.empty()) text += "&params=" + encoded(encodeParameters(set.Parameters));
    }
    return text;
}

DataConnection::Set readSet(const std::string& record, const std::string& folder) {
    DataConnection::Set set;
    // Unknown fields are ignored, a repeated field keeps its last value, and an unreadable
    // separator falls back to 0.
    for (const auto& [field, value] : decodeParameters(record)) {
        if (field == "name") set.Name = value;
        if (field == "file") set.File = readPath(value, folder);
        if (field == "separator" && !DataSource::ParseSeparator(value, set.Separator)) set.Separator = 0;
        if (field == "url") set.Url = value;
        if (field == "query") set.Query = value;
        if (field == "params") set.Parameters = decodeParameters(value);
    }
    return set;
}

} // namespace

DataFileOptions DataConnection::Set::FileOptions() const {
    DataFileOptions options;
    options.Separator = Separator;
    return options;
}

DataQuery DataConnection::Set::ToQuery() const { return DataQuery{Url, Query, Parameters}; }

DataFileOptions DataConnection::FileOptions() const {
    DataFileOptions options;
    options.Separator = Separator;
    return options;
}

DataQuery DataConnection::ToQuery() const { return DataQuery{Url, Query, Parameters}; }

DataConnection DataConnection::Read(const ElementCollection& Layout, const std::string& ReportFolder) {
    DataConnection c;
    const auto page = Layout.Item(kMainLayout);
    // A layout without the page element reads as an empty connection.
    if (!page) return c;
    c.File = readPath(page->GetProperty(kFile), ReportFolder);
    if (!DataSource::ParseSeparator(page->GetProperty(kSeparator), c.Separator)) c.Separator = 0;
    c.Url = page->GetProperty(kUrl);
    c.Query = page->GetProperty(kQuery);
    c.Parameters = decodeParameters(page->GetProperty(kParams));
    // Reading stops at the first empty property, so a gap hides the sets after it; nameless sets
    // are dropped.
    for (int n = 1; n <= kMaxSets; ++n) {
        const std::string record = page->GetProperty(kSetPrefix + std::to_string(n));
        if (record.empty()) break;
        Set set = readSet(record, ReportFolder);
        if (!set.Name.empty()) c.Sets.push_back(std::move(set));
    }
    return c;
}

bool DataConnection::Write(ElementCollection& Layout, const std::string& ReportFolder, std::string* Error) const {
    const auto refuse = [Error](const std::string& why) {
        if (Error) *Error = why;
        return false;
    };
    const auto page = Layout.Item(kMainLayout);
    // All checks come before any SetProperty, which is what keeps a refused write from changing
    // the layout.
    if (!page) return refuse(libraryText("DataFile", "the layout has no page element"));
    if (!File.empty() && !Url.empty())
        return refuse(libraryText("DataFile", "a report keeps a rows file or a database query, not both"));
    if (databaseUrlHoldsPassword(Url)) return refuse(databasePasswordAdvice());
    if (Sets.size() > static_cast<size_t>(kMaxSets))
        return refuse(libraryText("DataFile", "a report keeps at most %1 named sets").arg(std::to_string(kMaxSets)));
    for (size_t i = 0; i < Sets.size(); ++i) {
        const Set& set = Sets[i];
        if (set.Name.empty()) return refuse(libraryText("DataFile", "a named set needs a name"));
        // Each name is compared with every earlier one regardless of case; with at most 64 sets
        // the pairwise check stays small.
        for (size_t j = 0; j < i; ++j)
            if (QString::fromStdString(Sets[j].Name).compare(QString::fromStdString(set.Name), Qt::CaseInsensitive) ==
                0)
                return refuse(libraryText("DataFile", "two sets are named %1").arg(set.Name));
        if (!set.File.empty() && !set.Url.empty())
            return refuse(
                libraryText("DataFile", "the set %1 keeps a rows file or a database query, not both").arg(set.Name));
        if (databaseUrlHoldsPassword(set.Url)) return refuse(databasePasswordAdvice());
    }
    const std::string file = keptPath(File, ReportFolder);
    // The separator is kept only with a file, and the query and parameters only with a URL, so
    // leftovers of the unused kind are cleared.
    const std::pair<const char*, std::string> values[] = {
        {kFile, file},
        {kSeparator, File.empty() ? std::string() : separatorText(Separator)},
        {kUrl, Url},
        {kQuery, Url.empty() ? std::string() : Query},
        {kParams, Url.empty() ? std::string() : encodeParameters(Parameters)}};
    // A property not set before is not added empty, so a layout without a connection stays as it was.
    for (const auto& [key, value] : values)
        if (!value.empty() || !page->GetProperty(key).empty()) page->SetProperty(key, value);
    // The sets one to a property; those of a longer list kept before are emptied.
    for (int n = 1; n <= kMaxSets; ++n) {
        // With five sets kept before and three now, DATASET4 and DATASET5 are emptied and the loop
        // stops at the already empty DATASET6.
        const std::string key = kSetPrefix + std::to_string(n);
        const size_t i = static_cast<size_t>(n - 1);
        if (i < Sets.size())
            page->SetProperty(key, setRecord(Sets[i], ReportFolder));
        else if (!page->GetProperty(key).empty())
            page->SetProperty(key, "");
        else
            break;
    }
    // The error text is cleared on success, so a caller's earlier message does not linger.
    if (Error) Error->clear();
    return true;
}

} // namespace quillstone
