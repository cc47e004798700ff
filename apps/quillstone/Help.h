#pragma once
#include <optional>
#include <string>
#include <vector>

namespace quillstone::cli {

// The program's commands and what it says of them: the usage of each, its options, the nearest
// known name to one mistyped, and what --version reports.

// Every command the program knows, in the order the usage lists them.
const std::vector<std::string>& commandNames();
// Whether the command reads a report (REPORT is its first argument).
bool takesReport(const std::string& command);
// The whole usage text, or one command's; empty for an unknown command.
std::string usage();
std::string usage(const std::string& command);

// An option of the command line: its name and whether a value follows it.
struct OptionSpec {
    const char* name;
    bool takesValue;
};
const std::vector<OptionSpec>& knownOptions();

// The known name nearest to a mistyped one, when one or two letters (added, left out, changed or
// swapped) tell them apart; letter case counts for nothing.
std::optional<std::string> nearestName(const std::string& given, const std::vector<std::string>& names,
                                       size_t maxDistance = 2);
// The number of letter edits (insertions, deletions, changes, swaps of neighbours) between two
// names, letter case ignored.
size_t editDistance(const std::string& a, const std::string& b);

// What --version prints: the program's version, the Qt it runs on and the optional parts found.
std::string versionText();

} // namespace quillstone::cli
