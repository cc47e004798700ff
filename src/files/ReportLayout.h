#pragma once
#include <string>

#include "model/ElementCollection.h"

namespace quillstone {

// The layout text of a report file: an ELEMENTS block holding one CONTROL block per element,
// in list order, with one "<NAME>value</NAME>" line per property in bag order. Lines end with
// CR LF; values are written as they are.
std::string buildLayoutText(const ElementCollection& elements);

// Values are not escaped, so a value holding its own closing tag (or the CONTROL or ELEMENTS
// closing tag), or a property name that cannot form a tag, would load back as something else.
// Returns false and names the first such property in `problem`.
bool layoutIsStorable(const ElementCollection& elements, std::string* problem = nullptr);

} // namespace quillstone
