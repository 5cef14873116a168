/*
 * Converts a field's stored alignment number into the enum, into Qt alignment flags and into a
 * lowercase name; each path falls back to left.
 */
#pragma once

#include <QString>
#include <Qt>

namespace kestrix {

// A field's text alignment as stored in `textAlignment`.
enum class ReportFieldAlignment { Left = 0, Right = 1, Center = 2 };

// Values other than 1 and 2, including negative and out-of-range numbers, read as left.
inline ReportFieldAlignment reportFieldAlignmentFromStored(qint64 stored) {
    if (stored == int(ReportFieldAlignment::Right)) return ReportFieldAlignment::Right;
    if (stored == int(ReportFieldAlignment::Center)) return ReportFieldAlignment::Center;
    return ReportFieldAlignment::Left;
}

// Text is always top-aligned; only the horizontal flag depends on the alignment.
inline Qt::Alignment qtAlignment(ReportFieldAlignment alignment) {
    switch (alignment) {
        case ReportFieldAlignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case ReportFieldAlignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case ReportFieldAlignment::Left:
            break;
    }
    // Left reaches this line by falling through the switch.
    return Qt::AlignLeft | Qt::AlignTop;
}

inline QString alignmentName(ReportFieldAlignment alignment) {
    switch (alignment) {
        case ReportFieldAlignment::Right:
            return QStringLiteral("right");
        case ReportFieldAlignment::Center:
            return QStringLiteral("center");
        case ReportFieldAlignment::Left:
            break;
    }
    return QStringLiteral("left");
}

}  // namespace kestrix
