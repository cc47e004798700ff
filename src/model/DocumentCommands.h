#pragma once
#include <string>
#include <vector>

#include "model/ElementCollection.h"
#include "model/Vocabulary.h"

// The commands that change a layout as a whole: renaming, paint order, deleting, free names and
// the look-ups of the data and summary fields. They work on an element collection alone; the
// designer control adds the selection and the events around them.

namespace quillstone {

// A new layout holding only the page element.
ElementCollectionPtr newLayout();

// Appends a new element under key to the layout unless the key is taken, and gives the element
// under key its back reference to the layout; null for an empty key.
ElementPtr addElement(const ElementCollectionPtr& elements, const std::string& key);

// A copy of the element under key, with its properties in order and the designer's two marks.
ElementPtr cloneKeepingMarks(const ElementClass& source, const std::string& key);

// The first name base + n that no element has, counting n up from the number of elements.
std::string freeElementName(const ElementCollection& elements, const std::string& base);

// The layout rebuilt with the element key renamed to newKey, and every "DATASOURCE" that named it
// following. Null when a name is empty, key is absent, newKey is taken by another element, or
// either names the page element.
ElementCollectionPtr renameElement(const ElementCollection& elements, const std::string& key,
                                   const std::string& newKey);

// Moves each listed element, in list order, to the end of the paint order (on top). The page
// element and absent keys stay where they are.
void bringToFront(ElementCollection& elements, const std::vector<std::string>& keys);

// The layout rebuilt with the listed elements at the bottom of the paint order, just after the
// page element: the list is walked from its end, each element moving below all others, so the
// first listed ends lowest. Null when nothing moved.
ElementCollectionPtr bringToBack(const ElementCollection& elements, const std::vector<std::string>& keys);

// Clears the element and removes it; false when there is no such element.
bool deleteElement(ElementCollection& elements, const std::string& key);

// Key of the first element of this kind in paint order; empty when there is none.
std::string firstElementOfType(const ElementCollection& elements, qsComponent kind);

// Keys of the members of the data field (elements whose "DATASOURCE" names it), summary fields and
// group bands excepted, in paint order.
std::vector<std::string> dataFieldMembers(const ElementCollection& elements, const std::string& dataField);

} // namespace quillstone
