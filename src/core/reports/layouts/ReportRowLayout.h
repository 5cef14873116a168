#pragma once

#include <QList>

#include "reports/layouts/ReportField.h"

namespace kestrix {

// Lays out one filled row: each field's text is fitted to its width (shrunk
// down to 7 pt, then wrapped, never cut), fields grow to the height of their
// text, lines 14 points apart from y = 2 are pushed down by the tallest field
// on the line above, and a line whose fields are all empty is removed.
class ReportRowLayout {
public:
    static constexpr double kLineHeight = 14;
    static constexpr double kFirstLineTop = 2;
    static constexpr double kMinimumFontSize = 7;
    // Text keeps this far from its field's left and right edges, so that
    // neighbouring fields never touch.
    static constexpr double kTextInset = 1;

    // Moves and sizes the fields; returns the row's height.
    static double layOut(QList<ReportField>& fields);
    // The line a stored top position stands on.
    static int lineOf(double top);

private:
    static void fitText(ReportField& field);
};

}  // namespace kestrix
