#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "quillstone.h"

class QTemporaryDir;

namespace quillstone::cli {

class RunInputs;

// render --split-by KEY: one complete document per run of equal values of the column KEY, each
// with its own pages, "[PAGE]"/"[MAXPAGES]", summary and totals, all from one read of the rows.
struct BurstSettings {
    std::string splitBy;
    // Output patterns, each holding {KEY}; empty when the output is not asked for.
    std::string pdf, png, json, xlsx, csv;
    char csvSeparator = ',';
    bool csvRaw = false; // CSV texts as they stand, not neutralised against formulas
    PdfOptions pdfOptions;
    int32_t zoom = -1; // the picture zoom level of --png; -1 keeps the default
    int64_t shard = 0, shards = 1;
    std::string manifest;
    bool resume = false;
    int32_t jobs = 1;
};

// What the program does for every document of a run the way it does for one report.
struct BurstHooks {
    // Loads the layout into a document; work is a temporary folder that lives as long as it.
    std::function<void(ReportDocument&, QTemporaryDir& work)> loadReport;
    // Reads the rows once, keeping the columns the layout shows and the splitting column.
    std::function<std::shared_ptr<SpooledRows>(ReportDocument&)> loadRows;
    // The host side of a document's events, and its number formatter.
    std::function<std::unique_ptr<ReportDocumentEvents>(ReportDocument&)> events;
    // Why a document just written is not right after all (its detail lines could not be read);
    // empty when it is. May be left empty.
    std::function<std::string(const ReportDocument&)> documentError;
    // Set by Ctrl+C or SIGTERM: no further document is begun.
    std::function<bool()> stopRequested;
    // The files the run reads, which no output may replace.
    const RunInputs* inputs = nullptr;
};

// The settings of --split-by, --shard, --jobs, --manifest and --resume given as option texts
// (get returns an option's value; resume is the flag). Throws std::runtime_error with a one-line
// reason for a value that does not fit.
BurstSettings burstSettings(const std::function<std::optional<std::string>(const std::string&)>& get, bool resume);

// Runs the batch; returns the exit code (0 all documents written, 1 some failed, 130 stopped).
// Throws std::runtime_error for a run that cannot start (rows that cannot be read, a manifest that
// cannot be written).
int runBurst(const BurstSettings& settings, const BurstHooks& hooks);

} // namespace quillstone::cli
