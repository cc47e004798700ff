#pragma once
#include <QStandardItemModel>
#include <QWidget>

#include "ui_HostWindow.h"

// The window: the rows in a table on the left, the report designer on the right, showing the same
// rows in its preview. Editing a quantity or a price in the table changes the report.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    explicit HostWindow(QWidget* parent = nullptr);
    quillstone::Quillstone& designer() { return *m_ui.designer; }
    // Writes the report's pages to a PDF file; false when it could not be written.
    bool exportPdf(const QString& fileName);

private:
    void layOutReport();
    void addOrder(const QString& item, int quantity, double price);
    void updateAmount(QStandardItem* changed);

    Ui::HostWindow m_ui;
    QStandardItemModel m_rows{0, 4};
};
