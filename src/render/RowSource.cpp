/*
 * Defines the abstract row source's destructor out of line.
 */
#include "render/RowSource.h"

namespace quillstone {

RowSource::~RowSource() = default;

} // namespace quillstone
