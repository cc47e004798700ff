#pragma once
// Pieces the benchmark programs share: the peak memory of the process, and Qt's floors, the PDF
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

// Qt's cheapest way to put texts into a PDF: an A4 writer without margins at its default
// resolution, fonts in points, no painter scale; callers place texts in device units (layout
// pixels times Scale) with one QPainter::drawText(QPointF, text) each.
struct CheapestFloorPdf {
    QPdfWriter pdf;
    QPainter painter;
    double Scale = 1; // device units a layout pixel

    explicit CheapestFloorPdf(const QString& path) : pdf(path) {
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter.begin(&pdf);
        Scale = pdf.resolution() / 96.0;
    }

    static QFont font(const QString& family, double points) {
        QFont f(family);
        f.setPointSizeF(points);
        return f;
    }
};

// The floor the scale work measured against: an A4 PDF without margins at 1200 dpi whose painter
// is scaled to draw in the layout's 96-dpi pixels, fonts sized for that scale.
struct ScaledFloorPdf {
    QPdfWriter pdf;
    QPainter painter;

    explicit ScaledFloorPdf(const QString& path) : pdf(path) {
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
