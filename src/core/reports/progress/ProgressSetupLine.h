#pragma once

#include <QString>

namespace kestrix {

// One setup (a shot on one camera) or one wild track of the report's day.
struct ProgressSetupLine {
    QString slate;
    QString description;

    QString text() const { return description.isEmpty() ? slate : slate + QStringLiteral(" - ") + description; }
};

}  // namespace kestrix
