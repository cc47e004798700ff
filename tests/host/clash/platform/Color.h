#pragma once
// The host's own colours, in a folder named like one of the library's.
namespace host {
struct Color {
    int red = 0, green = 0, blue = 0;
};
} // namespace host
