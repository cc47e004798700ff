#pragma once
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>

namespace quillstone {

// One widget of the library as Qt Designer and Qt Creator offer it in their widget box: its
// class, the header a generated form includes, and the form text that places it with a useful
// size. The widget's Q_PROPERTYs show in the property editor as they are.
class WidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    struct Description {
        QString className, header, toolTip, whatsThis, objectName;
        QSize size;
        std::function<QWidget*(QWidget*)> create;
    };
    WidgetPlugin(Description description, QObject* parent);

    QString name() const override { return m_d.className; }
    QString group() const override { return QStringLiteral("Quillstone"); }
    QString toolTip() const override { return m_d.toolTip; }
    QString whatsThis() const override { return m_d.whatsThis; }
    QString includeFile() const override { return m_d.header; }
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override { return m_d.create(parent); }
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface*) override { m_initialized = true; }
    QString domXml() const override;

private:
    Description m_d;
    bool m_initialized = false;
};

// The plugin Qt Designer loads: the designer control and the page viewer.
class DesignerPlugins : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit DesignerPlugins(QObject* parent = nullptr);
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return m_widgets; }

private:
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};

} // namespace quillstone
