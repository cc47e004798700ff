#pragma once
#include <memory>
#include <string>
#include <vector>

#include <quillstone/platform/Export.h>

namespace quillstone {

class DataItemCollection;

/// The lines of a detail field handed over one master row at a time: an order's lines, a
/// patient's visits. The control asks for the lines of each master row as it lays the pages out,
/// and again for the master rows of a page when it draws that page, so that nothing but the lines
/// of the master rows at hand is held. A query whose parameters are bound from the master row's
/// columns is one (DataSource::LinesQuery); a host hands over its own the same way.
///
/// \code
/// class OrderLines : public DetailSource {
/// public:
///     std::vector<std::shared_ptr<DataItemCollection>> Lines(const DataItemCollection& Order) override {
///         std::vector<std::shared_ptr<DataItemCollection>> lines;
///         const PropertyClass* id = Order.Find("ORDER_ID");
///         for (const auto& line : store.linesOf(id ? id->Value() : "")) {
///             auto row = std::make_shared<DataItemCollection>();
///             AddCell(*row, "ITEM", line.item);
///             AddCell(*row, "AMOUNT", line.amount);
///             lines.push_back(row);
///         }
///         return lines;
///     }
/// };
/// designer.AddDataSet("lines", std::make_shared<OrderLines>());   // DETAILSET "lines"
/// \endcode
class QS_EXPORT DetailSource {
public:
    virtual ~DetailSource();

    // The lines of one master row, in the order they are printed; none when it has none.
    virtual std::vector<std::shared_ptr<DataItemCollection>> Lines(const DataItemCollection& Master) = 0;
    // Why lines could not be handed over (a query that failed); empty while all is well.
    virtual std::string Error() { return {}; }
};

using DetailSourcePtr = std::shared_ptr<DetailSource>;

} // namespace quillstone
