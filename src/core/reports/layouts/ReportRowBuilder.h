#pragma once

#include <QList>

#include "reports/layouts/ReportField.h"
#include "reports/layouts/ReportLayout.h"

namespace kestrix {

// Places one field per layout field into a row of the given width: at its
// stored left and top, its stored width, 12 points high, locked and without
// border. Fields of an unknown type are left out; fields are kept inside the
// row.
class ReportRowBuilder {
public:
    static QList<ReportField> buildView(const ReportLayout& layout, double width);
};

}  // namespace kestrix
