#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "designer/LayoutSnapshot.h"

namespace quillstone {

// The clipboard format of the designer: the selected elements as layout text (the text a report
// file holds, one CONTROL block per element in paint order) under its own MIME type, and the
// same text as plain text.
namespace clipboard {

inline constexpr const char* kMimeType = "application/x-quillstone-layout";

// The layout text of the listed elements, in paint order; the page element is never copied.
std::string copyText(const ElementCollection& elements, const std::vector<std::string>& keys);

// The elements of a layout text, page element left out; empty when the text is not a layout
// (no ELEMENTS block, a block without a name, or values before the name) or is larger than a
// layout text may be (kMaxLayoutTextBytes).
std::vector<ElementState> parse(const std::string& text);

// Makes pasted elements fit the target layout: a key that is taken (or taken by an earlier
// pasted element) becomes the first free name of its base (its key without trailing digits), a
// "DATASOURCE" that names a pasted element names its new key, and every element moves by offset
// layout units right and down on the page (a column of a pasted data field with its field: its top
// and bottom count from the field's).
std::vector<ElementState> prepare(const ElementCollection* target, std::vector<ElementState> pasted, int32_t offset);

// True when the pasted elements would give the layout a second data field or a second summary
// field: a layout repeats one of each, and a second one would never be drawn.
bool repeatsSingleKind(const ElementCollection* target, const std::vector<ElementState>& pasted);
// The kind (qsl_DataField or qsl_SummaryField) that the pasted elements would repeat; 0 when none.
int32_t repeatedSingleKind(const ElementCollection* target, const std::vector<ElementState>& pasted);

} // namespace clipboard
} // namespace quillstone
