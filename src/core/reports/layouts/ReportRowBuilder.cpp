/*
 * Builds the fields of one printed row from a stored layout, skipping types the family does not
 * know and keeping each field inside the row width.
 */
#include "reports/layouts/ReportRowBuilder.h"

#include <algorithm>

namespace kestrix {

QList<ReportField> ReportRowBuilder::buildView(const ReportLayout& layout, double width) {
    QList<ReportField> row;
    for (const ReportLayoutField& stored : layout.fields) {
        ReportField field(layout.family(), stored.fieldType);
        if (!field.isKnownType()) continue;
        const double minimum = field.minimumSize().width();
        // Left is clamped so the minimum width still fits: row width 100, minimum 20, stored left
        // 90 and width 50 give left 80 and width 20.
        const double left = std::clamp(stored.left, 0.0, std::max(0.0, width - minimum));
        field.setFrame(QRectF(left, stored.top, std::min(stored.width, std::max(minimum, width - left)),
                              ReportField::kDefaultHeight));
        field.textAlignment = stored.alignment;
        field.locked = true;
        field.drawBorder = false;
        row << field;
    }
    return row;
}

}  // namespace kestrix
