#pragma once

#include <QString>

namespace kestrix {

// Orders scene numbers as a reader of the script does: runs of digits compare
// by their value and other text without regard to case, so 1 < 2 < 2A < 2B <
// 10 < 10A < 101. Digits come before letters ("9" < "A1"), and an empty number
// comes first.
class NaturalSceneNumberOrder {
public:
    // Negative, zero or positive as a is before, equal to or after b.
    static int compare(const QString& a, const QString& b);
    static bool lessThan(const QString& a, const QString& b) { return compare(a, b) < 0; }
    // The number a scene number starts with ("12" for "12A"), 0 when none.
    static int leadingNumber(const QString& sceneNumber);
};

}  // namespace kestrix
