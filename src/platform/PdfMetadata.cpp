#include "platform/PdfMetadata.h"

#include <QRegularExpression>
#include <QString>
#include <utility>
#include <vector>

namespace quillstone {

namespace {

QString qstr(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QByteArray xmlText(const std::string& s) { return qstr(s).toHtmlEscaped().toUtf8(); }

QByteArray xmpDate(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1(); }

QByteArray pdfDate(const QDateTime& t) {
    return "D:" + t.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z";
}

// A PDF text string as UTF-16BE with its byte-order mark, in hex: any text, nothing to escape.
QByteArray pdfText(const QString& s) {
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : s) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return "<" + bytes.toHex().toUpper() + ">";
}

// The Factur-X description of an embedded invoice.
QByteArray pdfInvoiceXmp(const std::string& level) {
    return "  <rdf:Description rdf:about=\"\" xmlns:fx=\"urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#\">\n"
           "   <fx:DocumentType>INVOICE</fx:DocumentType>\n"
           "   <fx:DocumentFileName>factur-x.xml</fx:DocumentFileName>\n"
           "   <fx:Version>1.0</fx:Version>\n"
           "   <fx:ConformanceLevel>" +
           xmlText(level) +
           "</fx:ConformanceLevel>\n"
           "  </rdf:Description>\n";
}

// The extension schemas PDF/A asks for every property outside its own list: Factur-X's and
// PDF/UA's identification.
QByteArray pdfExtensionSchemas(bool invoice, bool universalAccess) {
    QByteArray x = "  <rdf:Description rdf:about=\"\" xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\"\n"
                   "    xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\" "
                   "xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">\n"
                   "   <pdfaExtension:schemas>\n    <rdf:Bag>\n";
    struct Property {
        const char* name;
        const char* type;
        const char* description;
    };
    auto schema = [&x](const char* name, const char* uri, const char* prefix, const std::vector<Property>& properties) {
        x += "     <rdf:li rdf:parseType=\"Resource\">\n      <pdfaSchema:schema>" + QByteArray(name) +
             "</pdfaSchema:schema>\n      <pdfaSchema:namespaceURI>" + QByteArray(uri) +
             "</pdfaSchema:namespaceURI>\n      <pdfaSchema:prefix>" + QByteArray(prefix) +
             "</pdfaSchema:prefix>\n      <pdfaSchema:property>\n       <rdf:Seq>\n";
        for (const Property& p : properties)
            x += "        <rdf:li rdf:parseType=\"Resource\">\n         <pdfaProperty:name>" + QByteArray(p.name) +
                 "</pdfaProperty:name>\n         <pdfaProperty:valueType>" + QByteArray(p.type) +
                 "</pdfaProperty:valueType>\n         <pdfaProperty:category>internal</pdfaProperty:category>\n"
                 "         <pdfaProperty:description>" +
                 QByteArray(p.description) + "</pdfaProperty:description>\n        </rdf:li>\n";
        x += "       </rdf:Seq>\n      </pdfaSchema:property>\n     </rdf:li>\n";
    };
    if (invoice)
        schema("Factur-X PDFA Extension Schema", "urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#", "fx",
               {{"DocumentFileName", "Text", "The name of the embedded XML document"},
                {"DocumentType", "Text", "The type of the hybrid document in capital letters, e.g. INVOICE or ORDER"},
                {"Version", "Text", "The actual version of the standard applying to the embedded XML document"},
                {"ConformanceLevel", "Text", "The conformance level of the embedded XML document"}});
    if (universalAccess)
        schema("PDF/UA Universal Accessibility Schema", "http://www.aiim.org/pdfua/ns/id/", "pdfuaid",
               {{"part", "Integer", "Indicates, which part of ISO 14289 standard is followed"}});
    x += "    </rdf:Bag>\n   </pdfaExtension:schemas>\n  </rdf:Description>\n";
    return x;
}

} // namespace

QByteArray pdfXmpPacket(const PdfOptions& o, const QDateTime& created, const QString& producer) {
    return pdfXmpPacket(o, created, producer, PdfXmpClaims());
}

QByteArray pdfXmpPacket(const PdfOptions& o, const QDateTime& created, const QString& producer,
                        const PdfXmpClaims& claims) {
    QByteArray x = "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                   "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                   " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                   "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                   "   <dc:format>application/pdf</dc:format>\n";
    if (!o.Title.empty())
        x += "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + xmlText(o.Title) +
             "</rdf:li></rdf:Alt></dc:title>\n";
    if (!o.Author.empty())
        x += "   <dc:creator><rdf:Seq><rdf:li>" + xmlText(o.Author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    if (!o.Subject.empty())
        x += "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + xmlText(o.Subject) +
             "</rdf:li></rdf:Alt></dc:description>\n";
    x += "  </rdf:Description>\n"
         "  <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n";
    if (!o.Keywords.empty()) x += "   <pdf:Keywords>" + xmlText(o.Keywords) + "</pdf:Keywords>\n";
    x += "   <pdf:Producer>" + producer.toHtmlEscaped().toUtf8() +
         "</pdf:Producer>\n"
         "  </rdf:Description>\n"
         "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n";
    if (!o.Creator.empty()) x += "   <xmp:CreatorTool>" + xmlText(o.Creator) + "</xmp:CreatorTool>\n";
    x += "   <xmp:CreateDate>" + xmpDate(created) + "</xmp:CreateDate>\n   <xmp:ModifyDate>" + xmpDate(created) +
         "</xmp:ModifyDate>\n  </rdf:Description>\n";
    if (o.PdfA)
        x += "  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
             "   <pdfaid:part>" +
             QByteArray::number(o.PdfA) +
             "</pdfaid:part>\n   <pdfaid:conformance>B</pdfaid:conformance>\n"
             "  </rdf:Description>\n";
    if (claims.universalAccess)
        x += "  <rdf:Description rdf:about=\"\" xmlns:pdfuaid=\"http://www.aiim.org/pdfua/ns/id/\">\n"
             "   <pdfuaid:part>1</pdfuaid:part>\n  </rdf:Description>\n";
    if (!claims.invoiceLevel.empty()) x += pdfInvoiceXmp(claims.invoiceLevel);
    if (o.PdfA && (claims.universalAccess || !claims.invoiceLevel.empty()))
        x += pdfExtensionSchemas(!claims.invoiceLevel.empty(), claims.universalAccess);
    x += " </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
    return x;
}

qint64 PdfTailDevice::writeData(const char* data, qint64 size) {
    const qint64 done = m_target->write(data, size);
    if (done != size) m_failed = true;
    if (done <= 0) return done;
    m_written += done;
    constexpr qsizetype kKeep = 8192; // the trailer and the end of the cross-reference table
    m_tail.append(data, static_cast<qsizetype>(done));
    if (m_tail.size() > 2 * kKeep) m_tail.remove(0, m_tail.size() - kKeep);
    return done;
}

QByteArray pdfInfoUpdate(const QByteArray& tail, qint64 size, const PdfOptions& o, const QDateTime& created,
                         const QString& producer) {
    // The end as the writer leaves it: "trailer << ... >> startxref N %%EOF".
    const QString end = QString::fromLatin1(tail);
    static const QRegularExpression last(
        QStringLiteral("trailer\\s*<<((?:(?!>>\\s*startxref).)*)>>\\s*startxref\\s+(\\d+)\\s+%%EOF\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto trailer = last.match(end);
    if (!trailer.hasMatch()) return {};
    const QString dict = trailer.captured(1);
    static const QRegularExpression sizeKey(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootKey(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression idKey(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
    const auto sizeMatch = sizeKey.match(dict), rootMatch = rootKey.match(dict), idMatch = idKey.match(dict);
    if (!sizeMatch.hasMatch() || !rootMatch.hasMatch()) return {};
    bool ok = false;
    const qint64 object = sizeMatch.captured(1).toLongLong(&ok);
    if (!ok || object <= 0) return {};

    QByteArray u;
    if (!tail.endsWith('\n') && !tail.endsWith('\r')) u += '\n';
    const qint64 objectAt = size + u.size();
    u += QByteArray::number(object) + " 0 obj\n<<\n";
    auto entry = [&](const char* key, const std::string& value) {
        if (!value.empty()) u += QByteArray("/") + key + " " + pdfText(qstr(value)) + "\n";
    };
    entry("Title", o.Title);
    entry("Author", o.Author);
    entry("Subject", o.Subject);
    entry("Keywords", o.Keywords);
    entry("Creator", o.Creator);
    u += "/Producer " + pdfText(producer) + "\n";
    u += "/CreationDate (" + pdfDate(created) + ")\n/ModDate (" + pdfDate(created) + ")\n>>\nendobj\n";
    const qint64 xrefAt = size + u.size();
    // One entry of exactly 20 bytes, its end of line included.
    u += "xref\n" + QByteArray::number(object) + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') +
         " 00000 n\r\n";
    u += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + rootMatch.captured(1).toLatin1() +
         "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " + trailer.captured(2).toLatin1() + "\n";
    if (idMatch.hasMatch()) u += idMatch.captured(0).toLatin1() + "\n";
    u += ">>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return u;
}

} // namespace quillstone
