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

std::string separatorText(char separator) {
    if (separator == '\t') return "tab";
    return separator == 0 ? std::string() : std::string(1, separator);
}

// NAME=VALUE pairs joined by '&', every byte outside the unreserved set percent-encoded, so that
// any name or value (with '&', '=', '%' or line breaks in it) reads back as it was.
std::string encodeParameters(const std::vector<std::pair<std::string, std::string>>& parameters) {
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

} // namespace

DataFileOptions DataConnection::FileOptions() const {
    DataFileOptions options;
    options.Separator = Separator;
    return options;
}

DataQuery DataConnection::ToQuery() const { return DataQuery{Url, Query, Parameters}; }

DataConnection DataConnection::Read(const ElementCollection& Layout, const std::string& ReportFolder) {
    DataConnection c;
    const auto page = Layout.Item(kMainLayout);
    if (!page) return c;
    const std::string file = page->GetProperty(kFile);
    if (!file.empty()) {
        const QString path = QString::fromStdString(file);
        c.File = QFileInfo(path).isAbsolute() || ReportFolder.empty()
                     ? file
                     : QDir::cleanPath(QDir(QString::fromStdString(ReportFolder)).filePath(path)).toStdString();
    }
    if (!DataSource::ParseSeparator(page->GetProperty(kSeparator), c.Separator)) c.Separator = 0;
    c.Url = page->GetProperty(kUrl);
    c.Query = page->GetProperty(kQuery);
    c.Parameters = decodeParameters(page->GetProperty(kParams));
    return c;
}

bool DataConnection::Write(ElementCollection& Layout, const std::string& ReportFolder, std::string* Error) const {
    const auto refuse = [Error](const std::string& why) {
        if (Error) *Error = why;
        return false;
    };
    const auto page = Layout.Item(kMainLayout);
    if (!page) return refuse(libraryText("DataFile", "the layout has no page element"));
    if (!File.empty() && !Url.empty())
        return refuse(libraryText("DataFile", "a report keeps a rows file or a database query, not both"));
    if (databaseUrlHoldsPassword(Url)) return refuse(databasePasswordAdvice());
    std::string file = File;
    if (!file.empty() && !ReportFolder.empty() && QFileInfo(QString::fromStdString(file)).isAbsolute())
        file = QDir(QString::fromStdString(ReportFolder)).relativeFilePath(QString::fromStdString(file)).toStdString();
    const std::pair<const char*, std::string> values[] = {
        {kFile, file},
        {kSeparator, File.empty() ? std::string() : separatorText(Separator)},
        {kUrl, Url},
        {kQuery, Url.empty() ? std::string() : Query},
        {kParams, Url.empty() ? std::string() : encodeParameters(Parameters)}};
    // A property not set before is not added empty, so a layout without a connection stays as it was.
    for (const auto& [key, value] : values)
        if (!value.empty() || !page->GetProperty(key).empty()) page->SetProperty(key, value);
    if (Error) Error->clear();
    return true;
}

} // namespace quillstone
