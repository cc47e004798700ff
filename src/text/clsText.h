#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillstone {

class iTextComponent;
struct DrawRecord;

// The text engine: turns a text element's "CAPTION" into the text shown, then measures it,
// records it as a page item, or draws it on the record's canvas.
class clsText {
public:
    explicit clsText(iTextComponent* events = nullptr) : m_events(events) {}

    // When true the engine only measures; nothing is drawn or recorded.
    bool IsVirtualMode() const { return m_virtual; }
    void SetIsVirtualMode(bool v) { m_virtual = v; }

    // The caption pipeline: as typed in the design state; in the preview state escapes,
    // bracket fields, a braced expression and host formatting; "" in any other state.
    std::string ProcessCaption(const DrawRecord& record, const std::string& text);
    // Processes, converts case, and draws, measures or records the record's element.
    void DrawElement(DrawRecord& record);
    // Height and width the element's text needs (run in measuring mode; the caller sets it).
    int32_t MeasureHeight(DrawRecord& record);
    int32_t MeasureWidth(DrawRecord& record);

    // The text DrawElement shows for the element: pipeline plus case conversion.
    std::string displayText(const DrawRecord& record);
    // Whether the last DrawElement drew a text taller than its box, which cut it.
    bool TextCut() const { return m_cut; }

private:
    std::string systemFields(const DrawRecord& record, std::string field) const;
    // The pipeline; drawn: for drawing, where an "&" of a value is doubled so that it shows.
    std::string process(const DrawRecord& record, const std::string& caption, bool drawn);
    void recordItem(DrawRecord& record, const std::string& text);

    iTextComponent* m_events = nullptr;
    bool m_virtual = false;
    int32_t m_measuredHeight = 0;
    int32_t m_measuredWidth = 0;
    bool m_measuringWidth = false;
    bool m_cut = false;
};

// Replaces every occurrence of what in text by with.
std::string replaceAll(std::string text, const std::string& what, const std::string& with);

// Turns the line-break and tab marks of a caption ("[$CRLF]", "[$LF]", "[$CR]", "[$TAB]") into
// the characters they stand for.
std::string expandControlMarks(std::string text);

// A line-break or tab mark and the characters it stands for.
struct ControlMark {
    const char* Token; // "[$TAB]"
    const char* Text;  // "\t"
};
std::span<const ControlMark> controlMarks();

// A field the text engine fills itself in the preview state, whatever the host gives.
struct SystemField {
    const char* Token; // "[PAGE]"
    bool Clock;        // filled from the current date and time
};
// In the order they are filled in.
std::vector<SystemField> systemFieldNames();

} // namespace quillstone
