#pragma once
// Small helpers shared by the test programs.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designer/Quillstone.h"
#include "platform/MessageHook.h"

namespace quillstone::test {

// A white RGB32 image of the size.
inline QImage whiteImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Bounding box of the pixels that are not white; empty when nothing was drawn.
inline QRect inked(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) r |= QRect(x, y, 1, 1);
    return r;
}

// Adds an element of the kind with its box to the control's layout.
inline ElementPtr addElement(Quillstone& q, const std::string& key, int type, int x1, int y1, int x2, int y2) {
    q.AddItem(key);
    auto e = q.EditItem(key);
    e->SetProperty("TYPE", std::to_string(type));
    e->SetX1(x1);
    e->SetY1(y1);
    e->SetX2(x2);
    e->SetY2(y2);
    return e;
}

// Records the library's short messages while it lives.
struct MessageLog {
    std::vector<std::string> texts;
    MessageHandler previous;
    MessageLog() {
        previous = setMessageHandler({[this](const std::string& t) { texts.push_back(t); }, nullptr});
    }
    ~MessageLog() { setMessageHandler(previous); }
};

// What a program run gave: its exit code (-1 when it crashed or did not finish) and its output.
struct ProgramRun {
    int code = -1;
    QString out, err;
};

// Runs a program to its end; the test fails when it does not finish within waitMs. prepare may
// set the process up before it starts (its folder, its environment).
inline ProgramRun runProgramWhole(const QString& program, const QStringList& args, int waitMs = 120000,
                                  const std::function<void(QProcess&)>& prepare = {}) {
    QProcess p;
    if (prepare) prepare(p);
    p.start(program, args);
    ProgramRun r;
    if (!p.waitForFinished(waitMs)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A PDF's bytes without the moment it was made, which is all that tells two runs apart.
inline QByteArray pdfWithoutDates(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    for (const char* key :
         {"/CreationDate (", "/ModDate (", "<xmp:CreateDate>", "<xmp:ModifyDate>", "<xmp:MetadataDate>"}) {
        for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
            const qsizetype from = at + qstrlen(key);
            for (qsizetype i = from; i < bytes.size() && bytes[i] != ')' && bytes[i] != '<'; ++i) bytes[i] = '0';
        }
    }
    return bytes;
}

// Runs a program and returns its standard output; the test fails when it does not finish.
inline QString runProgram(const QString& program, const QStringList& args) {
    return runProgramWhole(program, args, 60000).out;
}

// The text of a PDF as poppler lays it out, pages one after the other.
inline QString pdfText(const QString& pdf) { return runProgram("pdftotext", {"-layout", pdf, "-"}); }

// The page count of a PDF as poppler reads it; -1 when it cannot be read.
inline int pdfPages(const QString& pdf) {
    for (const QString& line : runProgram("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace quillstone::test
