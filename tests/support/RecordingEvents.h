/*
 * Records what the control reports through the QuillstoneEvents callbacks so a test can check it
 * afterwards. Most overrides append one text line to log, while frequent events only bump a
 * counter or push their arguments into a vector. Render events add lines only when logRenders is
 * set. Events that take an answer read it from cancelKey, baseName or cancelAfterPage, so a test
 * sets those before the action that raises the event. has and count then search the log by whole
 * line or by prefix.
 */
#pragma once
// The control's events as the tests see them: one recording sink that writes each event as a
// line ("Deleting Text1", "Moving Box 10,10,50,50 single") and answers the events a handler
// answers (a key to keep, a name to propose, a page to stop after).
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "designer/QuillstoneEvents.h"

namespace quillstone::test {

struct RecordingEvents : QuillstoneEvents {
    // Lines in the order the events arrived; has and count search only this, never the counters or
    // vectors below.
    std::vector<std::string> log;
    // Frequent events are counted or kept apart rather than logged, unless asked for.
    bool logRenders = false;
    // Counted on every call, whatever logRenders says.
    int renderStarts = 0, renderEnds = 0;
    int selectionChanges = 0;
    int undoStackChanges = 0;
    std::vector<std::pair<float, float>> pointer;
    // Ids and argument pairs are kept in arrival order, one entry per call.
    std::vector<int32_t> statuses;
    std::vector<int32_t> errors; // ReportErrorIssues
    std::vector<std::pair<int32_t, int32_t>> progress;
    // Answers.
    std::string cancelKey;       // ElementDeleting keeps this element
    // Written into the name on every ElementCreating, even when empty, replacing what the control
    // passed in.
    std::string baseName;        // ElementCreating proposes this name
    // cancel is set at this page and at every later report: with 2, page 1 passes and pages 2 and
    // 3 both cancel.
    int32_t cancelAfterPage = 0; // PageProgress stops the loop after this page (0: never)

    static std::string box(int32_t a, int32_t b, int32_t c, int32_t d) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
    }
    // Matches whole lines only, so has("Deleting") does not find "Deleting Text1".
    bool has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    // Counts lines that start with prefix, since rfind at position 0 can only match there;
    // count("Delet") counts both Deleting and Deleted lines.
    int count(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

    void Status(int32_t& id) override { statuses.push_back(id); }
    void TextRender(std::string& value) override { log.push_back("TextRender " + value); }
    void EscapePressed() override { log.push_back("Escape"); }
    void ElementCreated(std::string& key) override { log.push_back("Created " + key); }
    void ElementActivate(std::string& key) override { log.push_back("Activate " + key); }
    // The line is logged before the answer, so a cancelled deletion still leaves a Deleting line.
    void ElementDeleting(std::string& key, int16_t& cancel) override {
        log.push_back("Deleting " + key);
        if (!cancelKey.empty() && key == cancelKey) cancel = 1;
    }
    void ElementDeleted(std::string& key) override { log.push_back("Deleted " + key); }
    void ElementFocus(std::string& key) override { log.push_back("Focus " + key); }
    void DocumentFocus() override { log.push_back("DocumentFocus"); }
    void ElementMoving(std::string& key, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, bool& single) override {
        log.push_back("Moving " + key + " " + box(x1, y1, x2, y2) + (single ? " single" : " several"));
    }
    void SelectionEnd() override { log.push_back("SelectionEnd"); }
    void ElementCreating(qsComponent& type, std::string& name) override {
        log.push_back("Creating " + std::to_string(type));
        name = baseName;
    }
    void SelectionArea(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) override {
        log.push_back("Area " + box(x1, y1, x2, y2));
    }
    void RenderStart() override {
        ++renderStarts;
        if (logRenders) log.push_back("RenderStart");
    }
    void RenderEnd() override {
        ++renderEnds;
        if (logRenders) log.push_back("RenderEnd");
    }
    void ReportErrorIssues(int32_t& id) override { errors.push_back(id); }
    void UnknownSystemText(std::string& text) override { log.push_back("Unknown " + text); }
    void ReportIsDirty() override { log.push_back("Dirty"); }
    void SelectionChanged() override { ++selectionChanges; }
    void PointerPosition(float& x, float& y) override { pointer.emplace_back(x, y); }
    // The pair is stored before the cancel check, so the page that stops the loop is still in
    // progress.
    void PageProgress(int32_t& page, int32_t& pages, int16_t& cancel) override {
        progress.emplace_back(page, pages);
        if (cancelAfterPage > 0 && page >= cancelAfterPage) cancel = 1;
    }
    void ElementMoved(std::string& key, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) override {
        log.push_back("Moved " + key + " " + box(x1, y1, x2, y2));
    }
    // The casts cut the coordinates toward zero, so 12.9 gives 12.
    void ContextMenu(std::string& key, float& x, float& y) override {
        log.push_back("ContextMenu " + key + " " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
    }
    void UndoStackChanged() override { ++undoStackChanges; }
};

} // namespace quillstone::test
