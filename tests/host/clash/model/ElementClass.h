#pragma once
// The host's own element, in a folder and a file named like the library's.
namespace host {
struct ElementClass {
    int id = 0;
};
} // namespace host
