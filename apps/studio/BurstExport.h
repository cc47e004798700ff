#pragma once
#include <QDialog>
#include <QString>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

struct DataRows;
class StudioWindow;

// What the author asked for: one document per run of equal values of a column of the loaded rows,
// written to a folder in the chosen kinds, with a manifest beside them.
struct BurstExportChoice {
    QString column;
    QString folder;
    bool pdf = true;
    bool xlsx = false;
};

struct BurstExportResult {
    int written = 0;
    int failed = 0;
    bool cancelled = false;
    QString manifest; // the manifest's path
    QString error;    // why nothing could be started (no rows, no such column, no manifest)
};

// The file name every document gets and the manifest kept beside them, as the program names and
// keeps them for --split-by. The layout is copied from design; the rows are data's. progress is
// told how many documents are done out of how many and returns false to stop before the next one.
BurstExportResult exportPerValue(const Quillstone& design, const DataRows& data, const BurstExportChoice& choice,
                                 const std::function<bool(int done, int total)>& progress = {});

// Asks for the column, the folder and the kinds.
class BurstExportDialog : public QDialog {
    Q_OBJECT
public:
    BurstExportDialog(const DataRows& data, const QString& folder, QWidget* parent = nullptr);
    BurstExportChoice choice() const;
    void setChoice(const BurstExportChoice& choice);

private:
    void update();
    QComboBox* m_column;
    QLineEdit* m_folder;
    QCheckBox* m_pdf;
    QCheckBox* m_xlsx;
    QPushButton* m_okButton = nullptr;
};

// File ▸ Export One File Per…: the dialog, then the documents with progress and cancel. The
// action belongs to the window and is named "file-export-per-value".
// Gives the action its text and tip in the language now installed.
void sayBurstExport(QAction& action);
QAction* burstExportAction(StudioWindow& window);

} // namespace quillstone::studio
