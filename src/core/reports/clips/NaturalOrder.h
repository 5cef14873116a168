#pragma once

#include <QString>

namespace kestrix {

// Compares roll numbers, slates and scene numbers as people read them: runs of
// digits by their value ("A2" before "A10"), letters without regard to case.
class NaturalOrder {
public:
    // Negative, zero or positive as a comes before, with or after b.
    static int compare(const QString& a, const QString& b);
    static bool less(const QString& a, const QString& b) { return compare(a, b) < 0; }
};

}  // namespace kestrix
