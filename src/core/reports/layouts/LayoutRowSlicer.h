#pragma once

#include <QList>

#include "reports/layouts/ReportField.h"

namespace kestrix {

// Cuts a laid-out layout row taller than a page body into slices that each
// fit one, between lines of its wrapping fields, so that no text is lost: a
// field running on continues at the top of the next slice.
class LayoutRowSlicer {
public:
    struct Slice {
        double height = 0;
        QList<ReportField> fields;  // positions relative to the slice
    };

    static QList<Slice> slice(const QList<ReportField>& fields, double maxHeight);
};

}  // namespace kestrix
