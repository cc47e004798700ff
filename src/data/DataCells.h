#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <memory>
#include <string>
#include <type_traits>

#include <quillstone/platform/Color.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/QtText.h>

namespace quillstone {

class DataItemCollection;
class PropertyClass;

// Rows built in code. The render engine shows a data cell through its DataItem only, so a cell
// added with a plain DataItemCollection::Add shows nothing; these helpers make the DataItem.
//
//   auto row = std::make_shared<DataItemCollection>();
//   AddCell(*row, "ITEM", "001");
//   AddCell(*row, "AMOUNT", 145.76, 0xA8E9FF);    // with a back colour (0x00BBGGRR)
//   AddCell(*row, "SHIPPED", QDate(2026, 3, 1));  // "2026-03-01"
//   AddImageCell(*row, "PHOTO", "tent.png");      // the key of a picture in the control

// A text or barcode cell showing Caption; a BackColor of 0 keeps the column's colour.
QS_EXPORT std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key,
                                                 const std::string& Caption, OleColor BackColor = 0);
// Numbers, dates and times written as the data readers write them, so that totals, formats and
// the spreadsheet copy read them as numbers and dates: integers as they are, floating-point
// numbers with up to 15 significant digits and no trailing zeros (145.76, 1000000, 0.3 for
// 0.1 + 0.2; a float with its own shortest digits), booleans as "true" and "false", dates as
// "2026-03-01", times as "14:30:05" and dates with times as "2026-03-01T14:30:05" (with
// milliseconds when there are any). An invalid date or time is an empty cell.
QS_EXPORT std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, double Value,
                                                 OleColor BackColor = 0);
QS_EXPORT std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, float Value,
                                                 OleColor BackColor = 0);
QS_EXPORT std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, const QDate& Value,
                                                 OleColor BackColor = 0);
QS_EXPORT std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, const QTime& Value,
                                                 OleColor BackColor = 0);
QS_EXPORT std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key,
                                                 const QDateTime& Value, OleColor BackColor = 0);
// Integers of every width, and booleans.
template <typename N,
          std::enable_if_t<std::is_integral_v<N> && !std::is_same_v<N, char> && !std::is_same_v<N, wchar_t> &&
                               !std::is_same_v<N, char16_t> && !std::is_same_v<N, char32_t>,
                           int> = 0>
std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, N Value,
                                       OleColor BackColor = 0) {
    if constexpr (std::is_same_v<N, bool>)
        return AddCell(Row, Key, std::string(Value ? "true" : "false"), BackColor);
    else if constexpr (std::is_signed_v<N>)
        return AddCell(Row, Key, std::to_string(static_cast<long long>(Value)), BackColor);
    else
        return AddCell(Row, Key, std::to_string(static_cast<unsigned long long>(Value)), BackColor);
}
// The key, or a text caption, from Qt: AddCell(*row, header, item->text()).
template <typename K, typename V, EnableForQtText<K> = 0>
std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const K& Key, const V& Value, OleColor BackColor = 0) {
    return AddCell(Row, Utf8Text(Key), Utf8Text(Value), BackColor);
}
template <typename V, EnableForQtText<V> = 0>
std::shared_ptr<PropertyClass> AddCell(DataItemCollection& Row, const std::string& Key, const V& Caption,
                                       OleColor BackColor = 0) {
    return AddCell(Row, Key, Utf8Text(Caption), BackColor);
}

// An image cell showing the picture stored under ImageKey.
QS_EXPORT std::shared_ptr<PropertyClass> AddImageCell(DataItemCollection& Row, const std::string& Key,
                                                      const std::string& ImageKey);

} // namespace quillstone
