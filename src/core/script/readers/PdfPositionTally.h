#pragma once

#include <QMap>
#include <optional>

namespace kestrix {

// Counts how many lines start at each whole-point x position of a page, to
// find the indents a screenplay uses. Positions within two points of each
// other count together, as programs place the same indent a point apart.
class PdfPositionTally {
public:
    static constexpr int DefaultMinimumSamples = 3;

    void add(double x);
    int total() const { return m_total; }
    // Lines starting within two points of x.
    int around(int x) const;
    // The position with the most lines around it (the leftmost of equals).
    std::optional<double> peak(int minimumSamples = DefaultMinimumSamples) const;
    // The leftmost position with at least `share` of all lines around it.
    std::optional<double> leftmostWith(double share) const;

private:
    QMap<int, int> m_counts;
    int m_total = 0;
};

}  // namespace kestrix
