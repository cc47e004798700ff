/*
 * Registers two widgets with Qt Designer. The collection builds one WidgetPlugin per widget from a
 * Description. Each plugin gives Designer its name, header, icon and form snippet, plus a factory
 * callback that creates the widget under the parent Designer supplies.
 */
#include "designer/plugin/DesignerPlugins.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <utility>

#include <quillstone/designer/Quillstone.h>
#include <quillstone/preview/ReportPreview.h>

namespace quillstone {

WidgetPlugin::WidgetPlugin(Description description, QObject* parent) : QObject(parent), m_d(std::move(description)) {}

// A small page with lines of text: the same picture for both widgets, told apart by their names.
QIcon WidgetPlugin::icon() const {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(QRect(4, 1, 14, 20), Qt::white);
    p.setPen(Qt::darkGray);
    p.drawRect(QRect(4, 1, 13, 19));
    // Draws five lines at y 5, 8, 11, 14 and 17; a class name ending in Preview gets longer lines,
    // reaching x 14 instead of 11.
    for (int y = 5; y < 18; y += 3) p.drawLine(7, y, m_d.className.endsWith(QLatin1String("Preview")) ? 14 : 11, y);
    return QIcon(pixmap);
}

// The two-argument arg fills %1 and %2 in one pass; only the tool tip is HTML-escaped before it
// goes into the XML.
QString WidgetPlugin::domXml() const {
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          "  <property name=\"toolTip\"><string>%5</string></property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(m_d.className, m_d.objectName)
        .arg(m_d.size.width())
        .arg(m_d.size.height())
        .arg(m_d.toolTip.toHtmlEscaped());
}

// Both plugins take this object as parent, so Qt's object tree deletes them with the collection.
DesignerPlugins::DesignerPlugins(QObject* parent) : QObject(parent) {
    // Generated forms include the headers as a host includes them from the installed package.
    m_widgets.append(new WidgetPlugin(
        {QStringLiteral("quillstone::Quillstone"), QStringLiteral("quillstone/designer/Quillstone.h"),
         QStringLiteral("Report designer"),
         QStringLiteral("The report designer control: a page canvas on which report layouts are drawn, "
                        "previewed with data, printed and exported."),
         QStringLiteral("reportDesigner"), QSize(640, 480), [](QWidget* parent) { return new Quillstone(parent); }},
        this));
    // The viewer gets a smaller default size than the designer, 400 by 300 against 640 by 480.
    m_widgets.append(new WidgetPlugin(
        {QStringLiteral("quillstone::ReportPreview"), QStringLiteral("quillstone/preview/ReportPreview.h"),
         QStringLiteral("Report page viewer"),
         QStringLiteral("A viewer of one rendered report page (or any picture) with scroll bars and "
                        "right-button panning."),
         QStringLiteral("reportPreview"), QSize(400, 300), [](QWidget* parent) { return new ReportPreview(parent); }},
        this));
}

} // namespace quillstone
