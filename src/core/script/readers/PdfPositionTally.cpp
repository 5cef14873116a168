/*
 * Tallies line start positions rounded to whole points, in an ordered map. around sums the counts
 * within two points of x through lowerBound. peak and leftmostWith both score positions by that
 * neighbourhood sum rather than by a single count.
 */
#include "script/readers/PdfPositionTally.h"

#include <algorithm>
#include <cmath>

namespace kestrix {

namespace {

constexpr int Neighbourhood = 2;
constexpr int PeakSearch = 4;  // how far right of the first dense position its peak may lie

}  // namespace

void PdfPositionTally::add(double x) {
    ++m_counts[static_cast<int>(std::lround(x))];
    ++m_total;
}

int PdfPositionTally::around(int x) const {
    int sum = 0;
    for (auto it = m_counts.lowerBound(x - Neighbourhood); it != m_counts.end() && it.key() <= x + Neighbourhood; ++it)
        sum += it.value();
    return sum;
}

std::optional<double> PdfPositionTally::peak(int minimumSamples) const {
    // There must be at least one line, and at least minimumSamples.
    if (m_total == 0 || m_total < minimumSamples) return std::nullopt;
    int best = 0;
    int bestCount = -1;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        const int count = around(it.key());
        // Only positions that were added are scored. The strict comparison keeps the leftmost of
        // equal sums.
        if (count > bestCount) {
            best = it.key();
            bestCount = count;
        }
    }
    return best;
}

std::optional<double> PdfPositionTally::leftmostWith(double share) const {
    // For example, 200 lines at a share of 0.05 need 10; below 60 lines, the floor of 3 applies.
    const int needed = std::max(DefaultMinimumSamples, static_cast<int>(std::ceil(m_total * share)));
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        if (around(it.key()) < needed) continue;
        int best = it.key();
        // The first dense enough position may sit on the edge of a cluster. So the search looks up
        // to 4 points further right, including positions with no count of their own, for a larger
        // sum.
        for (int x = it.key() + 1; x <= it.key() + PeakSearch; ++x)
            if (around(x) > around(best)) best = x;
        return best;
    }
    return std::nullopt;
}

}  // namespace kestrix
