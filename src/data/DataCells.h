#pragma once
#include <memory>
#include <string>

#include <quillstone/platform/Color.h>
#include <quillstone/platform/Export.h>

namespace quillstone {

class DataItemCollection;
class PropertyClass;

// Rows built in code. The render engine shows a data cell through its DataItem only, so a cell
// added with a plain DataItemCollection::Add shows nothing; these helpers make the DataItem.
//
//   auto row = std::make_shared<DataItemCollection>();
//   AddCell(*row, "ITEM", "001");
//   AddCell(*row, "AMOUNT", "145.76", 0xA8E9FF); // with a back colour (0x00BBGGRR)
//   AddImageCell(*row, "PHOTO", "tent.png");     // the key of a picture in the control

// A text or barcode cell showing Caption; a BackColor of 0 keeps the column's colour.
QS_EXPORT std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key,
                                                 const std::string& Caption, OleColor BackColor = 0);
// An image cell showing the picture stored under ImageKey.
QS_EXPORT std::shared_ptr<PropertyClass> AddImageCell(DataItemCollection& Row, const std::string& Key,
                                                      const std::string& ImageKey);

} // namespace quillstone
