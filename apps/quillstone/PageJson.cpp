/*
 * Writes page items as JSON text into a buffer that is handed to the stream page by page.
 * putString, putNumber and putBox make the raw tokens. Members opens one object, puts commas
 * between members and leaves out any member equal to its default. putObject builds a nested object
 * in its own string, so the object is dropped when nothing went into it. PageJson::begin comes
 * first, then page once per page, then end, which closes the array and reports whether any write
 * failed.
 */
#include "PageJson.h"

#include <cerrno>
#include <charconv>
#include <cstdint>

#include "quillstone.h"

namespace quillstone::cli {

namespace {

// A page with many items is flushed whenever the buffer reaches 64 KiB, so one page need not be
// held whole.
constexpr size_t kFlushAt = 1 << 16;

void putString(std::string& out, const std::string& s) {
    out += '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            static const char* const kHex = "0123456789abcdef";
            if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else if (c == '\t')
                out += "\\t";
            else {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        } else {
            out += ch;
        }
    }
    out += '"';
}

// The shortest text that reads back as the same value.
template <typename Number> void putNumber(std::string& out, Number v) {
    char buf[32];
    // With no format given, to_chars writes the shortest form that reads back as the same value.
    // 32 bytes hold that form for a float or a 32- or 64-bit integer.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Members of one JSON object; a comma goes before every member but the first.
class Members {
public:
    explicit Members(std::string& out) : m_out(out) { m_out += '{'; }
    std::string& key(const char* name) {
        // m_count counts the members written, so count() tells putObject whether anything went in.
        if (m_count++) m_out += ", ";
        m_out += '"';
        m_out += name;
        m_out += "\": ";
        return m_out;
    }
    template <typename Number> void number(const char* name, Number v, Number fallback = 0) {
        // The fallback has the same type as the value: a font size of 12.0f is left out, while
        // 11.5 is written.
        if (v != fallback) putNumber(key(name), v);
    }
    void flag(const char* name, bool v) {
        if (v) key(name) += "true";
    }
    void text(const char* name, const std::string& v, const char* fallback = "") {
        if (v != fallback) putString(key(name), v);
    }
    int count() const { return m_count; }
    void close() { m_out += '}'; }

private:
    std::string& m_out;
    int m_count = 0;
};

void putBox(std::string& out, float x1, float y1, float x2, float y2) {
    out += "{\"x1\": ";
    putNumber(out, x1);
    out += ", \"y1\": ";
    putNumber(out, y1);
    out += ", \"x2\": ";
    putNumber(out, x2);
    out += ", \"y2\": ";
    putNumber(out, y2);
    out += '}';
}

// A nested object written only when it holds a member.
template <typename Fill> void putObject(Members& parent, const char* name, Fill&& fill) {
    // Built in its own string, so an empty object adds neither a key nor a comma to the parent.
    std::string inner;
    Members m(inner);
    fill(m);
    if (!m.count()) return;
    m.close();
    parent.key(name) += inner;
}

void putItem(std::string& out, PageItem& item) {
    static const char* const kKinds[] = {"rectangle", "text", "image", "", "barcode"};
    const int32_t kind = item.ItemType();
    Members o(out);
    // Index 3 has an empty name, so kind 3 is written as "unknown", as is a kind outside 0 to 4.
    o.key("kind") += std::string("\"") + (kind >= 0 && kind <= 4 && *kKinds[kind] ? kKinds[kind] : "unknown") + "\"";
    putBox(o.key("box"), item.X1(), item.Y1(), item.X2(), item.Y2());
    auto border = item.BorderClass();
    putObject(o, "border", [&](Members& b) {
        b.number("size", item.BorderSize());
        b.number("color", item.BorderColor());
        b.flag("left", border->LeftBorder());
        b.flag("top", border->TopBorder());
        b.flag("right", border->RightBorder());
        b.flag("bottom", border->BottomBorder());
    });
    if (kind == PageItem::Text) {
        auto t = item.TextElements();
        putObject(o, "text", [&](Members& m) {
            m.text("caption", t->Caption());
            m.text("font", t->FontName(), "Arial");
            m.number("size", t->FontSize(), 12.0f);
            m.flag("bold", t->Bold());
            m.flag("italic", t->Italic());
            m.flag("underline", t->Underline());
            m.number("color", t->FontColor());
            m.number("hAlign", t->HAlign());
            m.number("vAlign", t->VAlign());
            m.text("backColor", t->BackColor(), "-1");
        });
    } else if (kind == PageItem::Rectangle) {
        auto r = item.RectItem();
        putObject(o, "rect", [&](Members& m) {
            m.flag("fill", r->FillRect());
            // The back colour goes through key directly rather than number, so a filled rectangle
            // writes it even when it is 0.
            if (r->FillRect()) putNumber(m.key("backColor"), static_cast<int64_t>(r->BackColor()));
        });
    } else if (kind == PageItem::Image) {
        auto im = item.ImageItem();
        putObject(o, "image", [&](Members& m) {
            m.number("x", im->ImageX1());
            m.number("y", im->ImageY1());
            m.number("widthPx", im->PictureWidth());
            m.number("heightPx", im->PictureHeight());
            m.flag("autoFit", im->AutoFit());
            m.text("url", im->ImageUrl());
        });
    } else if (kind == PageItem::Barcode) {
        auto b = item.BarCodeClass();
        putObject(o, "barcode", [&](Members& m) {
            m.number("x", b->ImageX1());
            m.number("y", b->ImageY1());
            m.number("widthPx", b->PictureWidth());
            m.number("heightPx", b->PictureHeight());
        });
    }
    o.close();
}

} // namespace

void PageJson::begin() { m_buffer += "{\"unit\": \"mm\", \"pages\": ["; }

void PageJson::page(Page& page) {
    // A newline comes before the first page, and a comma and a newline before each later one.
    m_buffer += m_pages++ ? ",\n" : "\n";
    m_buffer += "{\"page\": ";
    putString(m_buffer, page.Key());
    m_buffer += ", \"items\": [";
    bool first = true;
    if (const auto& items = page.SubPages())
        for (const auto& item : *items) {
            m_buffer += first ? "\n  " : ",\n  ";
            first = false;
            putItem(m_buffer, *item);
            if (m_buffer.size() >= kFlushAt) flush();
        }
    m_buffer += "]}";
    // Every page ends with a flush, so a failed write is seen at that page.
    flush();
}

bool PageJson::end() {
    m_buffer += "\n]}\n";
    flush();
    // A last fflush catches an error that the page flushes did not see. errno is kept from the
    // first failure only.
    if (!m_failed && std::fflush(m_out) != 0) {
        m_failed = true;
        m_error = errno;
    }
    return !m_failed;
}

void PageJson::flush() {
    // After a failure the buffer is still cleared, so it does not grow while the run goes on.
    if (m_buffer.empty() || m_failed) {
        m_buffer.clear();
        return;
    }
    // Written as it comes: a failure is seen at the page it happens, not at the end.
    if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_out) != m_buffer.size() || std::fflush(m_out) != 0) {
        m_failed = true;
        m_error = errno;
    }
    m_buffer.clear();
}

} // namespace quillstone::cli
