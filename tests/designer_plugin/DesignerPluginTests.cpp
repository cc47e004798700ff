// Qt Designer's view of the library: the plugin module is loaded as Designer loads it, and both
// widgets are made through it. The test links no part of the library itself, so everything it
// reaches comes through the plugin.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <map>
#include <memory>

namespace {

struct Expected {
    const char* header;
    // A Q_PROPERTY and a value to give it, as Designer's property editor does.
    const char* property;
    QVariant value;
};

} // namespace

TEST(DesignerPlugin, OffersBothWidgetsWithFormsPropertiesAndHeaders) {
    QPluginLoader loader(QStringLiteral(QS_DESIGNER_PLUGIN));
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    EXPECT_EQ(loader.metaData().value(QStringLiteral("IID")).toString(),
              QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    ASSERT_NE(collection, nullptr) << "the plugin is a collection of custom widgets";

    const std::map<QString, Expected> expected = {
        {QStringLiteral("quillstone::Quillstone"), {"quillstone/designer/Quillstone.h", "zooming", 6}},
        {QStringLiteral("quillstone::ReportPreview"), {"quillstone/preview/ReportPreview.h", "picMouseScroll", false}},
    };
    const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
    ASSERT_EQ(widgets.size(), 2);
    for (QDesignerCustomWidgetInterface* w : widgets) {
        SCOPED_TRACE(w->name().toStdString());
        const auto it = expected.find(w->name());
        ASSERT_NE(it, expected.end()) << "an unexpected widget";
        EXPECT_EQ(w->includeFile(), QString::fromLatin1(it->second.header));
        EXPECT_EQ(w->group(), QStringLiteral("Quillstone"));
        EXPECT_FALSE(w->isContainer());
        EXPECT_FALSE(w->icon().isNull());

        // The form text names the class and gives the new widget a geometry.
        QDomDocument dom;
        ASSERT_TRUE(dom.setContent(w->domXml())) << w->domXml().toStdString();
        const QDomElement widget = dom.documentElement().firstChildElement(QStringLiteral("widget"));
        EXPECT_EQ(widget.attribute(QStringLiteral("class")), w->name());
        EXPECT_FALSE(widget.attribute(QStringLiteral("name")).isEmpty());
        EXPECT_FALSE(widget.firstChildElement(QStringLiteral("property")).isNull());

        QWidget parent;
        QWidget* made = w->createWidget(&parent);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->parent(), &parent);
        EXPECT_EQ(QString::fromLatin1(made->metaObject()->className()), w->name());
        // Designer edits the widget through its properties.
        const char* property = it->second.property;
        ASSERT_GE(made->metaObject()->indexOfProperty(property), 0) << property;
        EXPECT_TRUE(made->setProperty(property, it->second.value)) << property;
        EXPECT_EQ(made->property(property), it->second.value) << property;
    }
}
