/*
 * Edits the columns of a data field's row: the elements whose ColumnField is the field, together
 * with each column's heading above it and the totals that show its DATAKEY. `MakeColumnRoom` lays
 * the row out again with a new column inserted, narrowing every column when the row would pass the
 * edge. It moves the existing columns, widens the field and the matching containers, and returns
 * where the new column and its heading go. `CloseColumnGap` pulls later columns left over a
 * removed one, and `MoveColumn` reorders a column. Companions are collected before any column
 * moves, because finding a heading depends on where the column stands.
 */
#include "designer/ColumnEdits.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "model/PagePlacement.h"
#include "model/Vocabulary.h"
#include "platform/CodePage.h"

namespace quillstone {

namespace {

constexpr int32_t kHeadingReach = 40; // units above the data field where a heading may end
constexpr int32_t kDefaultGap = 4;    // between columns, when the row shows none
constexpr int32_t kLeastColumn = 4;   // no column is narrowed below this

// The minimum of 1 keeps an empty or reversed box from passing the half-width tests or giving zero
// sums below.
int32_t widthOf(const qRect& r) { return std::max(1, r.Right - r.Left); }

int32_t overlapOf(const qRect& a, const qRect& b) { return std::min(a.Right, b.Right) - std::max(a.Left, b.Left); }

// The two share at least half of each one's width.
bool linedUp(const qRect& a, const qRect& b) {
    const int32_t overlap = overlapOf(a, b);
    // For example, 0..100 and 40..120 overlap by 60, and 120 is at least both widths (100 and 80),
    // so they are lined up.
    return overlap > 0 && 2 * overlap >= widthOf(a) && 2 * overlap >= widthOf(b);
}

// A caption that shows a total of the key: "[SUM:KEY]", "{[AVG:KEY]*2}".
bool showsTotalOf(const std::string& caption, const std::string& key) {
    // Each '[' is tried in turn. The name between it and the next ':' must be all letters, and the
    // text from that ':' to the next ']' must equal the key, ignoring case. A '[' with no ':' or
    // ']' after it ends the search with false.
    for (size_t open = caption.find('['); open != std::string::npos; open = caption.find('[', open + 1)) {
        const size_t colon = caption.find(':', open);
        const size_t close = colon == std::string::npos ? colon : caption.find(']', colon);
        if (close == std::string::npos) return false;
        const std::string name = caption.substr(open + 1, colon - open - 1);
        const bool letters = !name.empty() && std::all_of(name.begin(), name.end(),
                                                          [](unsigned char c) { return std::isalpha(c) != 0; });
        if (letters && equalsNoCase(caption.substr(colon + 1, close - colon - 1), key)) return true;
    }
    return false;
}

// The columns of the row in line with the reference column (their spans meet across), left to
// right, with their page boxes.
struct Line {
    std::vector<ElementPtr> columns;
    std::vector<qRect> boxes;
};

Line lineOf(const ElementCollection& elements, const ElementClass& field, const ElementClass* reference) {
    Line line;
    const auto all = RowColumns(elements, field);
    if (all.empty()) return line;
    // With no reference, the leftmost column is used.
    const ElementClass& ref = reference ? *reference : *all.front();
    const auto refBox = PageBox(elements, ref);
    for (const auto& c : all) {
        const auto box = PageBox(elements, *c);
        if (!box || !refBox) continue;
        // Columns overlap the reference vertically only when they share rows strictly, so columns
        // stacked in another line are left out. The reference itself is always kept, but if its
        // own box cannot be read the line is empty.
        if (c.get() == &ref || (box->Top < refBox->Bottom && refBox->Top < box->Bottom)) {
            line.columns.push_back(c);
            line.boxes.push_back(*box);
        }
    }
    return line;
}

// The gaps between neighbours of the line (none is below zero).
std::vector<int32_t> gapsOf(const Line& line) {
    std::vector<int32_t> gaps;
    for (size_t i = 1; i < line.boxes.size(); ++i)
        gaps.push_back(std::max(0, line.boxes[i].Left - line.boxes[i - 1].Right));
    return gaps;
}

struct PageLimits {
    // 794 is the page width used when there is no MAINLAYOUT.
    int32_t width = 794;
    int32_t printableRight = 794;
};

PageLimits pageLimits(const ElementCollection& elements) {
    PageLimits limits;
    if (auto page = elements.Item(kMainLayout)) {
        limits.width = static_cast<int32_t>(std::lround(page->GetDouble("WIDTH", 794)));
        limits.printableRight =
            limits.width - static_cast<int32_t>(std::lround(std::max(0.0, page->GetDouble("MARGINRIGHT", 0))));
    }
    return limits;
}

// Moves a column across to [left, right] on the page, its companions following.
void placeAcross(const ElementCollection& elements, ElementClass& column, const std::vector<ElementPtr>& companions,
                 const qRect& before, int32_t left, int32_t right) {
    const qRect after{left, before.Top, right, before.Bottom};
    // An unchanged span writes nothing, and its companions stay too.
    if (after.Left == before.Left && after.Right == before.Right) return;
    SetPageBox(elements, column, after);
    FollowColumn(companions, before, after);
}

} // namespace

std::vector<ElementPtr> RowColumns(const ElementCollection& elements, const ElementClass& field) {
    std::vector<std::pair<qRect, ElementPtr>> found;
    for (const auto& e : elements) {
        const auto owner = ColumnField(elements, *e);
        if (owner.get() != &field) continue;
        // Elements whose page box cannot be read are not counted as columns.
        if (const auto box = PageBox(elements, *e)) found.emplace_back(*box, e);
    }
    // Sorted by left edge, then right edge; the stable sort keeps collection order for equal
    // boxes.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.Left != b.first.Left ? a.first.Left < b.first.Left : a.first.Right < b.first.Right;
    });
    std::vector<ElementPtr> columns;
    for (auto& f : found) columns.push_back(std::move(f.second));
    return columns;
}

ElementPtr ColumnHeading(const ElementCollection& elements, const ElementClass& column) {
    const auto field = ColumnField(elements, column);
    const auto row = field ? FirstRowBox(*field) : std::nullopt;
    const auto box = PageBox(elements, column);
    if (!row || !box) return nullptr;
    // The search reaches at least 40 units above the row, or twice the row's height when that is
    // more.
    const int32_t reach = std::max(kHeadingReach, 2 * (row->Bottom - row->Top));
    ElementPtr best;
    int32_t bestBottom = INT32_MIN, bestOverlap = 0;
    for (const auto& e : elements) {
        // Only free texts can be headings: no DATASOURCE and DesignMark2 of 0.
        if (e.get() == &column || e->Type() != qsl_text || e->DesignMark2() != 0 ||
            !e->propertyText("DATASOURCE").empty())
            continue;
        qRect h;
        // The heading's bottom must lie from `reach` above the row's top to one unit below it, and
        // the heading must be lined up with the column.
        if (!e->readBox(h) || h.Bottom > row->Top + 1 || h.Bottom < row->Top - reach || !linedUp(h, *box)) continue;
        const int32_t overlap = overlapOf(h, *box);
        // The lowest bottom wins, ties go to the larger overlap, and a full tie keeps the first
        // found.
        if (h.Bottom > bestBottom || (h.Bottom == bestBottom && overlap > bestOverlap)) {
            best = e;
            bestBottom = h.Bottom;
            bestOverlap = overlap;
        }
    }
    return best;
}

std::vector<ElementPtr> ColumnCompanions(const ElementCollection& elements, const ElementClass& column) {
    std::vector<ElementPtr> companions;
    if (auto heading = ColumnHeading(elements, column)) companions.push_back(heading);
    const std::string key = column.GetProperty("DATAKEY");
    const auto box = PageBox(elements, column);
    // An empty DATAKEY or "0" gives the heading alone.
    if (key.empty() || key == "0" || !box) return companions;
    for (const auto& e : elements) {
        if (e.get() == &column || e->DesignMark2() != 0) continue;
        const auto container = elements.Item(e->GetProperty("DATASOURCE"));
        // A total must take its data from some other element that is a data-field container.
        if (!container || container == e || !isDataFieldContainer(container->Type())) continue;
        qRect b;
        if (!e->readBox(b) || !showsTotalOf(e->GetProperty("CAPTION"), key)) continue;
        // This is looser than `linedUp`: half the narrower of the two widths is enough.
        if (2 * overlapOf(b, *box) >= std::min(widthOf(b), widthOf(*box))) companions.push_back(e);
    }
    return companions;
}

void FollowColumn(const std::vector<ElementPtr>& companions, const qRect& before, const qRect& after) {
    const int32_t dl = after.Left - before.Left, dr = after.Right - before.Right;
    if (dl == 0 && dr == 0) return;
    for (const auto& c : companions) {
        qRect b;
        if (!c || !c->readBox(b)) continue;
        const int32_t left = b.Left + dl;
        c->SetX1(left);
        // The same left and right deltas apply to the companion's own box, with a width of at
        // least 1.
        c->SetX2(std::max(left + 1, b.Right + dr));
    }
}

std::optional<ColumnSlot> MakeColumnRoom(const ElementCollection& elements, ElementClass& field,
                                         std::optional<int32_t> x, int32_t width, ColumnRoom full) {
    const auto row = FirstRowBox(field);
    qRect fieldBox;
    if (!row || !field.readBox(fieldBox)) return std::nullopt;
    // The new column is never narrower than 4 units.
    width = std::max(width, kLeastColumn);
    const Line line = lineOf(elements, field, nullptr);
    const size_t n = line.columns.size();
    size_t index = n;
    if (x)
        index = static_cast<size_t>(std::count_if(line.boxes.begin(), line.boxes.end(), [&](const qRect& b) {
            // Counts the columns whose centre lies left of x, comparing doubled values to avoid
            // halving. With columns 0..100 and 110..210 and x = 120, the centres are 50 and 160,
            // so index is 1. Without x the column goes at the end.
            return int64_t{b.Left} + b.Right < 2 * int64_t{*x};
        }));
    // The row with the new column in it: widths, and the gaps after each one but the last.
    std::vector<int32_t> gaps = gapsOf(line);
    int32_t gap = kDefaultGap;
    // The new gap copies the gap just before the slot, the first gap when the slot is first, and
    // at most the last gap.
    if (!gaps.empty()) gap = gaps[std::min(index == 0 ? 0 : index - 1, gaps.size() - 1)];
    std::vector<int32_t> widths;
    for (const qRect& b : line.boxes) widths.push_back(widthOf(b));
    widths.insert(widths.begin() + static_cast<std::ptrdiff_t>(index), width);
    if (n > 0) gaps.insert(gaps.begin() + static_cast<std::ptrdiff_t>(std::min(index, gaps.size())), gap);
    // An empty row starts at the field's left edge.
    const int32_t start = n > 0 ? line.boxes.front().Left : fieldBox.Left;

    // As far as the row may reach: the margin (or the field, when it reaches further), or with
    // cr_Move the page's edge.
    const PageLimits page = pageLimits(elements);
    // The row may always reach as far as the field already does.
    const int32_t edge = std::max(fieldBox.Right, full == cr_Move ? page.width : page.printableRight);
    std::vector<int32_t> lefts(widths.size()), rights(widths.size());
    int64_t at = start;
    for (size_t k = 0; k < widths.size(); ++k) {
        lefts[k] = static_cast<int32_t>(at);
        rights[k] = static_cast<int32_t>(at + widths[k]);
        at += widths[k] + (k < gaps.size() ? gaps[k] : 0);
    }
    // For example, with start 0, widths 100, 100, 100, gaps 10, 10 and edge 220, share = 200 /
    // 300, giving 0..67, 77..143 and 153..220. A rounded width below 4, which includes a negative
    // share, returns before anything has moved.
    if (rights.back() > edge) {
        // Every column narrows by the same share, the gaps stay.
        int64_t gapSum = 0, widthSum = 0;
        for (int32_t g : gaps) gapSum += g;
        for (int32_t w : widths) widthSum += w;
        const double share = static_cast<double>(edge - start - gapSum) / static_cast<double>(widthSum);
        double pos = start;
        for (size_t k = 0; k < widths.size(); ++k) {
            lefts[k] = static_cast<int32_t>(std::lround(pos));
            rights[k] = static_cast<int32_t>(std::lround(pos + widths[k] * share));
            if (rights[k] - lefts[k] < kLeastColumn) return std::nullopt;
            pos += widths[k] * share + (k < gaps.size() ? gaps[k] : 0);
        }
    }

    // What the new column and its heading take after: the column before it, else the one after.
    ColumnSlot slot;
    std::optional<qRect> modelBox, headingBox;
    if (n > 0) {
        // The model is the column before the slot, or the first column when the new one goes at
        // the front.
        const size_t model = index > 0 ? index - 1 : 0;
        slot.ColumnModel = line.columns[model];
        modelBox = line.boxes[model];
        slot.HeadingModel = ColumnHeading(elements, *line.columns[model]);
        if (slot.HeadingModel) headingBox = slot.HeadingModel->Box();
    }
    std::vector<std::vector<ElementPtr>> companions;
    // Collected for every column before any of them moves, so that each heading is still found at
    // its old place.
    for (const auto& c : line.columns) companions.push_back(ColumnCompanions(elements, *c));
    for (size_t k = 0; k < n; ++k) {
        // Columns at or after the slot move one position to the right.
        const size_t to = k < index ? k : k + 1;
        placeAcross(elements, *line.columns[k], companions[k], line.boxes[k], lefts[to], rights[to]);
    }
    // The field, and the bands and summary as wide as it, reach as far as the row does.
    const int32_t rowRight = rights.back();
    // Only ever widens. The containers whose right edge matched the field's old right edge follow
    // it.
    if (rowRight > fieldBox.Right) {
        for (const auto& e : elements)
            if (e.get() != &field && isDataFieldContainer(e->Type()))
                if (const auto b = e->Box(); b && b->Right == fieldBox.Right) e->SetX2(rowRight);
        field.SetX2(rowRight);
    }
    // With no model column, the new column is inset by 2 inside a row at least 8 tall.
    const int32_t inset = row->Bottom - row->Top >= 8 ? 2 : 0;
    slot.Box = {lefts[index], modelBox ? modelBox->Top : row->Top + inset, rights[index],
                modelBox ? modelBox->Bottom : row->Bottom - inset};
    if (headingBox && modelBox) {
        // The heading keeps the model heading's offsets from its column, with a width of at least
        // 1.
        const int32_t left = slot.Box.Left + headingBox->Left - modelBox->Left;
        const int32_t right = slot.Box.Right + headingBox->Right - modelBox->Right;
        slot.HeadingBox = qRect{left, headingBox->Top, std::max(left + 1, right), headingBox->Bottom};
    }
    return slot;
}

void CloseColumnGap(const ElementCollection& elements, const ElementClass& column) {
    const auto field = ColumnField(elements, column);
    if (!field) return;
    const Line line = lineOf(elements, *field, &column);
    const auto at = std::find_if(line.columns.begin(), line.columns.end(),
                                 [&column](const ElementPtr& c) { return c.get() == &column; });
    const size_t i = static_cast<size_t>(at - line.columns.begin());
    // Does nothing for the last column, or for a column that is not in the line.
    if (i + 1 >= line.columns.size()) return;
    // The next column takes the removed column's left edge: with 0..100, 110..200 and 210..300 and
    // the first one removed, the others become 0..90 and 100..190.
    const int32_t shift = line.boxes[i + 1].Left - line.boxes[i].Left;
    std::vector<std::vector<ElementPtr>> companions;
    for (size_t k = i + 1; k < line.columns.size(); ++k)
        companions.push_back(ColumnCompanions(elements, *line.columns[k]));
    for (size_t k = i + 1; k < line.columns.size(); ++k) {
        const qRect& b = line.boxes[k];
        placeAcross(elements, *line.columns[k], companions[k - i - 1], b, b.Left - shift, b.Right - shift);
    }
}

bool MoveColumn(const ElementCollection& elements, const ElementClass& column, int32_t x) {
    const auto field = ColumnField(elements, column);
    if (!field) return false;
    const Line line = lineOf(elements, *field, &column);
    const auto at = std::find_if(line.columns.begin(), line.columns.end(),
                                 [&column](const ElementPtr& c) { return c.get() == &column; });
    if (at == line.columns.end()) return false;
    const size_t from = static_cast<size_t>(at - line.columns.begin());
    size_t to = 0;
    for (size_t k = 0; k < line.boxes.size(); ++k)
        if (k != from && int64_t{line.boxes[k].Left} + line.boxes[k].Right < 2 * int64_t{x}) ++to;
    if (to == from) return false;
    std::vector<size_t> order;
    for (size_t k = 0; k < line.columns.size(); ++k)
        if (k != from) order.push_back(k);
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(to), from);
    const std::vector<int32_t> gaps = gapsOf(line);
    std::vector<std::vector<ElementPtr>> companions;
    for (const auto& c : line.columns) companions.push_back(ColumnCompanions(elements, *c));
    // The row is packed again from its first left edge. Each column keeps its width, and the gaps
    // stay with their positions rather than following the columns.
    int32_t left = line.boxes.front().Left;
    for (size_t slot = 0; slot < order.size(); ++slot) {
        const size_t k = order[slot];
        const qRect& b = line.boxes[k];
        placeAcross(elements, *line.columns[k], companions[k], b, left, left + b.Right - b.Left);
        left += b.Right - b.Left + (slot < gaps.size() ? gaps[slot] : 0);
    }
    return true;
}

} // namespace quillstone
