/*
 * Gives each coverage item a column x. Items are first stacked into columns within their zone so
 * that none overlap, and the zones' starts are then worked out from how many columns each zone
 * ended up using.
 */
#include "script/lining/CoverageLayout.h"

#include <algorithm>

namespace kestrix {

int CoverageLayout::clampedZone(int zone) {
    return std::clamp(zone, 1, kZones);
}

void CoverageLayout::place(QList<CoverageItem>& items) {
    QList<QList<QList<const CoverageItem*>>> columns(kZones);  // zone -> column -> items
    QList<int> columnOf(items.size(), -1);
    for (int i = 0; i < items.size(); ++i) {
        CoverageItem& item = items[i];
        if (item.parts.isEmpty()) continue;
        item.zone = clampedZone(item.zone);
        auto& zone = columns[item.zone - 1];
        int column = 0;
        // Spans that only touch, one's bottom equal to the other's top, do not overlap and may
        // share a column.
        const auto overlaps = [&](const CoverageItem* other) {
            return item.top < other->bottom && other->top < item.bottom;
        };
        while (column < zone.size() && std::any_of(zone[column].begin(), zone[column].end(), overlaps)) ++column;
        if (column == zone.size()) zone.append(QList<const CoverageItem*>());
        zone[column].append(&item);
        columnOf[i] = column;
    }
    QList<int> used;
    for (const auto& zone : columns) used << int(zone.size());
    const QList<double> starts = zoneStarts(used);
    for (int i = 0; i < items.size(); ++i)
        if (columnOf[i] >= 0) items[i].lineAt = starts[items[i].zone - 1] + kColumnWidth * columnOf[i];
}

QList<double> CoverageLayout::zoneStarts(const QList<int>& used) {
    QList<double> provisional{nominalStart(1)};
    // Provisional starts pack the zones left to right: zone 1 at 10, each later zone right after
    // the previous zone's columns. With 4 columns in zone 1, zone 2 starts at 170.
    for (int zone = 2; zone <= kZones; ++zone) provisional << provisional.last() + kColumnWidth * used[zone - 2];
    QList<double> starts = provisional;
    const double fifth = std::max(provisional[4], nominalStart(5));
    // Zone 5 starts at its nominal 410, or further right if pushed, but moves left when its
    // columns would pass the 510-point edge.
    starts[4] = fifth + kColumnWidth * used[4] <= kRightEdge ? fifth : kRightEdge - kColumnWidth * used[4];
    for (int zone = 4; zone >= 2; --zone) {
        const int k = zone - 1;
        const double next = starts[k + 1];
        const double width = kColumnWidth * used[k];
        // Working leftwards, a pushed zone keeps its provisional start. Otherwise it takes its
        // nominal start if it fits before the next zone, else it ends where the next zone begins.
        // Zone 1 always stays at 10.
        if (provisional[k] >= nominalStart(zone))
            starts[k] = provisional[k];
        else if (nominalStart(zone) + width <= next)
            starts[k] = nominalStart(zone);
        else
            starts[k] = next - width;
    }
    return starts;
}

}  // namespace kestrix
