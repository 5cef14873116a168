#pragma once

#include <QList>

#include "script/lining/CoverageItem.h"

namespace kestrix {

// Places coverage items in columns: five zones, wide shots left and tight
// shots right, each a band of 40-point columns. An item goes into the first
// column of its zone where it overlaps no other item; the zones are then
// packed so that busy zones push their neighbours right (or left at the end).
class CoverageLayout {
public:
    static constexpr int kZones = 5;
    static constexpr double kColumnWidth = 40.0;
    static constexpr double kRightEdge = 510.0;

    static double nominalStart(int zone) { return 10.0 + 100.0 * (zone - 1); }
    // Zones outside 1 to 5 count as the nearest.
    static int clampedZone(int zone);

    // Sets `lineAt` of every item; items without parts are left alone.
    static void place(QList<CoverageItem>& items);
    // The final start of each zone, given the columns each one uses.
    static QList<double> zoneStarts(const QList<int>& columnsPerZone);
};

}  // namespace kestrix
