#pragma once
#include <cstdint>
#include <functional>

#include "platform/PrintOptions.h"

namespace quillstone {

class PrintTarget;
class RenderEngine;

// The one page loop of printing, PDF files and the page-item export: it builds the data set,
// then runs the drawing pass once per printed page onto the target (a printer or PDF page), or records
// page items when there is no target. Sheets are started between pages only, so no blank sheet
// trails. The engine's current page and busy flag are restored however the loop ends.
class PageLoop {
public:
    // Told after each page with the pages done and the page count; returning false stops the
    // loop, which then reports failure.
    using Progress = std::function<bool(int32_t done, int32_t count)>;

    explicit PageLoop(RenderEngine& engine) : m_engine(engine) {}
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // The pages, copies and sheet order of a run onto a target; a run without a target records
    // every page once.
    void setOptions(const PrintOptions& options) { m_options = options; }
    // True when the last run onto a target stopped because the page range holds no page.
    bool rangeWasEmpty() const { return m_rangeWasEmpty; }

    // False when a page cannot be started, the target reports a failure, or progress stops it.
    bool run(PrintTarget* target);

private:
    RenderEngine& m_engine;
    Progress m_progress;
    PrintOptions m_options;
    bool m_rangeWasEmpty = false;
};

} // namespace quillstone
