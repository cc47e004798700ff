/*
 * Implements ReportDocument over a private struct that the render host also reads. Setters store
 * settings there, and the render engine is made lazily on first use with a DocumentRenderHost
 * pointing back at that struct. Loads and saves build a ReportFileStore per call and keep its
 * outcome in lastError. Public calls that may raise library messages open a Call scope for their
 * whole run, so messages reach the document's handler. BeginDocument snapshots the layout once
 * into pristineLayout and rebuilds a fresh collection from it for each later document; loads and
 * SetElementItems clear that snapshot.
 */
#include "document/ReportDocument.h"

#include <QDir>
#include <QFileInfo>

#include "data/DataSource.h"
#include "data/DataTable.h"
#include "document/DocumentRenderHost.h"
#include "document/ReportDocumentPrivate.h"
#include "files/ImageCollection.h"
#include "files/ReportFileStore.h"
#include "files/ReportLayout.h"
#include "files/noxPacker.h"
#include "model/DocumentCommands.h"
#include "model/PagePlacement.h"
#include "output/ElementPainters.h"
#include "platform/LibraryText.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "render/DataItemCollection.h"
#include "render/DetailFeed.h"
#include "render/Placement.h"
#include "render/RenderLimits.h"
#include "render/RowSource.h"
#include "text/TextFit.h"

namespace quillstone {

// Index is the qsl_Zoom level: level 4 (qsl_100) gives 1.0, level 8 gives 5.0, and -1 or 9 give
// 0.0.
double zoomFactor(int32_t level) {
    static const double kFactors[] = {0.15, 0.25, 0.5, 0.75, 1.0, 2.0, 3.0, 4.0, 5.0};
    return level >= 0 && level <= 8 ? kFactors[level] : 0.0;
}

// ---------------------------------------------------------------- the private side

ReportDocumentPrivate::ReportDocumentPrivate() : buildCode(ReportDocument::DefaultBuildCode()) {}

// The rows of a nested array in a cell ("lines": [{...}, ...]), read as a JSON rows file is; a text
// that is no such array gives what it holds up to its first fault.
std::vector<DataItemCollectionPtr> ReportDocumentPrivate::nestedRows(const std::string& text) {
    // Each row found under "lines" is kept, and the callback returns false once the count passes
    // kMaxLinesPerMaster.
    std::vector<DataItemCollectionPtr> rows;
    DataFileOptions options;
    options.Format = df_Json;
    DataSource::OpenBytes(text, "lines", options)->ForEach([&](const std::shared_ptr<DataItemCollection>& row) {
        rows.push_back(row);
        return static_cast<int64_t>(rows.size()) <= kMaxLinesPerMaster;
    });
    return rows;
}

// Made once, on first need. The painter and the nested-rows parser are set only here, so every
// later call finds them in place. The parser is passed as a plain function pointer and keeps no
// reference to this document.
RenderEngine& ReportDocumentPrivate::renderEngine() {
    if (!render) {
        render = std::make_unique<RenderEngine>(std::make_unique<DocumentRenderHost>(*this));
        render->SetPainter(std::make_shared<ElementPainters>());
        render->setNestedRowsParser(&nestedRows);
    }
    return *render;
}

// The layout comes from newLayout only when none exists, so callers always get a non-null
// collection.
ElementCollectionPtr ReportDocumentPrivate::ensureElements() {
    if (!elements) elements = newLayout();
    return elements;
}

// Every element whose DesignMark2 is nonzero is cleared and taken out; elements with 0 stay. With
// no layout this does nothing.
void ReportDocumentPrivate::removeDynamicElements() {
    if (!elements) return;
    elements->RemoveIf([](const ElementPtr& e) {
        if (e->DesignMark2() == 0) return false;
        e->Clear();
        return true;
    });
}

// The column facts of the data as system texts; they replace those of the data before.
void ReportDocumentPrivate::setDataFacts(const std::vector<std::pair<std::string, std::string>>& texts) {
    // Only the keys stored by the previous call are removed, so texts added with AddSystemText
    // under other keys survive. Example: a first call with [SUM:A] and [SUM:B], then a second with
    // only [SUM:A], leaves [SUM:A] alone. A key given twice keeps the last value; its repeated
    // entry in dataFactKeys is harmless because removal checks Exist first.
    if (!systemTexts) systemTexts = std::make_shared<ValueCollection>();
    for (const auto& key : dataFactKeys)
        if (systemTexts->Exist(key)) systemTexts->Remove(key);
    dataFactKeys.clear();
    for (const auto& [key, value] : texts) {
        if (auto entry = systemTexts->Item(key))
            entry->SetValue(value);
        else
            systemTexts->Add(key, value);
        dataFactKeys.push_back(key);
    }
}

void ReportDocumentPrivate::fail(int32_t code, const std::string& text) {
    lastError = std::make_shared<Error>(code, text);
}

// A load or save keeps the reason of its failure, and no reason after a success.
void ReportDocumentPrivate::recordResult(const ReportFileStore& store) {
    // An empty problem text counts as success and clears any earlier error.
    if (store.problem().empty())
        lastError.reset();
    else
        fail(store.problemCode(), store.problem());
}

// A new store for each load or save, carrying the current build code and folders. Its status
// callback captures this, so the store must not outlive the document.
ReportFileStore ReportDocumentPrivate::fileStore() {
    ReportFileStore store(elements, images);
    store.setBuildCode(buildCode);
    store.setTempFolder(tempFolder);
    store.setPictureFolder(pictureFolder);
    store.setStatusHandler([this](int32_t id) {
        if (auto* sink = events.get()) sink->Status(id);
    });
    return store;
}

// With pictureFolder "/srv/reports", "logo.png" becomes "/srv/reports/logo.png". An absolute path,
// an empty path or an empty folder comes back unchanged.
std::string ReportDocumentPrivate::picturePath(const std::string& path) const {
    if (pictureFolder.empty() || path.empty()) return path;
    const QString given = QString::fromStdString(path);
    if (QFileInfo(given).isAbsolute()) return path;
    return QDir(QString::fromStdString(pictureFolder)).filePath(given).toStdString();
}

// Messages go to the document's handler, or to the process-wide one.
ReportDocumentPrivate::Call::Call(ReportDocumentPrivate& d)
    : m_scope(MessageHandler{[&d](const std::string& text) {
                                 // The lambdas capture the private data by reference and read the
                                 // handler at each message, so a handler set during the call is
                                 // used at once.
                                 if (d.messageHandler.message)
                                     d.messageHandler.message(text);
                                 else
                                     MessageScope::showProcessMessage(text);
                             },
                             [&d](const std::string& text, const std::string& title) {
                                 if (d.messageHandler.question) return d.messageHandler.question(text, title);
                                 return MessageScope::askProcess(text, title);
                             },
                             [&d](const LibraryNote& note) {
                                 // A note handler takes every note. With only a message handler,
                                 // notes go as their text, except missing-picture notes, which are
                                 // dropped. With neither, the process-wide note display is used.
                                 if (d.messageHandler.note)
                                     d.messageHandler.note(note);
                                 else if (d.messageHandler.message && note.Kind != qnote_PictureMissing)
                                     d.messageHandler.message(note.Text);
                                 else if (!d.messageHandler.message)
                                     MessageScope::showProcessNote(note);
                             }}) {}

// ---------------------------------------------------------------- construction and settings

ReportDocument::ReportDocument() : d(std::make_unique<ReportDocumentPrivate>()) {}

// The render engine is released before the elements are cleared, while both still exist.
ReportDocument::~ReportDocument() {
    if (d->render) d->render->release();
    if (d->elements) d->elements->Clear();
}

std::string ReportDocument::DefaultBuildCode() { return "Q"; }

// True only for a container carrying this identifier, so a bare layout text gives false.
bool ReportDocument::IsReportFile(const std::string& Path) {
    noxPacker packer;
    packer.SetIdentifier("SYSTEM3");
    return packer.IsContainerFile(Path);
}

std::vector<std::string> ReportDocument::InstalledPrinters() { return installedPrinters(); }

void ReportDocument::SetEventSink(ReportDocumentEvents* Sink) { d->events.reset(Sink); }
ReportDocumentEvents* ReportDocument::EventSink() const { return d->events.get(); }
void ReportDocument::SetMessageHandler(MessageHandler Handler) { d->messageHandler = std::move(Handler); }
void ReportDocument::SetNumberFormatter(NumberFormatter Formatter) { d->numberFormatter = std::move(Formatter); }

// The formatter runs only when both it and a layout exist, and its result replaces Text. The sink
// then sees that result and may change Text and the type. FormatType goes through NumberFormat and
// back, so 2 reaches the sink as nf_Currency and returns as whatever it chose.
void ReportDocumentPrivate::formatNumber(std::string& Text, int32_t& FormatType, std::string& ElementKey,
                                         std::string& CustomFormat) {
    if (numberFormatter && elements) Text = numberFormatter(*elements, Text, FormatType, ElementKey, CustomFormat);
    if (auto* sink = events.get()) {
        NumberFormat type = static_cast<NumberFormat>(FormatType);
        sink->FormatNumber(Text, type, ElementKey, CustomFormat);
        FormatType = type;
    }
}
void ReportDocument::SetUserMode(bool UserMode) { d->userMode = UserMode; }
bool ReportDocument::UserMode() const { return d->userMode; }

ReportStates ReportDocument::State() const { return d->state; }

// stateApplied makes the first call run even when State equals the initial state; after that,
// repeating the current state returns at once. States other than preview and design are only
// stored.
void ReportDocument::SetState(ReportStates State) {
    if (d->stateApplied && State == d->state) return;
    ReportDocumentPrivate::Call call(*d);
    d->state = State;
    if (State == rs_Preview) {
        d->renderEngine().resetForPreview();
        Refresh();
    } else if (State == rs_Design) {
        d->removeDynamicElements();
        Refresh();
    }
    d->stateApplied = true;
}

qsl_Zoom ReportDocument::Zooming() const { return d->zooming; }
// The page is drawn again only once a state has been applied and updates are not locked.
void ReportDocument::SetZooming(qsl_Zoom Zooming) {
    d->zooming = Zooming;
    if (d->stateApplied && !d->lockUpdate) Refresh();
}

int16_t ReportDocument::CanvasPadding() const { return d->canvasPadding; }
void ReportDocument::SetCanvasPadding(int16_t Padding) { d->canvasPadding = Padding; }
OleColor ReportDocument::BackColor() const { return d->backColor; }
void ReportDocument::SetBackColor(OleColor Color) { d->backColor = Color; }
bool ReportDocument::LockUpdate() const { return d->lockUpdate; }
void ReportDocument::SetLockUpdate(bool Lock) { d->lockUpdate = Lock; }
bool ReportDocument::ShowWarning() const { return d->showWarning; }
void ReportDocument::SetShowWarning(bool Show) { d->showWarning = Show; }
qReportPrintMode ReportDocument::PrintingMode() const { return d->printingMode; }
void ReportDocument::SetPrintingMode(qReportPrintMode Mode) { d->printingMode = Mode; }
std::string ReportDocument::ReportFile() const { return d->reportFile; }
void ReportDocument::SetReportFile(const std::string& Path) { d->reportFile = Path; }
std::string ReportDocument::TempFolder() const { return d->tempFolder; }
void ReportDocument::SetTempFolder(const std::string& Folder) { d->tempFolder = Folder; }
std::string ReportDocument::BuildCode() const { return d->buildCode; }
void ReportDocument::SetBuildCode(const std::string& Key) { d->buildCode = Key; }
std::string ReportDocument::PictureFolder() const { return d->pictureFolder; }
void ReportDocument::SetPictureFolder(const std::string& Folder) { d->pictureFolder = Folder; }

void ReportDocument::AdjustView(int32_t x, int32_t y) {
    // The low 16 bits are read as a signed value: x = -3 stays -3, 0x1FFFF gives -1, and 40000
    // gives -25536.
    d->adjustX = static_cast<int16_t>(static_cast<uint16_t>(x & 0xFFFF));
    d->adjustY = static_cast<int16_t>(static_cast<uint16_t>(y & 0xFFFF));
}

std::string ReportDocument::PrepareTime() const { return d->prepareTime; }

// ---------------------------------------------------------------- the layout

ElementCollectionPtr ReportDocument::ElementItems() const { return d->elements; }
// The snapshot is dropped even when the same collection is given back, so the next BeginDocument
// copies the layout as it now stands.
void ReportDocument::SetElementItems(ElementCollectionPtr Items) {
    d->pristineLayout.clear();
    if (Items == d->elements) return;
    ReportDocumentPrivate::Call call(*d);
    d->elements = std::move(Items);
    if (d->render) d->render->elementsReplaced();
}

void ReportDocument::AddItem(const std::string& Key) {
    // An element without a key could be reached by nobody and would not survive a save.
    if (Key.empty()) throw Error(qerr_InvalidCall, "Invalid procedure call: an element needs a key");
    // The layout is created if needed before the element is added.
    addElement(d->ensureElements(), Key);
}

ElementPtr ReportDocument::EditItem(const std::string& Key) {
    // An empty key returns null without creating a layout; any other key creates it first.
    if (Key.empty()) return nullptr;
    return d->ensureElements()->Item(Key);
}

// Never creates a layout; false when there is none.
bool ReportDocument::ElementExist(const std::string& Key) const { return d->elements && d->elements->Exist(Key); }

void ReportDocument::AddSystemText(const std::string& Key, const std::string& Value) {
    if (!d->systemTexts) d->systemTexts = std::make_shared<ValueCollection>();
    d->systemTexts->Add(Key, Value);
}

const std::shared_ptr<ValueCollection>& ReportDocument::SystemTexts() const { return d->systemTexts; }

// The snapshot goes as well, so a later BeginDocument starts from whatever layout is loaded next.
// With CImages false the pictures stay.
void ReportDocument::Clear(bool CImages) {
    d->pristineLayout.clear();
    if (d->render) d->render->release();
    if (d->elements) d->elements->Clear();
    d->elements.reset();
    if (d->systemTexts) d->systemTexts->Clear();
    d->systemTexts.reset();
    d->dataFactKeys.clear();
    if (CImages) {
        if (d->images) d->images->Clear();
        d->images.reset();
    }
}

// ---------------------------------------------------------------- pictures

bool ReportDocument::AddImage(const std::string& Key, std::shared_ptr<Picture> Image) {
    if (!d->images) d->images = std::make_shared<ImageCollection>();
    // Always true once the collection exists.
    d->images->Add(std::move(Image), Key, Key); // the picture stored first stays
    return true;
}

bool ReportDocument::RemoveImage(const std::string& Key) {
    // False only when no picture collection exists; true whether or not anything was stored under
    // Key.
    if (!d->images) return false;
    d->images->Remove(Key);
    return true;
}

ImageInfo ReportDocument::GetImage(const std::string& Key) const {
    ImageInfo info;
    // No collection or no picture under Key gives zero size and a null picture.
    if (!d->images) return info;
    auto picture = d->images->Lookup(Key);
    if (!picture) return info;
    // Stored sizes are in hundredths of a millimetre; the host gets screen pixels.
    info.Width = hiMetricToPixels(picture->WidthHiMetric());
    info.Height = hiMetricToPixels(picture->HeightHiMetric());
    info.Picture = picture;
    return info;
}

std::shared_ptr<ImageCollection> ReportDocument::Images() const { return d->images; }

// ---------------------------------------------------------------- report files and layout texts

bool ReportDocument::BuildFile(const std::string& OutName) {
    // Save and the loads share one pattern: a message scope, a fresh store, the operation, then
    // its outcome recorded in lastError.
    ReportDocumentPrivate::Call call(*d);
    ReportFileStore store = d->fileStore();
    const bool ok = store.write(OutName);
    d->recordResult(store);
    return ok;
}

bool ReportDocument::InitialiseReportFile() {
    // The snapshot is dropped before loading, so the next BeginDocument copies the loaded layout.
    d->pristineLayout.clear();
    ReportDocumentPrivate::Call call(*d);
    ReportFileStore store = d->fileStore();
    // Reads the path set with SetReportFile.
    const bool ok = store.read(d->reportFile);
    d->recordResult(store);
    return ok;
}

bool ReportDocument::LoadProjectFile(const std::string& FileName) {
    d->pristineLayout.clear();
    ReportDocumentPrivate::Call call(*d);
    ReportFileStore store = d->fileStore();
    const bool ok = store.readLayoutFile(FileName);
    d->recordResult(store);
    return ok;
}

std::string ReportDocument::LayoutText() const {
    // Without a layout the text of a fresh empty one is returned, and d->elements stays null.
    return d->elements ? buildLayoutText(*d->elements) : buildLayoutText(*newLayout());
}

bool ReportDocument::LoadLayoutText(const std::string& Text) {
    d->pristineLayout.clear();
    ReportDocumentPrivate::Call call(*d);
    ReportFileStore store = d->fileStore();
    const bool ok = store.readLayoutText(Text, std::string());
    d->recordResult(store);
    return ok;
}

std::shared_ptr<Error> ReportDocument::getLastError() const { return d->lastError; }

// ---------------------------------------------------------------- placement

std::string ReportDocument::PlacementProblem(const std::string& Key) const {
    // An unknown key, the main layout element, a hidden element or one with no page box gives an
    // empty answer.
    const ElementPtr e = d->elements ? d->elements->Item(Key) : nullptr;
    if (!e || e->Key() == kMainLayout || e->GetInt("HIDDEN", 0) == 1) return std::string();
    const auto box = PageBox(*d->elements, *e);
    if (!box) return std::string();
    // The box as the canvas draws it now, so that the answer matches the frame to the pixel.
    const double f = d->freeZoom > 0 ? d->freeZoom : zoomFactor(d->zooming);
    const auto at = [f](int32_t v) { return roundHalfEven(v * f); };
    switch (misplacement(*d->elements, *e, at(box->Left), at(box->Top), at(box->Right), at(box->Bottom), f)) {
    case Misplacement::OutsideMargins:
        return libraryText("Quillstone", "it is not wholly inside the page margins, where a printer may cut it off");
    case Misplacement::OutsideRow:
        return libraryText("Quillstone", "it is not wholly inside the first row of its data field '%1', which each row "
                                         "repeats")
            .arg(e->GetProperty("DATASOURCE"));
    case Misplacement::OutsideContainer:
        return libraryText("Quillstone", "it is not wholly inside '%1', to which it belongs")
            .arg(e->GetProperty("DATASOURCE"));
    case Misplacement::TextCut: {
        // The needed and actual heights come from measuring the element's text, not from the
        // placement check.
        const TextFit fit = MeasureTextFit(*e);
        return libraryText("Quillstone", "its text needs a box %1 high but the box is %2 high, so the text is cut; "
                                         "make the box taller or the font smaller")
            .arg(std::to_string(fit.Needed))
            .arg(std::to_string(fit.Height));
    }
    case Misplacement::None:
        break;
    }
    return std::string();
}

// ---------------------------------------------------------------- data

void ReportDocument::AddDataItems(std::vector<std::shared_ptr<DataItemCollection>> Items) {
    // Creates the render engine if it does not exist yet.
    d->renderEngine().setDataRows(std::move(Items));
}

void ReportDocument::AddDataItems(const DataTable& Table) {
    // The table's column facts replace the previous ones before its rows are handed over.
    d->setDataFacts(Table.Facts().SystemTexts());
    AddDataItems(Table.Rows());
}

void ReportDocument::SetRowSource(std::shared_ptr<RowSource> Source) {
    // A null source still clears the previous facts, leaving no column facts behind.
    d->setDataFacts(Source ? Source->SystemTexts() : std::vector<std::pair<std::string, std::string>>());
    d->renderEngine().setRowSource(std::move(Source));
}

void ReportDocument::AddDataSet(const std::string& Name, std::shared_ptr<RowSource> Rows) {
    // An entry holds either pulled rows or per-master lines; the other member is null.
    d->renderEngine().dataSets().add(DataSetEntry{Name, std::move(Rows), nullptr});
}

void ReportDocument::AddDataSet(const std::string& Name, const DataTable& Table) {
    AddDataSet(Name, std::make_shared<HeldRowSource>(Table.Rows()));
}

void ReportDocument::AddDataSet(const std::string& Name, std::shared_ptr<DetailSource> Lines) {
    d->renderEngine().dataSets().add(DataSetEntry{Name, nullptr, std::move(Lines)});
}

std::vector<std::string> ReportDocument::DataSetNames() const {
    std::vector<std::string> names;
    // Even this const call creates the render engine when none exists.
    for (const auto& set : d->renderEngine().dataSets().all()) names.push_back(set.Name);
    return names;
}

void ReportDocument::ClearDataSets() { d->renderEngine().dataSets().clear(); }

// The order matters: the engine is reset, the layout restored, rows and their facts set, copies
// limited to real rows, and only then the pages prepared.
void ReportDocument::BeginDocument(std::shared_ptr<RowSource> Rows) {
    ReportDocumentPrivate::Call call(*d);
    d->renderEngine().resetForPreview();
    // Drawing changes the layout it draws (templates hidden, boxes grown to their text): each
    // document starts from copies of the layout as it was before the first, in a collection of
    // its own, so that the last document's elements and row copies go as a whole.
    if (d->pristineLayout.empty()) {
        // On the first call the current collection is kept. Its row copies are removed before
        // copying, so the snapshot holds only the layout.
        const ElementCollectionPtr elements = d->ensureElements();
        d->removeDynamicElements();
        for (const auto& e : *elements) d->pristineLayout.push_back(cloneElement(*e, e->Key()));
    } else {
        // Later calls rebuild the layout from clones of the snapshot in a new collection, leaving
        // the snapshot itself untouched for the next document.
        auto fresh = std::make_shared<ElementCollection>();
        for (const auto& e : d->pristineLayout) fresh->AddElement(cloneElement(*e, e->Key()));
        d->elements = std::move(fresh);
    }
    SetRowSource(std::move(Rows));
    d->renderEngine().setCopiesForRowsOnly();
    // The state is set directly rather than through SetState, so no Refresh draws a page. Setting
    // stateApplied makes a later SetState(rs_Preview) return early.
    d->state = rs_Preview;
    d->stateApplied = true;
    // The pages are laid out now, so that MaxPages answers before anything is drawn.
    d->renderEngine().prepareData();
}

} // namespace quillstone
