#pragma once
#include <QWidget>

class QButtonGroup;
class QToolButton;

namespace quillstone::studio {

// The tools of the toolbox. Column draws a text element that becomes a member of a data field;
// Group draws nothing: it asks for a column and adds a group header and footer to the data field.
enum class Tool { Pointer, Text, Box, Image, DataField, Column, Summary, Barcode, Group };

// The toolbox dock's contents: one button per tool, one of them chosen at a time.
class Toolbox : public QWidget {
    Q_OBJECT
public:
    explicit Toolbox(QWidget* parent = nullptr);
    Tool tool() const { return m_tool; }
    // Chooses the tool without raising toolChosen (after a drawing ends, or on Escape).
    void setTool(Tool tool);
    QToolButton* button(Tool tool) const;

signals:
    void toolChosen(Tool tool);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QButtonGroup* m_group;
    Tool m_tool = Tool::Pointer;
};

// A tool's name as its button shows it ("Data field"), and as a sentence names it ("data field").
QString toolName(Tool tool);
QString toolNoun(Tool tool);

} // namespace quillstone::studio
