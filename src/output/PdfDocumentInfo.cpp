#include "output/PdfDocumentInfo.h"

#include <QLocale>
#include <algorithm>

namespace quillstone {

PdfOptions pdfOptionsFor(const ElementPtr& page, PdfOptions given) {
    if (!page) return given;
    auto fill = [&](std::string& field, const char* property) {
        if (field.empty()) field = page->GetProperty(property);
    };
    fill(given.Title, "DOCTITLE");
    fill(given.Author, "DOCAUTHOR");
    fill(given.Subject, "DOCSUBJECT");
    fill(given.Keywords, "DOCKEYWORDS");
    return given;
}

std::string pdfLanguageFor(const ElementPtr& page, const PdfOptions& options) {
    std::string language = options.Language;
    if (language.empty() && page) language = page->GetProperty("LOCALE");
    if (language.empty()) {
        const QString system = QLocale::system().bcp47Name();
        language = system.isEmpty() || system == QLatin1String("C") ? std::string("en") : system.toStdString();
    }
    std::replace(language.begin(), language.end(), '_', '-');
    // A tag is letters, digits and hyphens; anything else ends it (an encoding such as ".UTF-8").
    const auto end = std::find_if(language.begin(), language.end(), [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-');
    });
    language.erase(end, language.end());
    return language.empty() ? std::string("en") : language;
}

} // namespace quillstone
