#include "ColumnFollower.h"

#include "NewElements.h"

namespace quillstone::studio {

void ColumnFollower::remember(const Quillstone& q) {
    m_columns.clear();
    m_boxes.clear();
    m_headingColumn.clear();
    auto layout = q.GetElementItems();
    auto field = layout ? layout->Item(q.getDataField()) : nullptr;
    if (!field) return;
    for (const auto& c : RowColumns(*layout, *field)) {
        Column column;
        column.box = PageBox(*layout, *c).value_or(qRect{});
        if (auto heading = ColumnHeading(*layout, *c)) {
            column.heading = heading->Key();
            m_headingColumn[column.heading] = c->Key();
        }
        for (const auto& companion : ColumnCompanions(*layout, *c))
            if (const auto box = companion->Box()) {
                column.companions.push_back(companion->Key());
                m_boxes[companion->Key()] = *box;
            }
        m_columns[c->Key()] = std::move(column);
    }
}

namespace {
bool sameAcross(const qRect& a, const qRect& b) { return a.Left == b.Left && a.Right == b.Right; }
bool sameSize(const qRect& a, const qRect& b) { return a.Right - a.Left == b.Right - b.Left; }
} // namespace

bool ColumnFollower::follow(Quillstone& q, const std::set<std::string>& moved, bool alone) {
    auto layout = q.GetElementItems();
    // The data field moved as a whole (its columns with it): the headings above it stay, as
    // everything else of the page does.
    if (!layout || moved.empty() || moved.count(q.getDataField()) > 0) return false;
    bool changed = false;
    const auto stayed = [&moved](const std::string& key) { return moved.count(key) == 0; };
    const auto companionsOf = [&](const Column& column, const std::string& except) {
        std::vector<ElementPtr> list;
        for (const std::string& k : column.companions)
            if (k != except && stayed(k))
                if (auto e = layout->Item(k)) list.push_back(e);
        return list;
    };
    for (const auto& [key, column] : m_columns) {
        auto c = layout->Item(key);
        if (!c) continue;
        const auto now = PageBox(*layout, *c);
        if (!now) continue;
        if (!stayed(key)) {
            // The column itself moved or changed width.
            if (sameAcross(*now, column.box)) continue;
            if (alone && sameSize(*now, column.box)) {
                // Back to its place across (keeping its new height), then to the place it was taken to.
                SetPageBox(*layout, *c, {column.box.Left, now->Top, column.box.Right, now->Bottom});
                if (MoveColumn(*layout, *c, (now->Left + now->Right) / 2)) {
                    changed = true;
                    continue;
                }
                SetPageBox(*layout, *c, *now);
            }
            FollowColumn(companionsOf(column, {}), column.box, *now);
            changed = true;
        } else if (!column.heading.empty() && !stayed(column.heading)) {
            // Its heading moved or changed width, and the column did not.
            auto heading = layout->Item(column.heading);
            const auto was = m_boxes.find(column.heading);
            const auto headingNow = heading ? heading->Box() : std::nullopt;
            if (!headingNow || was == m_boxes.end() || sameAcross(*headingNow, was->second)) continue;
            const qRect before = was->second;
            if (alone && sameSize(*headingNow, before)) {
                // The heading goes back over its column, and the column to where it was taken.
                SetPageBox(*layout, *heading, before);
                if (MoveColumn(*layout, *c, (headingNow->Left + headingNow->Right) / 2)) {
                    changed = true;
                    continue;
                }
                SetPageBox(*layout, *heading, *headingNow);
            }
            const qRect after{column.box.Left + headingNow->Left - before.Left, now->Top,
                              column.box.Right + headingNow->Right - before.Right, now->Bottom};
            SetPageBox(*layout, *c, after);
            FollowColumn(companionsOf(column, column.heading), column.box, after);
            changed = true;
        }
    }
    // What was moved on its own joins the container it now lies in.
    if (alone)
        for (const std::string& key : moved) changed = joinContainer(q, key) || changed;
    return changed;
}

} // namespace quillstone::studio
