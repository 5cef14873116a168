#pragma once

#include <QString>

namespace kestrix {

// The meal lengths of a shoot day, whole minutes.
class MealDurationFields {
public:
    static inline const QString kLunch = QStringLiteral("lunchDuration");
    static inline const QString kDinner = QStringLiteral("dinnerDuration");
    static bool isMealDuration(const QString& column) { return column == kLunch || column == kDinner; }
};

}  // namespace kestrix
