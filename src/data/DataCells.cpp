/*
 * Builds cells of a code-built row, each carrying a new DataItem as its tag object. The typed
 * overloads turn their value into text with cellText and pass it to the text overload. All paths
 * end in put, so a key the row already holds updates the cell that is there instead of adding a
 * second one.
 */
#include "data/DataCells.h"

#include "platform/CellText.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {
// A key the row already holds names the cell that is there: its texts are replaced, so the
// later value wins as it does in the data set.
std::shared_ptr<PropertyClass> put(DataItemCollection& row, const std::string& key, const std::string& text,
                                   std::shared_ptr<DataItem> item) {
    // Whether Add made a new cell is judged by the count: if it did not grow, the key was present,
    // and that cell's value is set here.
    const int32_t before = row.Count();
    auto cell = row.Add(key, text);
    if (row.Count() == before) {
        cell = row.Item(key);
        cell->SetValue(text);
    }
    // The tag object is replaced in both cases, so the cell shows the newest DataItem.
    cell->SetTagObject(std::move(item));
    return cell;
}
} // namespace

std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, const std::string& Caption,
                                       OleColor BackColor) {
    auto item = std::make_shared<DataItem>();
    // Caption and value are the same text.
    item->SetCaption(Caption);
    item->SetValue(Caption);
    item->SetBackColor(BackColor);
    return put(Row, Key, Caption, std::move(item));
}

std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, double Value,
                                       OleColor BackColor) {
    // Conversion alone; colour and key handling are those of the text overload.
    return AddCell(Row, Key, cellText(Value), BackColor);
}

std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, float Value,
                                       OleColor BackColor) {
    return AddCell(Row, Key, cellText(Value), BackColor);
}

std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, const QDate& Value,
                                       OleColor BackColor) {
    return AddCell(Row, Key, cellText(Value), BackColor);
}

std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, const QTime& Value,
                                       OleColor BackColor) {
    return AddCell(Row, Key, cellText(Value), BackColor);
}

std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, const QDateTime& Value,
                                       OleColor BackColor) {
    return AddCell(Row, Key, cellText(Value), BackColor);
}

std::shared_ptr<PropertyClass> AddImageCell(DataItemCollection& Row, const std::string& Key,
                                            const std::string& ImageKey) {
    auto item = std::make_shared<DataItem>();
    // An image cell sets only the value, with no caption or back colour.
    item->SetValue(ImageKey);
    return put(Row, Key, ImageKey, std::move(item));
}

} // namespace quillstone
