// What the PDF writer compresses, at every compression level libdeflate has: the page contents
// and font files of the benchmark report (bench_scale's layout, 2,000 rows), taken back out of a
// PDF the writer made at its own level. For each level: the processor time to compress them all
// and the bytes they take. The writer's level (kPdfDeflateLevel) is the one past which the bytes
// hardly shrink while the time grows.
//   bench_pdf [ROWS]
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <libdeflate.h>

#include "ScaleLayout.h"
#include "pdf/PdfDeflate.h"
#include "quillstone.h"

using namespace quillstone;

namespace {

// The data of every /FlateDecode stream of a file the library's writer made (its dictionaries
// are on one line before "stream").
std::vector<std::string> streamsOf(const QByteArray& pdf) {
    std::vector<std::string> out;
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        if (at > 0 && pdf[at - 1] == 'd') continue; // "endstream"
        const qsizetype dict = pdf.lastIndexOf("<<", at);
        const QByteArray head = pdf.mid(dict, at - dict);
        if (!head.contains("/FlateDecode") || head.contains("/XRef") || head.contains("/DecodeParms")) continue;
        const qsizetype lengthAt = head.indexOf("/Length ");
        const qsizetype length = head.mid(lengthAt + 8).split('/').front().split('>').front().trimmed().toLongLong();
        std::string data(8 << 20, '\0');
        size_t actual = 0;
        if (libdeflate_zlib_decompress(inflater, pdf.constData() + at + 7, static_cast<size_t>(length), data.data(),
                                       data.size(), &actual) == LIBDEFLATE_SUCCESS) {
            data.resize(actual);
            out.push_back(std::move(data));
        }
    }
    libdeflate_free_decompressor(inflater);
    return out;
}

double seconds(const std::function<void()>& run) {
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    run();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    return static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 2000;
    QTemporaryDir dir;
    QFile layoutFile(dir.filePath("report.qsl"));
    if (!layoutFile.open(QIODevice::WriteOnly)) return 1;
    layoutFile.write(QByteArray::fromStdString(scale::layoutText()));
    layoutFile.close();
    ReportDocument q;
    if (!q.LoadProjectFile(layoutFile.fileName().toStdString())) return 1;
    q.SetRowSource(std::make_shared<scale::GeneratedRows>(rows));
    q.SetState(rs_Preview);
    const QString pdf = dir.filePath("report.pdf");
    if (!q.ExportPdf(pdf.toStdString())) return 1;
    QFile in(pdf);
    if (!in.open(QIODevice::ReadOnly)) return 1;
    const std::vector<std::string> streams = streamsOf(in.readAll());
    size_t raw = 0;
    for (const auto& s : streams) raw += s.size();
    std::printf("%zu streams of the report at %d rows, %.2f MiB uncompressed\n", streams.size(), rows,
                static_cast<double>(raw) / (1024.0 * 1024.0));
    std::printf("%-6s %12s %12s %8s\n", "level", "cpu ms", "bytes", "ratio");
    for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
        PdfDeflate deflate(level);
        size_t bytes = 0;
        std::vector<double> runs;
        for (int round = 0; round < 5; ++round) {
            bytes = 0;
            runs.push_back(seconds([&] {
                for (const auto& s : streams) bytes += deflate.compress(s).size();
            }));
        }
        std::sort(runs.begin(), runs.end());
        std::printf("%-6d %12.1f %12zu %8.3f%s\n", level, runs[2] * 1e3, bytes,
                    static_cast<double>(bytes) / static_cast<double>(raw),
                    level == kPdfDeflateLevel ? "  (the writer's)" : "");
    }
    return 0;
}
