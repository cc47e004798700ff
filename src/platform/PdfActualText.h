#pragma once
#include <QByteArray>
#include <QColor>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quillstone {

// Makes the text of a PDF extract and search as the characters it was drawn from, also where
// the PDF writer can only name the glyphs: a Devanagari conjunct or a vowel sign drawn before its
// consonant, an Arabic letter in its joined form. Each such cluster is drawn on its own in a text
// colour that differs from the wanted one only below what eight-bit colour shows and that
// carries the cluster's number (mark()). The PDF writer writes to this device, which passes the
// file on to the target and, in each page's content, wraps the text objects in those colours in
// a marked-content span whose ActualText holds the cluster's characters; the cross-reference
// table is moved along. Until the first mark the file passes through untouched.
class PdfActualText : public QIODevice {
public:
    // The target must be open for writing and outlive this device.
    explicit PdfActualText(QIODevice* target);

    // The colour to draw a cluster of these characters in: the colour given, carrying a mark.
    // The colour itself when too many marks wait on one page.
    QColor mark(const QColor& color, const QString& characters);
    // After the PDF writer ended: false when the target refused bytes or the file did not have
    // the shape expected (it is then passed on as written, without ActualText).
    bool finish();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void process();
    bool processObject(qsizetype start, qsizetype end);
    bool processStream(qsizetype headerEnd);
    bool processXref();
    QByteArray markedContent(const QByteArray& content);
    void emitBytes(const QByteArray& bytes);
    void giveUp();

    QIODevice* m_target;
    bool m_ok = true;
    bool m_armed = false;                            // a mark was made: the file is parsed from here on
    bool m_gaveUp = false;                           // the file did not look as expected: pass the rest through
    bool m_changed = false;                          // a page's content was rewritten
    qint64 m_written = 0;                            // bytes given to the target
    QByteArray m_in;                                 // received, not yet passed on (only while armed)
    uint32_t m_nextMark = 0;                         // the number the next mark carries
    std::unordered_map<uint32_t, QString> m_pending; // marks of the page being drawn
    std::unordered_map<int, qint64> m_moved;         // object number → its new offset
    int m_pageContents = -1;                         // the content stream of the last page object
    qint64 m_xrefAt = -1;                            // where the cross-reference table now starts
};

} // namespace quillstone
