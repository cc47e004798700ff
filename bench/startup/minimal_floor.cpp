// The cost of starting, at its least: a program that links Qt's GUI module and nothing else and
// draws the texts of bench_scale's report into a QPdfWriter, Qt's cheapest way (one drawText at a
// point per text). The library's programs start against this; bench_scale --floor links the
// library and loads what it loads, which hides the difference.
//   minimal_floor ROWS OUT.pdf
#include <QGuiApplication>

#include <cstdlib>

#include "../ScaleReport.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    scale::cheapestFloor(std::atoi(argv[1]), QString::fromLocal8Bit(argv[2]));
    return 0;
}
