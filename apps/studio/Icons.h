#pragma once
#include <QIcon>
#include <QString>

namespace quillstone::studio {

// The studio's icons, drawn with QPainter in one flat style (nothing is loaded from files).
// Names: the tools ("pointer", "text", "box", "image", "datafield", "column", "summary",
// "barcode"), the file and edit commands, the alignment commands ("align-left", ...), the view
// and page commands. An unknown name gives an empty icon.
QIcon icon(const QString& name);

} // namespace quillstone::studio
