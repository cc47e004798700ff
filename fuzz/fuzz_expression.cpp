#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Error.h"
#include "text/ExpressionParser.h"

// Captions come from report files: evaluation must always end, without a crash or a hang.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)quillstone::ExpressionParser::EvaluateTemplate(text);
    try {
        (void)quillstone::ExpressionParser::Evaluate(text);
    } catch (const quillstone::Error&) {
    }
    std::string rest = text;
    while (!rest.empty()) {
        const size_t before = rest.size();
        (void)quillstone::ExpressionParser::NextToken(rest);
        if (rest.size() >= before) __builtin_trap(); // every token consumes text
    }
    return 0;
}
