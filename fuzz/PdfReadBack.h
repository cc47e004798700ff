#pragma once
// A PDF a fuzz run wrote, read back by a reader we did not write: qpdf opens it without a
// warning, every page's content parses and every stream decodes. Anything else is a finding.
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

inline void readBackPdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the PDF was reported written but cannot be opened\n");
        std::abort();
    }
    const QByteArray bytes = file.readAll();
    struct Ignore : QPDFObjectHandle::ParserCallbacks {
        void handleObject(QPDFObjectHandle) override {}
        void handleEOF() override {}
    };
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    try {
        pdf.processMemoryFile("written.pdf", bytes.constData(), static_cast<size_t>(bytes.size()));
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            Ignore tokens;
            page.parseContents(&tokens);
        }
        for (QPDFObjectHandle& object : pdf.getAllObjects())
            if (object.isStream()) object.getStreamData(qpdf_dl_generalized);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the PDF does not read back: %s\n", e.what());
        std::abort();
    }
    if (pdf.anyWarnings()) {
        std::fprintf(stderr, "the PDF reads back with a warning: %s\n", pdf.getWarnings().front().what());
        std::abort();
    }
}
