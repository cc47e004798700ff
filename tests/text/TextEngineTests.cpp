/*
 * Tests clsText, the text element's caption processing, drawing, measuring and export. Host plays
 * the control's part: it answers bracket fields from a map and tags number formatting so a test
 * can see which arguments reached it. textElement builds an element, recordFor frames it in a
 * DrawRecord of a given size and state, and drawn paints it into a white image and returns the ink
 * box. The drawing tests compare that box against the image edges. The export test reads back the
 * Pages tree that DrawElement fills when Export is set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "model/ElementClass.h"
#include "page/DrawRecord.h"
#include "page/Pages.h"
#include "platform/MessageHook.h"
#include "platform/Numbers.h"
#include "platform/Surface.h"
#include "support/TestSupport.h"
#include "text/clsText.h"
#include "text/iTextComponent.h"

using namespace quillstone;

namespace {

// Answers bracket fields like the control: a system text when one is set, else the field as
// it came, and formats on request.
struct Host : iTextComponent {
    // Keyed by the whole field with its brackets, as the caption test sets [USER].
    std::map<std::string, std::string> systemTexts;
    // Every field text asked for, in order.
    std::vector<std::string> fields;
    int formatCalls = 0;
    // A field with no entry comes back as its own text, so unknown fields pass through unchanged.
    void InternalProsessText(std::string& text, std::string& value) override {
        fields.push_back(text);
        auto it = systemTexts.find(text);
        value = it == systemTexts.end() ? text : it->second;
    }
    // Wraps the text with each argument between bars, so 12.5 with type 99, key T and custom 0.00
    // becomes <12.5|99|T|0.00>.
    void FormatNumber(std::string& text, int32_t& type, std::string& key, std::string& custom) override {
        ++formatCalls;
        text = "<" + text + "|" + std::to_string(type) + "|" + key + "|" + custom + ">";
    }
};

using test::whiteImage;

using test::inked;

// Key T and TYPE 1. props are set after TYPE and CAPTION, so a prop can replace either.
ElementPtr textElement(const std::string& caption, std::map<std::string, std::string> props = {}) {
    auto e = std::make_shared<ElementClass>("T");
    e->SetProperty("TYPE", "1");
    e->SetProperty("CAPTION", caption);
    for (const auto& [k, v] : props) e->SetProperty(k, v);
    return e;
}

// Left and Top are 0, Right is w and Bottom is h. In these tests state 1 is design and the default
// 2 is preview.
DrawRecord recordFor(const ElementPtr& e, Surface* canvas, int w, int h, int state = 2) {
    DrawRecord r;
    r.Element = e;
    r.Canvas = canvas;
    r.Left = 0;
    r.Top = 0;
    r.Right = w;
    r.Bottom = h;
    r.State = static_cast<ReportStates>(state);
    return r;
}

// Draws the element into a white w x h image and returns the ink box.
QRect drawn(const ElementPtr& e, int w, int h, QImage* out = nullptr) {
    // The Surface and clsText live in the inner block, so both are gone before the image is copied
    // or scanned.
    QImage img = whiteImage(w, h);
    {
        Surface s(img);
        clsText text;
        DrawRecord r = recordFor(e, &s, w, h);
        text.DrawElement(r);
    }
    if (out) *out = img;
    return inked(img);
}

} // namespace

// Each case builds a fresh Host and record with PageCount 5. Fields expand before a braced
// expression is evaluated, so {[PAGE]*2} on page 4 gives 8. Page 0 is shown as 1, state 7 gives an
// empty caption, and an ampersand is doubled only inside a field.
TEST(CaptionPipeline, PreviewExpandsFieldsDesignShowsAsTyped) {
    struct Case {
        const char* why;
        std::string caption;
        int state, page;
        std::string expected;
    };
    const Case cases[] = {
        {"design state: as typed", "[PAGE] {2*3} [$TAB]", 1, 3, "[PAGE] {2*3} [$TAB]"},
        {"unknown state shows nothing", "abc", 7, 1, ""},
        {"page of pages", "Page [PAGE] of [MAXPAGES]", 2, 3, "Page 3 of 5"},
        {"page 0 shows as 1", "[PAGE]", 2, 0, "1"},
        {"adjacent fields are both processed", "[PAGE][MAXPAGES]", 2, 4, "45"},
        {"escapes", "a[$CRLF]b[$LF]c[$CR]d[$TAB]e", 2, 1, "a\r\nb\nc\rd\te"},
        {"unclosed bracket stays", "a [PAGE", 2, 1, "a [PAGE"},
        {"system text by its bracketed key", "Hi [USER]!", 2, 1, "Hi Ann!"},
        {"ampersands inside a field are doubled", "[A&B]", 2, 1, "[A&&B]"},
        {"a field starting with && stays", "[A&&B]", 2, 1, "[A&&B]"},
        {"an ampersand outside fields reaches drawing unchanged", "A&B", 2, 1, "A&B"},
        {"braced expression", "{2*3}", 2, 1, "6"},
        {"braced expression with a page field", "{[PAGE]*2}", 2, 4, "8"},
    };
    for (const auto& c : cases) {
        Host host;
        host.systemTexts["[USER]"] = "Ann";
        clsText text(&host);
        DrawRecord r;
        r.State = static_cast<ReportStates>(c.state);
        r.PageNumber = c.page;
        r.PageCount = 5;
        EXPECT_EQ(text.ProcessCaption(r, c.caption), c.expected) << c.why;
    }
}

// FORMATTYPE 0 returns the caption as it is without calling the host. 99 with a CUSTOMFORMAT sends
// it to FormatNumber with the element's key T.
TEST(CaptionPipeline, HostFormattingOnlyWhenAsked) {
    Host host;
    clsText text(&host);
    auto e = textElement("12.5", {{"FORMATTYPE", "0"}});
    DrawRecord r = recordFor(e, nullptr, 10, 10);
    EXPECT_EQ(text.ProcessCaption(r, "12.5"), "12.5");
    EXPECT_EQ(host.formatCalls, 0);
    e->SetProperty("FORMATTYPE", "99");
    e->SetProperty("CUSTOMFORMAT", "0.00");
    EXPECT_EQ(text.ProcessCaption(r, "12.5"), "<12.5|99|T|0.00>");
}

// displayText reads CAPTION from the element on each call. Upper case turns ß into SS and keeps
// the Greek accent on Ί.
TEST(CaptionPipeline, CaseConversion) {
    clsText text;
    auto e = textElement("Grüße", {{"UPPERCASE", "1"}});
    DrawRecord r = recordFor(e, nullptr, 10, 10);
    EXPECT_EQ(text.displayText(r), "GRÜSSE");
    e->SetProperty("UPPERCASE", "0");
    e->SetProperty("LOWERCASE", "1");
    EXPECT_EQ(text.displayText(r), "grüße");
    e->SetProperty("CAPTION", "Σοφία");
    EXPECT_EQ(text.displayText(r), "σοφία");
    e->SetProperty("LOWERCASE", "0");
    e->SetProperty("UPPERCASE", "1");
    EXPECT_EQ(text.displayText(r), "ΣΟΦΊΑ");
}

TEST(TextDrawing, HorizontalAndVerticalAlignment) {
    struct Case {
        const char* align;
        const char* valign;
        char h; // 'l', 'c', 'r'
        char v; // 't', 'm', 'b'
    };
    // The last case uses ALIGNMENT 7, which must land on the left like 0.
    const Case cases[] = {{"0", "0", 'l', 't'},
                          {"1", "1", 'c', 'm'},
                          {"2", "2", 'r', 'b'},
                          {"7", "0", 'l', 't'}}; // an unknown alignment is left
    const int w = 120, h = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.align) + "/" + c.valign);
        const QRect ink = drawn(textElement("WWW", {{"ALIGNMENT", c.align}, {"VALIGNMENT", c.valign}}), w, h);
        ASSERT_FALSE(ink.isNull());
        // Gaps run from the ink box to the image edges; right() and bottom() are inclusive, hence
        // w - 1 and h - 1.
        const int leftGap = ink.left(), rightGap = w - 1 - ink.right();
        const int topGap = ink.top(), bottomGap = h - 1 - ink.bottom();
        if (c.h == 'l') EXPECT_LE(leftGap, 2);
        if (c.h == 'r') EXPECT_LE(rightGap, 2);
        if (c.h == 'c') EXPECT_LE(std::abs(leftGap - rightGap), 2);
        if (c.v == 't') EXPECT_LE(topGap, 5);
        if (c.v == 'b') EXPECT_LE(bottomGap, 6);
        if (c.v == 'm') EXPECT_LE(std::abs(topGap - bottomGap), 4);
    }
}

// ALIGNMENT 3 starts where the caption's script starts: right for Arabic and Hebrew, left for
// Latin; 0, 1 and 2 keep their edges for every script. Wrapped right-to-left lines each start
// at the right.
TEST(TextDrawing, StartAlignmentFollowsTheScript) {
    struct Case {
        const char* caption;
        const char* align;
        char h; // 'l', 'c', 'r'
    };
    // With ALIGNMENT 3 the first letter decides. Total: before Arabic starts at the left, while
    // leading digits or a later Latin word leave an Arabic caption at the right.
    const Case cases[] = {
        {"مرحبا", "3", 'r'},        {"שלום", "3", 'r'},      {"Hello", "3", 'l'}, {"नमस्ते", "3", 'l'},
        {"مرحبا", "0", 'l'},        {"مرحبا", "1", 'c'},     {"Hello", "2", 'r'}, {"שלום", "2", 'r'},
        {"Total: مرحبا", "3", 'l'}, // the first letter decides; digits do not
        {"123 مرحبا", "3", 'r'},    {"مرحبا ABC", "3", 'r'},
    };
    const int w = 200, h = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " / " + c.align);
        const QRect ink = drawn(textElement(c.caption, {{"ALIGNMENT", c.align}}), w, h);
        ASSERT_FALSE(ink.isNull());
        const int leftGap = ink.left(), rightGap = w - 1 - ink.right();
        if (c.h == 'l') EXPECT_LE(leftGap, 3);
        if (c.h == 'r') EXPECT_LE(rightGap, 3);
        if (c.h == 'c') EXPECT_LE(std::abs(leftGap - rightGap), 3);
        // More than 60 pixels on the far side shows the text hugs one edge rather than spreading
        // across the width.
        if (c.h != 'c') EXPECT_GT(std::max(leftGap, rightGap), 60) << "the text sits at one edge";
    }
    // Two lines of Arabic, each at the right edge: the second line's ink ends where the first's does.
    QImage img;
    // Wraps at width 120; rows 0 to 19 are taken as the first line and rows 20 to 39 as the
    // second.
    drawn(textElement("مرحبا بالعالم مرحبا بالعالم مرحبا", {{"ALIGNMENT", "3"}}), 120, 80, &img);
    const QRect first = inked(img.copy(0, 0, 120, 20)), second = inked(img.copy(0, 20, 120, 20));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_NEAR(first.right(), second.right(), 2);
    // 116 is within 3 pixels of the last column, 119.
    EXPECT_GE(first.right(), 116);
}

TEST(TextDrawing, WordWrapStaysInsideTheWidth) {
    const int w = 60, h = 100;
    QImage img;
    const QRect oneLine = drawn(textElement("aaaa"), w, h);
    const QRect wrapped = drawn(textElement("aaaa bbbb cccc dddd"), w, h, &img);
    EXPECT_LT(wrapped.right(), w);
    // An ink height above twice one line's height shows the caption broke onto several lines.
    EXPECT_GT(wrapped.height(), 2 * oneLine.height()); // several lines
    // Nothing spills below the element's box either.
    const QRect clipped = drawn(textElement("aaaa bbbb cccc dddd"), w, 20);
    EXPECT_LT(clipped.bottom(), 20);
}

TEST(TextDrawing, DoubleAmpersandDrawsOneAmpersand) {
    QImage viaEngine;
    drawn(textElement("&&"), 40, 20, &viaEngine);
    QImage plain = whiteImage(40, 20);
    {
        Surface s(plain);
        s.SetFont("Arial", 10);
        // The engine's result must match, pixel for pixel, a single & drawn in Arial 10 with
        // st_NoPrefix.
        s.DrawText("&", QRectF(0, 0, 40, 20), st_NoPrefix, 0);
    }
    // Checked first so the equality below cannot pass on two blank images.
    EXPECT_FALSE(inked(plain).isNull());
    EXPECT_EQ(viaEngine, plain);
}

TEST(TextDrawing, AutoWidthWidensToTheTextInPreview) {
    QImage img = whiteImage(200, 20);
    Surface s(img);
    clsText text;
    auto e = textElement("A fairly long caption", {{"AUTOWIDTH", "1"}});
    // The record is 10 wide on a 200-wide image, so ink past column 10 shows the text went beyond
    // its box.
    DrawRecord r = recordFor(e, &s, 10, 20);
    text.DrawElement(r);
    // Preview widens Right to the text width rounded up to whole pixels; the design record below
    // keeps 10.
    EXPECT_EQ(r.Right, std::ceil(s.TextWidth("A fairly long caption"))); // whole pixels that hold the line
    EXPECT_GT(inked(img).right(), 10);
    DrawRecord design = recordFor(e, &s, 10, 20, 1);
    text.DrawElement(design);
    EXPECT_EQ(design.Right, 10);
}

TEST(TextMeasuring, HeightOfWrappedTextAndMissingElement) {
    QImage img = whiteImage(10, 10);
    Surface s(img);
    clsText text;
    // Virtual mode is set before measuring, and the image stays white afterwards, so measuring
    // paints nothing.
    text.SetIsVirtualMode(true);
    DrawRecord narrow = recordFor(textElement("aaaa bbbb cccc dddd"), &s, 50, 10);
    DrawRecord wide = recordFor(textElement("aaaa bbbb cccc dddd"), &s, 400, 10);
    const int32_t tall = text.MeasureHeight(narrow), flat = text.MeasureHeight(wide);
    EXPECT_GT(flat, 0);
    // At width 50 the caption takes at least three times the height it needs at width 400.
    EXPECT_GE(tall, 3 * flat);
    EXPECT_EQ(inked(img), QRect()); // measuring draws nothing
    // Width is the text width rounded half to even, unlike AutoWidth's rounding up.
    EXPECT_EQ(text.MeasureWidth(wide), roundHalfEven(s.TextWidth("aaaa bbbb cccc dddd")));

    std::vector<std::string> messages;
    // A record with no element gives 0 and the message nothing. The handler is restored before the
    // check, so capturing ends here.
    auto previous = setMessageHandler({[&](const std::string& t) { messages.push_back(t); }, nullptr});
    DrawRecord none;
    EXPECT_EQ(text.MeasureHeight(none), 0);
    setMessageHandler(previous);
    EXPECT_EQ(messages, std::vector<std::string>{"nothing"});
}

TEST(TextExport, PageItemCarriesTheRenderedTextAndAttributes) {
    Host host;
    clsText text(&host);
    std::shared_ptr<Pages> pages;
    auto e = textElement("Tom && [PAGE]", {{"BOLD", "1"},
                                           {"ALIGNMENT", "2"},
                                           {"VALIGNMENT", "1"},
                                           {"FONTCOLOR", "255"},
                                           {"USEBACKCOLOR", "1"},
                                           {"BACKCOLOR", "65280"},
                                           {"BORDERSIZE", "2"},
                                           {"LEFTBORDER", "1"},
                                           {"UPPERCASE", "1"}});
    // No canvas: export fills the Pages tree and needs no surface.
    DrawRecord r = recordFor(e, nullptr, 0, 0);
    r.Left = 379;
    r.Right = 758;
    r.Export = true;
    r.PageNumber = 2;
    r.ExportPages = &pages;
    // pages starts empty. DrawElement creates the tree and files the item under its page number as
    // a string key, with items counted from 1.
    text.DrawElement(r);
    ASSERT_NE(pages, nullptr);
    auto items = pages->Item("2")->SubPages();
    ASSERT_EQ(items->Count(), 1);
    auto item = items->Item(1);
    EXPECT_EQ(item->ItemType(), 1);
    EXPECT_FLOAT_EQ(item->X1(), 99.9f);
    auto t = item->TextElements();
    // Upper case is applied, && is reduced to one & and [PAGE] is filled with 2.
    EXPECT_EQ(t->Caption(), "TOM & 2");
    EXPECT_TRUE(t->Bold());
    EXPECT_FALSE(t->Italic());
    EXPECT_FLOAT_EQ(t->FontSize(), 12); // the export's default size
    EXPECT_EQ(t->FontName(), "Arial");
    EXPECT_EQ(t->FontColor(), 255);
    EXPECT_EQ(t->HAlign(), 2);
    EXPECT_EQ(t->VAlign(), 1);
    EXPECT_EQ(t->BackColor(), "65280");
    EXPECT_EQ(item->BorderSize(), 2);
    EXPECT_TRUE(item->BorderClass()->LeftBorder());

    e->SetProperty("USEBACKCOLOR", "0");
    r.State = rs_Design; // design: as typed, filed under page 0
    r.PageNumber = 0;
    text.DrawElement(r);
    // Design reads page 0's first item. The caption keeps [PAGE], yet && still becomes & and upper
    // case still applies. With USEBACKCOLOR 0 the back colour reads -1.
    auto design = pages->Item("0")->SubPages()->Item(1)->TextElements();
    EXPECT_EQ(design->Caption(), "TOM & [PAGE]");
    EXPECT_EQ(design->BackColor(), "-1");
}
