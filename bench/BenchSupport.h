#pragma once
// Pieces the benchmark programs share: the peak memory of the process, and Qt's floor, the PDF
// that Qt alone writes for a report's texts.
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <sys/resource.h>

inline long peakRssKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// An A4 PDF without margins whose painter draws in the layout's 96-dpi pixels, as the report's
// own surface does.
struct FloorPdf {
    QPdfWriter pdf;
    QPainter painter;

    explicit FloorPdf(const QString& path) : pdf(path) {
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        painter.begin(&pdf);
        const double s = pdf.logicalDpiX() / 96.0;
        painter.scale(s, s);
    }

    // A font of the given point size in the painter's layout pixels.
    QFont font(const QString& family, double points) {
        QFont f(family);
        f.setPointSizeF(points * 96.0 / pdf.logicalDpiY());
        return f;
    }
};
