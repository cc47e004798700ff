#pragma once

// Marks the classes and functions that hosts use. The library is built with every other symbol
// hidden, so what a host can link against is exactly what the public headers declare.
#if defined(__GNUC__) || defined(__clang__)
#define QS_EXPORT __attribute__((visibility("default")))
#else
#define QS_EXPORT
#endif
