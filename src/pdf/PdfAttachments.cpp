/*
 * Prepares a PDF's attachments, electronic invoices above all. The invoice XML's guideline yields
 * a conformance level, and the level gives a relationship. Each file becomes an embedded stream
 * with its file specification. The returned specification refs go with their names into one name
 * tree, sorted by encoded name bytes, with repeated names renamed.
 */
#include "pdf/PdfAttachments.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <set>

#include "pdf/PdfFile.h"

namespace quillstone {

std::string pdfInvoiceLevel(std::string_view xml) {
    // The guideline is the ID inside GuidelineSpecifiedDocumentContextParameter, in whatever
    // prefix the file gives its namespaces.
    QXmlStreamReader reader(QByteArray(xml.data(), static_cast<qsizetype>(xml.size())));
    bool inGuideline = false;
    QString guideline;
    // reader.name() is the local name, so any namespace prefix matches; the loop stops at the
    // first ID inside the guideline element.
    while (!reader.atEnd() && guideline.isEmpty()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("GuidelineSpecifiedDocumentContextParameter"))
                inGuideline = true;
            else if (inGuideline && reader.name() == QLatin1String("ID"))
                guideline = reader.readElementText().trimmed();
        } else if (reader.isEndElement() &&
                   reader.name() == QLatin1String("GuidelineSpecifiedDocumentContextParameter")) {
            inGuideline = false;
        }
    }
    // A parse error only empties the result when it came before the ID was found.
    if (reader.hasError() && guideline.isEmpty()) return {};
    const QString g = guideline.toLower();
    // Order matters: an extended guideline that begins urn:cen.eu:en16931:2017 and ends in
    // factur-x.eu:1p0:extended must match here before the EN 16931 prefix test, and basicwl is
    // tested before basic, which it contains.
    if (g.contains(QLatin1String("factur-x.eu:1p0:extended")) || g.contains(QLatin1String("zugferd.de:2p0:extended")))
        return "EXTENDED";
    if (g.contains(QLatin1String("factur-x.eu:1p0:basicwl")) || g.contains(QLatin1String("zugferd.de:2p0:basicwl")))
        return "BASIC WL";
    if (g.contains(QLatin1String("factur-x.eu:1p0:basic")) || g.contains(QLatin1String("zugferd.de:2p0:basic")))
        return "BASIC";
    if (g.contains(QLatin1String("factur-x.eu:1p0:minimum")) || g.contains(QLatin1String("zugferd.de:2p0:minimum")))
        return "MINIMUM";
    if (g.contains(QLatin1String("xrechnung"))) return "XRECHNUNG";
    if (g.startsWith(QLatin1String("urn:cen.eu:en16931:2017"))) return "EN 16931";
    return {};
}

const char* pdfInvoiceRelationship(const std::string& level) {
    // Any other level, the empty one included, gives Alternative.
    return level == "MINIMUM" || level == "BASIC WL" ? "Data" : "Alternative";
}

PdfRef pdfEmbedFile(PdfFile& file, const PdfOptions::Attachment& a, std::string_view relationship,
                    const QDateTime& modified) {
    const PdfRef data = file.allocate();
    const QByteArray date = "D:" + modified.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z";
    PdfBytes e;
    e << "/Type/EmbeddedFile";
    if (!a.MimeType.empty()) e << "/Subtype" << PdfName{a.MimeType};
    const PdfLiteral modDate{std::string_view(date.constData(), static_cast<size_t>(date.size()))};
    // Data in memory wins; the path is read only when Data is empty.
    if (a.Data.empty() && !a.Path.empty()) {
        // Read as it is written, a piece at a time; a file that cannot be read fails the PDF.
        QFile source(QString::fromStdString(a.Path));
        const bool open = source.open(QIODevice::ReadOnly);
        // A file that fails to open records size 0, and its read callback then returns -1.
        e << "/Params<</Size " << static_cast<int64_t>(open ? source.size() : 0) << "/ModDate" << modDate << ">>";
        file.sourcedStream(data, e.str(), [&](char* bytes, int64_t size) -> int64_t {
            return open ? source.read(bytes, size) : -1;
        });
    } else {
        e << "/Params<</Size " << static_cast<int64_t>(a.Data.size()) << "/ModDate" << modDate << ">>";
        file.stream(data, e.str(), a.Data);
    }
    const PdfRef spec = file.allocate();
    const PdfText name = pdfText(a.Name);
    PdfBytes s;
    s << "<</Type/Filespec/F" << name << "/UF" << name << "/EF<</F " << data << "/UF " << data << ">>";
    if (!relationship.empty()) s << "/AFRelationship" << PdfName{relationship};
    s << ">>";
    file.object(spec, s.str());
    return spec;
}

std::string pdfEmbeddedFilesTree(const std::vector<std::pair<std::string, PdfRef>>& files) {
    std::vector<std::pair<QByteArray, PdfRef>> named;
    std::set<QByteArray> taken;
    for (const auto& [name, ref] : files) {
        // The key as its text string's bytes, which is what the tree is sorted by.
        auto keyOf = [](const std::string& n) {
            PdfBytes b;
            b << pdfText(n);
            return QByteArray::fromStdString(b.str());
        };
        QByteArray key = keyOf(name);
        // A repeat tries n = 2, 3 and so on until the encoded key is free: a second a.xml becomes
        // a.xml (2), or a.xml (3) if a.xml (2) is already taken.
        for (int n = 2; taken.count(key); ++n) key = keyOf(name + " (" + std::to_string(n) + ")");
        taken.insert(key);
        named.emplace_back(key, ref);
    }
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    PdfBytes t;
    t << "<</Names[";
    for (const auto& [key, ref] : named)
        t << std::string_view(key.constData(), static_cast<size_t>(key.size())) << ' ' << ref << ' ';
    t << "]>>";
    return t.str();
}

} // namespace quillstone
