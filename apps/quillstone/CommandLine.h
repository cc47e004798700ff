#pragma once
#include <string>
#include <vector>

namespace quillstone::cli {

// Runs one command of the quillstone program; returns the process exit code. Errors are written
// as one line to standard error.
int run(const std::vector<std::string>& args);

} // namespace quillstone::cli
