/*
 * Builds the example window around a table of orders and a report designer. The constructor fills
 * a QStandardItemModel with five orders and keeps each row's amount equal to quantity times price
 * through the model's itemChanged signal. It lays out the report's elements in code, then hands
 * the model to the designer, which reads the edit-role values. The buttons switch the designer
 * between design and preview and export a PDF; exportPdf always switches to preview before it
 * writes.
 */
#include "HostWindow.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>

#include <quillstone/quillstone.h>

using namespace quillstone;

HostWindow::HostWindow(QWidget* parent) : QWidget(parent) {
    m_ui.setupUi(this);
    // Initial widths in pixels of the two panes, the table first.
    m_ui.splitter->setSizes({400, 700});

    // The rows: the header texts are the column keys the layout's columns name ("DATAKEY").
    m_rows.setHorizontalHeaderLabels({"ITEM", "QTY", "PRICE", "AMOUNT"});
    // The rows are added before the itemChanged connection exists, so addOrder sets each amount
    // itself rather than relying on updateAmount.
    addOrder("Tent", 2, 249.50);
    addOrder("Stove", 1, 89.90);
    addOrder("Lantern", 3, 24.00);
    addOrder("Sleeping bag", 2, 179.00);
    addOrder("Map", 5, 15.65);
    // Any edit in the table re-derives that row's amount. updateAmount's own write to column 3
    // raises itemChanged again, but it returns at its column check, so it does not recurse.
    connect(&m_rows, &QStandardItemModel::itemChanged, this, &HostWindow::updateAmount);
    m_ui.rowsView->setModel(&m_rows);
    // Every column first fits its contents; column 0, the item names, then takes whatever width is
    // left over.
    m_ui.rowsView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ui.rowsView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    layOutReport();
    // The report reads the model's values (the edit role) a page at a time, and follows its changes.
    designer().SetRowModel(&m_rows, Qt::EditRole);
    // A new control starts in the preview state; the buttons switch.
    designer().SetState(rs_Preview);
    connect(m_ui.designButton, &QPushButton::clicked, this, [this] { designer().SetState(rs_Design); });
    connect(m_ui.previewButton, &QPushButton::clicked, this, [this] { designer().SetState(rs_Preview); });
    connect(m_ui.pdfButton, &QPushButton::clicked, this, [this] {
        // An empty name means the dialog was cancelled, so only a failed write shows the warning.
        const QString name = QFileDialog::getSaveFileName(this, tr("Export PDF"), "orders.pdf", "PDF (*.pdf)");
        if (!name.isEmpty() && !exportPdf(name))
            QMessageBox::warning(this, tr("Export PDF"), tr("%1 could not be written.").arg(name));
    });
}

// The numbers go in as int and double under the edit role, not as text, so both the report and
// updateAmount read them as numbers. Example: Tent, 2, 249.50 gives an amount of 499.0. The amount
// cell is read-only because it is always derived.
void HostWindow::addOrder(const QString& item, int quantity, double price) {
    QList<QStandardItem*> row{new QStandardItem(item), new QStandardItem, new QStandardItem, new QStandardItem};
    row[1]->setData(quantity, Qt::EditRole);
    row[2]->setData(price, Qt::EditRole);
    row[3]->setData(quantity * price, Qt::EditRole);
    row[3]->setEditable(false);
    m_rows.appendRow(row);
}

// Recomputes column 3 from columns 1 and 2 of the edited row. Edits to the item name, and the
// amount's own change, are ignored.
void HostWindow::updateAmount(QStandardItem* changed) {
    if (changed->column() != 1 && changed->column() != 2) return;
    const int row = changed->row();
    const double amount =
        m_rows.item(row, 1)->data(Qt::EditRole).toDouble() * m_rows.item(row, 2)->data(Qt::EditRole).toDouble();
    m_rows.item(row, 3)->setData(amount, Qt::EditRole);
}

bool HostWindow::exportPdf(const QString& fileName) {
    designer().SetState(rs_Preview);
    return designer().ExportPdf(fileName);
}

// A page with a title, a header row, the data field with its four columns, and the total.
void HostWindow::layOutReport() {
    Quillstone& d = designer();
    d.SetNumberFormatter(LayoutNumberFormatter()); // numbers as en_US writes them
    // The page element is edited rather than added. Its size and locale are given as texts, like
    // every property set here.
    auto page = d.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    page->SetProperty("LOCALE", "en_US");

    // Adds an element under key, sets its type and its corners (x1,y1)-(x2,y2), marks it ONPRINTER
    // and returns it for further properties. Each call in this method uses a different key, and
    // EditItem finds the element by that key.
    auto add = [&d](const QString& key, int type, int x1, int y1, int x2, int y2) {
        d.AddItem(key);
        auto e = d.EditItem(key);
        e->SetProperty("TYPE", std::to_string(type));
        e->SetX1(x1), e->SetY1(y1), e->SetX2(x2), e->SetY2(y2);
        e->SetProperty("ONPRINTER", "1");
        return e;
    };
    auto title = add("Title", 1, 40, 40, 754, 80);
    title->SetProperty("CAPTION", tr("Orders"));
    title->SetProperty("FONTSIZE", "20");
    title->SetProperty("BOLD", "1");

    struct Column {
        QString key, heading;
        int x1, x2;
        bool number;
    };
    // Each column's heading and data cell share the same x1 and x2, so the two line up. Each
    // column's x2 is the next column's x1, so there are no gaps between columns. The numeric
    // columns are right-aligned below.
    const Column columns[] = {{"ITEM", tr("Item"), 44, 360, false},
                              {"QTY", tr("Qty"), 360, 440, true},
                              {"PRICE", tr("Price"), 440, 590, true},
                              {"AMOUNT", tr("Amount"), 590, 750, true}};
    // The data field spans y 130 to 600 with a DATAFIELDHEIGHT of 24. The column cells' y of 3 to
    // 21 lie inside that height.
    add("Lines", 4, 40, 130, 754, 600)->SetProperty("DATAFIELDHEIGHT", "24");
    for (const Column& c : columns) {
        auto heading = add("Heading" + c.key, 1, c.x1, 100, c.x2, 122);
        heading->SetProperty("CAPTION", c.heading);
        heading->SetProperty("BOLD", "1");
        auto column = add("Column" + c.key, 1, c.x1, 3, c.x2, 21); // Y within the row
        // DATASOURCE names the Lines element by its key, and DATAKEY names a header label of the
        // model. Renaming either side breaks the link.
        column->SetProperty("DATASOURCE", "Lines");
        column->SetProperty("DATAKEY", c.key);
        if (c.number) {
            heading->SetProperty("ALIGNMENT", "2");
            column->SetProperty("ALIGNMENT", "2");
        }
        if (c.key == "PRICE" || c.key == "AMOUNT") column->SetProperty("FORMATTYPE", "1"); // #,##0.00
    }
    auto label = add("TotalLabel", 1, 440, 610, 590, 634);
    label->SetProperty("CAPTION", tr("Total"));
    label->SetProperty("BOLD", "1");
    auto total = add("Total", 1, 590, 610, 750, 634);
    // [SUM:AMOUNT] refers to the AMOUNT column key. The total sits in the AMOUNT column's x range,
    // just below the data field, which ends at y 600.
    total->SetProperty("CAPTION", "[SUM:AMOUNT]");
    total->SetProperty("ALIGNMENT", "2");
    total->SetProperty("FORMATTYPE", "1");
    total->SetProperty("BOLD", "1");
}
