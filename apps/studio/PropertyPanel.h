#pragma once
#include <QFont>
#include <QStringList>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "FieldCatalog.h"
#include "PropertyCatalog.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

class Prompts;

// The properties dock: every property of the selected elements (or of the page when none is
// selected) with an editor that fits its kind. With several elements selected a value is shown
// where they all agree and an edit applies to all of them.
class PropertyPanel : public QWidget {
    Q_OBJECT
public:
    PropertyPanel(Prompts& prompts, QWidget* parent = nullptr);

    // Shows the elements with these keys of q; the page when keys is empty.
    void showElements(const Quillstone& q, const std::vector<std::string>& keys);
    // Reads the values again (after the elements changed), keeping the rows.
    void refreshValues();
    // Column keys offered for "Data column"; keys of data and summary fields for "Belongs to".
    void setDataKeys(const QStringList& keys) { m_dataKeys = keys; }
    void setContainers(const QStringList& keys) { m_containers = keys; }
    // What the field picker of a caption offers.
    void setFieldSources(FieldSources sources) { m_fieldSources = std::move(sources); }
    const FieldSources& fieldSources() const { return m_fieldSources; }
    // Nothing can be edited while the control previews.
    void setEditable(bool editable);

    QTreeWidget* tree() const { return m_tree; }
    // The row of a property ("CAPTION", "FONT"), or null when it is not shown.
    QTreeWidgetItem* row(const QString& name) const;
    // The value shown for a property: its text when the elements agree, empty otherwise.
    QString shownValue(const QString& name) const;
    const std::vector<std::string>& keys() const { return m_keys; }

    // Used by the editors.
    const PropertyInfo* infoOf(const QTreeWidgetItem* item) const;
    QString rawValue(const QTreeWidgetItem* item) const;
    const QStringList& dataKeys() const { return m_dataKeys; }
    const QStringList& containers() const { return m_containers; }
    Prompts& prompts() const { return m_prompts; }
    QFont currentFont() const;
    // Hands an edit on once the editor has closed (an edit may rebuild the rows), for the
    // elements shown when it was made.
    void commit(const QString& name, const QString& value);
    void commitMany(const std::vector<std::pair<QString, QString>>& values);
    // The font properties that differ from the elements' own, as one edit (none when none do).
    void commitFont(const QFont& font);

protected:
    void changeEvent(QEvent* event) override;

signals:
    // Set each name to its value on the elements with these keys (the page when keys is empty).
    void edited(const std::vector<std::string>& keys, const std::vector<std::pair<QString, QString>>& values);

private:
    void rebuild();
    std::vector<PropertyInfo> applicableRows() const;
    void fill(QTreeWidgetItem* item, const PropertyInfo& info);
    // The value of the property on every shown element; set agree false when they differ.
    QString valueOf(const QString& name, bool& agree) const;

    Prompts& m_prompts;
    QLabel* m_heading;
    QTreeWidget* m_tree;
    const Quillstone* m_control = nullptr;
    std::vector<std::string> m_keys;
    std::vector<PropertyInfo> m_rows;
    QStringList m_dataKeys;
    QStringList m_containers;
    FieldSources m_fieldSources;
    bool m_filling = false;
};

} // namespace quillstone::studio
