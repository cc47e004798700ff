// A form made in Qt Designer that sets every designable property of both widgets, compiled from
// what uic writes (setShowGrid(false) and the like). Each property of ours that a form editor
// offers must differ on the form from a new widget's, so a property added later without a place
// here fails.
#include <QApplication>
#include <QMetaProperty>
#include <cstdio>

#include "ui_AllProperties.h"

namespace {

int unsetProperties(const QObject& onForm, const QObject& fresh) {
    int unset = 0;
    const QMetaObject* meta = onForm.metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isDesignable()) continue;
        if (property.read(&onForm) == property.read(&fresh)) {
            std::fprintf(stderr, "form: %s::%s is not set by the form\n", meta->className(), property.name());
            ++unset;
        }
    }
    return unset;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    Ui::AllProperties ui;
    ui.setupUi(&window);
    const quillstone::Quillstone freshDesigner;
    const quillstone::ReportPreview freshPreview;
    int unset = unsetProperties(*ui.reportDesigner, freshDesigner) + unsetProperties(*ui.reportPreview, freshPreview);
    // The Qt names read what the classic ones read.
    const quillstone::Quillstone& d = *ui.reportDesigner;
    const bool same = d.showGrid() == d.ShowGrid() && d.gridSize() == d.GridSize() && d.zooming() == d.Zooming() &&
                      d.state() == d.State() && d.canvasPadding() == d.CanvasPadding() &&
                      d.backColor() == d.BackColor() && d.oleDropMode() == d.OLEDropMode() &&
                      ui.reportPreview->picMouseScroll() == false;
    if (!same) std::fprintf(stderr, "form: a Qt-named getter reads another value than its classic one\n");
    if (unset || !same) return 1;
    std::printf("form: ok\n");
    return 0;
}
