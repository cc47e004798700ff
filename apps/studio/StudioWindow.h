#pragma once
#include <QMainWindow>
#include <QPointF>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <quillstone.h>
#include <set>
#include <string>
#include <vector>

#include "ColumnFollower.h"
#include "DataRows.h"
#include "Document.h"
#include "Prompts.h"
#include "StudioSettings.h"
#include "Toolbox.h"

class QAction;
class QActionGroup;
class QLabel;
class QMimeData;
class QMenu;
class QProgressBar;
class QSpinBox;
class QStackedWidget;
class QToolBar;
class QToolButton;

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

class DataPanel;
class OutlinePanel;
class PageFit;
class PropertyPanel;

// Quillstone Studio's main window: the designer control in the middle (with a page bar while it
// previews), the toolbox, properties, outline and data docks around it, menus, a toolbar and a
// status bar. Everything reaches the control through its public interface, as any host would.
class StudioWindow : public QMainWindow {
    Q_OBJECT
public:
    // prompts: the dialogs to ask through; the real dialogs when null.
    explicit StudioWindow(std::unique_ptr<Prompts> prompts = nullptr, QWidget* parent = nullptr);
    ~StudioWindow() override;

    // ---- commands, as the menus run them (the ones that need a name take it here) ----
    // New empty document, after asking to save unsaved changes; false when the person cancelled.
    bool newDocument();
    // Opens a report file or a bare layout after asking about unsaved changes. A file that
    // cannot be read leaves the open document as it was and says why.
    bool openReport(const QString& path);
    // Saves to the current file (a report file); asks for a name when there is none.
    bool save();
    bool saveAs(const QString& path);
    // Reads rows from a JSON or CSV file, or from a database query asked for in a dialog.
    bool loadData(const QString& path);
    bool queryDatabase();
    void clearData();
    // Reads a JSON or CSV rows file as a named set (a detail field's "DETAILSET"), under a name
    // asked for when name is empty; a set of that name is replaced. Kept with the report.
    bool addDataSet(const QString& path, const QString& name = QString());
    // Lays out a list report for the loaded data, after asking about unsaved changes.
    bool newReportFromData(const ListReportOptions& options);
    bool exportPdf(const QString& path);
    bool exportTable(const QString& path);
    bool print(const QString& printer, const PrintOptions& options = PrintOptions());
    void setPreview(bool preview);
    bool isPreview() const;
    // Shows the pages 1..MaxPages in the preview.
    void showPage(int page);
    void chooseTool(Tool tool);
    // Applies an edit of the properties dock to the elements it shows (or the page).
    void applyProperty(const QString& name, const QString& value);
    void applyProperties(const std::vector<std::string>& keys, const std::vector<std::pair<QString, QString>>& values);
    // Selects these elements on the canvas (the page when empty), as the outline does.
    void selectElements(const std::vector<std::string>& keys);
    // Adds a column bound to the data key, with its heading, to the data field: at a point of the
    // page (in the data field or its row of headings) between the columns there, else after the
    // selected column, else after the last one; a full row makes room as fullRow() says.
    bool addColumnFor(const QString& key, std::optional<QPointF> at = std::nullopt);
    // How a full row makes room for an inserted column (Edit ▸ When a Row Is Full).
    ColumnRoom fullRow() const;
    // The Group tool: asks for a column and a level, then adds a group header and footer of that
    // level to the data field (one undo step) and selects them. False when there is no data field,
    // nothing to group by, the level is taken or the person cancelled.
    bool addGroup();

    // ---- state ----
    // The control the layout is designed in; it never leaves the design state.
    Quillstone& control() const { return *m_control; }
    // The control that shows, exports and prints a copy of the layout filled with the rows.
    Quillstone& previewControl() const { return *m_previewControl; }
    const QString& currentFile() const { return m_file; }
    // The layout changed since it was saved or opened, or, for a document that has a file, the
    // connection to its rows did (saving would keep the new one in the file).
    bool isDirty() const;
    const DataRows& data() const { return m_data; }
    // The named sets beside the rows (a detail field's lines), as the data dock lists them.
    const std::vector<NamedSet>& dataSets() const { return m_sets; }
    PropertyPanel& properties() const { return *m_properties; }
    OutlinePanel& outline() const { return *m_outline; }
    DataPanel& dataPanel() const { return *m_dataPanel; }
    Toolbox& toolbox() const { return *m_toolbox; }
    // The action with this object name ("file-save", "edit-undo", "align-left", ...).
    QAction* action(const QString& name) const;
    QSpinBox* pageNumber() const { return m_pageNumber; }
    QLabel* pageCount() const { return m_pageCount; }
    QLabel* pointerLabel() const { return m_pointerLabel; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QLabel* zoomLabel() const { return m_zoomLabel; }
    // Whether Fit page is on (the page follows the view's size) in the design, or the preview.
    bool fitsPage(bool preview) const;
    StudioSettings& settings() { return m_settings; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- the control's signals (StudioWindow.cpp) ----
    void connectControl(Quillstone& control);
    void onSelectionChanged();
    void onLayoutChanged();
    void onPointer(float x, float y);
    void onMoving(int x1, int y1, int x2, int y2);
    void onElementCreated(const std::string& key);
    void onEscape();
    bool onDrop(const QMimeData* data, float x, float y);
    bool onPageDone(int page, int pages);

    // ---- actions, menus and tool bars (StudioActions.cpp) ----
    void buildActions();
    void buildFileActions();
    void buildEditActions();
    void buildViewActions();
    void buildDataActions();
    void buildMenus();
    void buildToolBars();
    QAction* addAction(const QString& name, const QString& text, const QString& iconName,
                       const QKeySequence& shortcut = QKeySequence(), const QString& tip = QString());
    void updateActions();
    void paste();
    // Says every text of the window again in the language now installed.
    void retranslate();

    // ---- docks and the status bar (StudioDocks.cpp) ----
    void buildDocks();
    void buildStatusBar();
    void retranslateDocks();
    // Puts the docks of one side on the other, as a change of the layout direction asks.
    void mirrorDocks();
    // Shows the page's properties in the Properties dock, at the row of this property.
    void showPageProperty(const QString& name);

    // ---- documents and data (StudioFiles.cpp) ----
    // Asks to save unsaved changes; false when the person cancelled.
    bool maybeSave();
    void useData(DataRows rows);
    void resetTools();
    void resetDocument();
    void documentLoaded(const QString& file);
    // The layout and the connection as they stand are what the file holds.
    void markSaved();
    // The data connection the opened layout keeps, taken out of its page's properties.
    DataConnection takeDataConnection();
    // Fills the opened report with the rows it keeps a connection to (asking before running a
    // query); a rows file that is gone or a query that fails is said in the status bar. Without
    // a connection the rows the studio holds stay.
    void reloadKeptData(const DataConnection& kept);
    // Reads the named sets the report keeps (asking before running a query); what cannot be read
    // is said in the status bar and stays kept.
    void reloadKeptSets(const std::vector<DataConnection::Set>& kept);
    // The report's rows come from a new place: the connection keeps the named sets.
    void resetConnection();
    void showSets();
    void openRecentMenu();
    QString suggestedReportPath() const;
    // Where a file dialog for the kind of file starts (see StudioSettings::lastFolder).
    QString startFolder(const QString& kind) const;

    // ---- preview, pages, export and printing (StudioOutput.cpp) ----
    void preparePreviewControl();
    void releasePreviewControl();
    Quillstone& shown() const;
    void updatePageBar();
    // Shows the progress bar (with a Cancel button when the work can stop) and keeps the
    // window from taking other commands meanwhile.
    void setBusy(bool busy, const QString& what, bool cancellable = false);
    // A file or print job made from the preview's copy of the report.
    struct OutputJob {
        QString busy;       // what the progress bar says while it runs
        QString cancelled;  // what the status bar says when the person cancelled it
        QString errorTitle; // the title of the message that says why it failed
        // Makes the output: true with what the status bar says then, or false with why not.
        std::function<bool(QString& done, QString& failure)> run;
    };
    // Runs the job on the preview's copy (made for it, and let go after, when no preview is on
    // screen) with the window busy and Cancel offered, then says how it went. True when done.
    bool runOutput(const OutputJob& job);

    // ---- designing (StudioDesign.cpp) ----
    void updateZoomLabel();
    // Fits the page shown to the view, and keeps it fitted until the author zooms by hand.
    void fitPage();
    PageFit& fitOf(const Quillstone& control) const;
    void setZoom(int level);
    void align(int type);
    void selectAll();
    // Undoes (or redoes) one step and selects the elements it brought back or changed.
    void stepHistory(bool undo);
    void deleteSelection();
    void bringToFront(bool front);
    std::vector<std::string> selectedKeys() const;
    void chooseImageFor(const std::string& key);
    void setImage(const std::string& key, const QString& path);
    void offerToBringInside(const std::vector<std::string>& offBefore);
    // Says in the status bar why the one selected element is outlined in red.
    // chosen: the selection is new; otherwise an explanation already given is not given again.
    void explainPlacement(const std::vector<std::string>& keys, bool chosen);

    // ---- keeping the window in step (StudioWindow.cpp) ----
    void sync();
    void requestSync();
    void updateTitle();
    void showError(const QString& title, const QString& text);
    void libraryMessage(const std::string& text);

    std::unique_ptr<Prompts> m_prompts;
    StudioSettings m_settings;
    QStackedWidget* m_stack = nullptr;
    Quillstone* m_control = nullptr;
    Quillstone* m_previewControl = nullptr;
    PageFit* m_designFit = nullptr;
    PageFit* m_previewFit = nullptr;
    Toolbox* m_toolbox = nullptr;
    PropertyPanel* m_properties = nullptr;
    OutlinePanel* m_outline = nullptr;
    QString m_placementMessage; // the status bar's explanation of a red frame, while shown
    DataPanel* m_dataPanel = nullptr;
    QToolBar* m_pageBar = nullptr;
    QSpinBox* m_pageNumber = nullptr;
    QLabel* m_pageCount = nullptr;
    QLabel* m_pointerLabel = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QToolButton* m_cancel = nullptr;
    QMenu* m_recentMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_contextMenu = nullptr;
    QActionGroup* m_zoomGroup = nullptr;
    std::map<QString, QAction*> m_actions;
    std::map<QString, bool> m_enabledBeforeBusy;

    QString m_file;              // the file the document came from; empty for a new document
    QString m_suggestedName;     // the file name a new document is first saved under; empty: "Report.qsr"
    bool m_fileIsReport = false; // m_file is a report file (a bare layout is saved under a new name)
    QString m_savedLayout;       // the fingerprint of the layout as last saved or opened
    DataRows m_data;
    std::vector<NamedSet> m_sets;     // in the order m_connection.Sets keeps them
    DataConnection m_connection;      // where m_data came from, kept with the report when it is saved
    DataConnection m_savedConnection; // the connection as the report was last saved or opened
    BandFollower m_follower;
    ColumnFollower m_columnFollower;
    std::set<std::string> m_movedKeys;         // what the control moved in the gesture under way
    std::vector<std::string> m_shownKeys{"-"}; // what the properties dock shows; "-" until it shows anything
    bool m_started = false;
    Qt::LayoutDirection m_docksDirection = Qt::LeftToRight; // the direction the docks are placed for
    bool m_mirrorKeptDocks = false;                         // the kept docks were placed for the other direction
    bool m_syncing = false;
    bool m_syncAgain = false;
    bool m_syncPending = false;
    bool m_following = false;
    bool m_busy = false;
    bool m_cancelRequested = false;
    bool m_columnPending = false;
};

} // namespace quillstone::studio
