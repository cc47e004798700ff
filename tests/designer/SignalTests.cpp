#include <gtest/gtest.h>

#include <QMetaObject>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QSignalSpy>
#include <map>
#include <memory>

#include "data/DataCells.h"
#include "designer/Quillstone.h"
#include "document/ReportDocument.h"
#include "page/Page.h"
#include "page/PageItem.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "page/TextItem.h"
#include "platform/PropertyBag.h"
#include "preview/ReportPreview.h"
#include "render/DataItemCollection.h"
#include "support/RecordingEvents.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

// A design layout with two texts, and a sink that hears everything.
struct Signals : ::testing::Test {
    Quillstone q;
    test::RecordingEvents events;
    void SetUp() override {
        q.SetEventSink(&events);
        q.SetState(rs_Design);
        q.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "400");
        q.EditItem("MAINLAYOUT")->SetProperty("HEIGHT", "300");
        test::addElement(q, "A", 1, 10, 10, 100, 40);
        test::addElement(q, "B", 1, 10, 60, 100, 90);
    }
};

} // namespace

// The sink hears an event first and the signal follows with what the sink left; a slot may answer
// through the reference as a handler does.
TEST_F(Signals, EveryEventIsAlsoASignalAfterTheSink) {
    std::vector<std::string> order;
    QObject::connect(&q, &Quillstone::elementDeleting, [&](const QString& key, qint16& cancel) {
        order.push_back("signal " + key.toStdString() + (cancel ? " kept" : ""));
        if (key == "B") cancel = 1; // the slot keeps B
    });
    QSignalSpy deleted(&q, &Quillstone::elementDeleted);
    QSignalSpy selection(&q, &Quillstone::selectionChanged);
    events.cancelKey = "A"; // the sink keeps A
    q.SetSelection("A");
    q.SetSelection("B");
    EXPECT_TRUE(q.Delete());
    EXPECT_EQ(order, (std::vector<std::string>{"signal A kept", "signal B"}));
    EXPECT_TRUE(q.ElementExist("A")) << "kept by the sink";
    EXPECT_TRUE(q.ElementExist("B")) << "kept by the slot";
    ASSERT_EQ(deleted.count(), 2);
    EXPECT_EQ(deleted.at(0).at(0).toString(), "A");
    EXPECT_EQ(selection.count(), events.selectionChanges);
    EXPECT_GT(selection.count(), 0);
}

TEST_F(Signals, ASlotNamesANewElementAndFormatsNumbers) {
    QObject::connect(&q, &Quillstone::elementCreating, [](qsComponent& type, QString& name) {
        if (type == qsl_box) name = QStringLiteral("Frame");
    });
    EXPECT_EQ(q.getAvailableName(qsl_box), "Frame3") << "counted from the three elements";

    // The slot sees the value the host's sink formatted, and the page shows the slot's text.
    struct Formats : QuillstoneEvents {
        void FormatNumber(std::string& value, NumberFormat&, std::string&, std::string&) override { value += " sink"; }
    } formats;
    q.SetEventSink(&formats);
    QObject::connect(&q, &Quillstone::formatNumber,
                     [](QString& value, NumberFormat& type, const QString& key, const QString&) {
                         if (type == nf_Number && key == "A") value += " slot";
                     });
    auto a = q.EditItem("A");
    a->SetProperty("CAPTION", "12.5");
    a->SetProperty("FORMATTYPE", "1");
    a->SetProperty("ONPRINTER", "1");
    q.SetState(rs_Preview);
    std::vector<std::string> captions;
    if (auto pages = q.ExportItems())
        for (const auto& page : *pages)
            for (const auto& item : *page->SubPages())
                if (item->ItemType() == PageItem::Text) captions.push_back(item->TextElements()->Caption());
    EXPECT_NE(std::find(captions.begin(), captions.end(), "12.5 sink slot"), captions.end());
}

// Change signals fire when a value changes, not on every set; propertyChanged keeps firing on
// every set as hosts that mark their window modified expect.
TEST_F(Signals, PropertyChangeSignalsFireOnlyOnARealChange) {
    QSignalSpy grid(&q, &Quillstone::showGridChanged);
    QSignalSpy zoom(&q, &Quillstone::zoomingChanged);
    QSignalSpy file(&q, &Quillstone::reportFileChanged);
    QSignalSpy any(&q, &Quillstone::propertyChanged);
    q.SetShowGrid(true); // already on
    q.SetShowGrid(false);
    q.SetShowGrid(false);
    EXPECT_EQ(grid.count(), 1);
    EXPECT_EQ(any.count(), 3);
    EXPECT_TRUE(q.setProperty("zooming", 5));
    EXPECT_TRUE(q.setProperty("zooming", 5));
    EXPECT_EQ(q.Zooming(), qsl_200);
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_EQ(zoom.at(0).at(0).toInt(), 5);
    EXPECT_TRUE(q.setProperty("reportFile", QStringLiteral("/tmp/r.qsr")));
    EXPECT_EQ(q.ReportFile(), "/tmp/r.qsr");
    EXPECT_EQ(q.property("reportFile").toString(), "/tmp/r.qsr");
    EXPECT_EQ(file.count(), 1);

    // Loading the host's properties announces what it changed, and nothing else.
    QSignalSpy gridSize(&q, &Quillstone::gridSizeChanged);
    QSignalSpy state(&q, &Quillstone::stateChanged);
    MapPropertyBag bag;
    q.WriteProperties(bag);
    bag.WriteProperty("GridSize", int32_t{8}, int32_t{0});
    q.ReadProperties(bag);
    EXPECT_EQ(gridSize.count(), 1);
    EXPECT_EQ(state.count(), 0) << "the stored state equals the current one";
}

// Every Q_PROPERTY of both widgets reads as Qt code reads one: a set... slot (uic writes
// setShowGrid(false) for a form), a ...Changed signal that fires on a change, and, on the designer
// control, propertyChanged carrying the property's own name.
TEST_F(Signals, EveryPropertyHasQtStyleSetterSignalAndName) {
    const std::map<QString, QVariant> values = {{"state", 2},
                                                {"zooming", 6},
                                                {"showGrid", false},
                                                {"alignToGrid", true},
                                                {"gridSize", 8},
                                                {"canvasPadding", 12},
                                                {"backColor", 0xFFFFFFu},
                                                {"showWarning", false},
                                                {"lockUpdate", true},
                                                {"printingMode", 1},
                                                {"allowLockedMovement", true},
                                                {"oleDropMode", 1},
                                                {"borderStyle", 1},
                                                {"exportUnit", 1},
                                                {"reportFile", QStringLiteral("/tmp/r.qsr")},
                                                {"tempFolder", QStringLiteral("/tmp/")},
                                                {"buildCode", QStringLiteral("k1")},
                                                {"pictureFolder", QStringLiteral("/tmp/pictures")},
                                                {"picMouseScroll", false}};
    ReportPreview preview;
    for (QObject* widget : {static_cast<QObject*>(&q), static_cast<QObject*>(&preview)}) {
        const QMetaObject* meta = widget->metaObject();
        for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QString name = QString::fromLatin1(property.name());
            SCOPED_TRACE(QStringLiteral("%1::%2").arg(meta->className(), name).toStdString());
            ASSERT_TRUE(values.count(name)) << "a property without a row in this table";
            const QString setter =
                QStringLiteral("set%1%2(%3)").arg(name.left(1).toUpper(), name.mid(1), property.typeName());
            EXPECT_GE(meta->indexOfSlot(setter.toLatin1().constData()), 0) << setter.toStdString();
            ASSERT_TRUE(property.hasNotifySignal());
            EXPECT_EQ(QString::fromLatin1(property.notifySignal().name()), name + "Changed");

            QSignalSpy notified(widget, property.notifySignal());
            QSignalSpy any(&q, &Quillstone::propertyChanged);
            const QVariant value = values.at(name);
            ASSERT_NE(widget->property(property.name()), value) << "the value must change the property";
            EXPECT_TRUE(widget->setProperty(property.name(), value));
            EXPECT_EQ(widget->property(property.name()), value);
            EXPECT_EQ(notified.count(), 1);
            if (widget == &q) {
                ASSERT_EQ(any.count(), 1);
                EXPECT_EQ(any.at(0).at(0).toString(), name);
            }
        }
    }
    // A setting that is not a Q_PROPERTY of ours is named as Qt names it.
    QSignalSpy any(&q, &Quillstone::propertyChanged);
    q.SetEnabled(false);
    ASSERT_EQ(any.count(), 1);
    EXPECT_EQ(any.at(0).at(0).toString(), "enabled");
}

// The cipher key is a property for code only: a form editor neither shows it nor stores it.
TEST_F(Signals, TheCipherKeyIsNeverAFormProperty) {
    const QMetaObject* meta = q.metaObject();
    const QMetaProperty key = meta->property(meta->indexOfProperty("buildCode"));
    ASSERT_TRUE(key.isValid());
    EXPECT_FALSE(key.isDesignable());
    EXPECT_FALSE(key.isStored());
    EXPECT_TRUE(q.setProperty("buildCode", QStringLiteral("k1")));
    EXPECT_EQ(q.BuildCode(), "k1");
    const QMetaProperty file = meta->property(meta->indexOfProperty("reportFile"));
    EXPECT_TRUE(file.isDesignable() && file.isStored()) << "other settings stay form properties";
}

TEST_F(Signals, PageMovesAndEditingCommandsAreSlots) {
    const QMetaObject* meta = q.metaObject();
    for (const char* slot :
         {"NextPage()", "PreviousPage()", "FirstPage()", "LastPage()", "SetPage(int32_t)", "Refresh()", "Undo()",
          "Redo()", "Cut()", "Copy()", "Paste()", "ClearSelection()", "setZooming(int)", "setState(int)"})
        EXPECT_GE(meta->indexOfSlot(QMetaObject::normalizedSignature(slot)), 0) << slot;
    q.SetSelection("A");
    EXPECT_TRUE(q.Delete());
    EXPECT_FALSE(q.ElementExist("A"));
    bool undone = false;
    EXPECT_TRUE(QMetaObject::invokeMethod(&q, "Undo", Q_RETURN_ARG(bool, undone)));
    EXPECT_TRUE(undone);
    EXPECT_TRUE(q.ElementExist("A"));
}

// A host that forgets to unset its sink before it ends is not called afterwards.
TEST_F(Signals, ADestroyedSinkIsNeverCalled) {
    auto sink = std::make_unique<test::RecordingEvents>();
    q.SetEventSink(sink.get());
    EXPECT_EQ(q.EventSink(), sink.get());
    sink.reset();
    EXPECT_EQ(q.EventSink(), nullptr);
    int deleting = 0;
    QObject::connect(&q, &Quillstone::elementDeleting, [&deleting](const QString&, qint16&) { ++deleting; });
    q.SetSelection("A");
    EXPECT_TRUE(q.Delete()); // under the address sanitizer a call into the freed sink fails here
    EXPECT_EQ(deleting, 1) << "the signal still tells";

    ReportPreview viewer;
    auto viewerSink = std::make_unique<ReportPreviewEvents>();
    viewer.SetEventSink(viewerSink.get());
    viewerSink.reset();
    viewer.resize(100, 100);
    QSignalSpy down(&viewer, &ReportPreview::picMouseDown);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&viewer, &press);
    EXPECT_EQ(down.count(), 1);
}

// A host that is destroyed without unsetting its sink is not called afterwards (a call into the
// freed sink is a use after free under the sanitizers); the signals go on.
TEST(EventSinks, ADestroyedSinkIsNeverCalled) {
    Quillstone q;
    q.SetState(rs_Design);
    auto sink = std::make_unique<test::RecordingEvents>();
    q.SetEventSink(sink.get());
    test::addElement(q, "A", 1, 10, 10, 100, 40);
    test::addElement(q, "B", 1, 10, 60, 100, 90);
    ASSERT_TRUE(q.Delete("A"));
    EXPECT_TRUE(sink->has("Deleted A"));
    sink.reset();
    EXPECT_EQ(q.EventSink(), nullptr);
    QSignalSpy deleted(&q, &Quillstone::elementDeleted);
    EXPECT_TRUE(q.Delete("B"));
    EXPECT_EQ(deleted.count(), 1);

    // The same for a report document's sink while it draws.
    ReportDocument document;
    auto drawn = std::make_unique<test::RecordingEvents>();
    document.SetEventSink(drawn.get());
    document.SetState(rs_Design);
    document.AddItem("Text");
    document.Refresh();
    EXPECT_GT(drawn->renderStarts, 0);
    drawn.reset();
    EXPECT_EQ(document.EventSink(), nullptr);
    document.Refresh();
}
