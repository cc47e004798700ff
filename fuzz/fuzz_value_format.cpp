#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <string>

#include "text/ValueFormatter.h"

// A layout's LOCALE and CUSTOMFORMAT and the data's values come from outside: formatting ends
// without a crash or a hang whatever they hold. The input is a type byte, then the locale, the
// pattern and the value on lines of their own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_value_format";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (size == 0) return 0;
    static const int32_t kTypes[] = {0, 1, 2, 3, 4, 99, 5};
    const int32_t type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    std::string parts[3];
    size_t part = 0;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n' && part < 2)
            ++part;
        else
            parts[part] += static_cast<char>(data[i]);
    }
    const quillstone::ValueFormatter formatter =
        parts[0] == "-" ? quillstone::ValueFormatter::Neutral() : quillstone::ValueFormatter(parts[0]);
    (void)formatter.Format(parts[2], type, parts[1]);
    (void)formatter.Typed(parts[2], type, parts[1]);
    return 0;
}
