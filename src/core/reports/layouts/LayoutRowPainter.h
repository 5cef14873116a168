#pragma once

#include <QList>
#include <QRectF>

#include "reports/layouts/ReportField.h"

namespace kestrix {

class ReportCanvas;

// Draws one filled and laid-out layout row: each field's text in its font and
// alignment, a circle or box round marked values, a line where a field asks
// for one, and the grey rule above a row that starts a new section.
class LayoutRowPainter {
public:
    // `ruleAllowed`: false for the first row under a page's header.
    static void draw(ReportCanvas& canvas, const QRectF& rowRect, const QList<ReportField>& fields, bool ruleAllowed);
};

}  // namespace kestrix
