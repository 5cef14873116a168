/*
 * Pure arithmetic on a scene's length with no state: parts' lines become a line total, the total
 * becomes eighths of a page, and eighths become seconds.
 */
#include "script/import/SceneLength.h"

#include <algorithm>
#include <cmath>

#include "script/ParsedScript.h"

namespace kestrix {

double SceneLength::linesPerEighth(const QString& averageLinesPerPage) {
    // Text that does not parse gives 0, which falls back to the default; "56" gives 7 lines an
    // eighth.
    const double perEighth = averageLinesPerPage.trimmed().toDouble() * 0.125;
    return perEighth > 0 ? perEighth : kDefaultLinesPerEighth;
}

int SceneLength::sceneLines(const QList<Record>& parts) {
    const auto heading = std::find_if(parts.cbegin(), parts.cend(), [](const Record& part) {
        return part.integer(QStringLiteral("partType")) == PartSceneHeading;
    });
    // A scene with no heading part counts all of its parts.
    const auto first = heading == parts.cend() ? parts.cbegin() : heading;
    int total = 0;
    int pendingHalf = -1;  // lines of an unpaired half of dual dialogue
    for (auto it = first; it != parts.cend(); ++it) {
        const Record& part = *it;
        const int lines = int(part.integer(QStringLiteral("lines")));
        if (part.integer(QStringLiteral("partType")) != PartDualDialogue) {
            total += lines;
        } else if (pendingHalf < 0) {
            pendingHalf = lines;
        } else {
            total += std::max(pendingHalf, lines);
            pendingHalf = -1;
        }
    }
    return total;
}

int SceneLength::eighthsForLines(int lines, double linesPerEighth) {
    // At 6.75 lines an eighth, 20 lines give 2.96, which rounds to 3 eighths; 3 lines give 0.44,
    // which counts as 1, and so does 0 lines.
    const double eighths = lines / linesPerEighth;
    if (eighths < 1) return 1;
    const double whole = std::floor(eighths);
    return int(whole) + (eighths - whole >= 0.5 ? 1 : 0);
}

int SceneLength::estimatedRunningTime(int eighths) {
    const double seconds = eighths * kSecondsPerEighth;
    const int whole = int(seconds);
    // 7 eighths give 52.5 s, rounded up to 53; 9 eighths give 67.5 s and stay 67, because rounding
    // applies only under 60 s.
    return whole + (seconds - whole >= 0.5 && whole < 60 ? 1 : 0);
}

}  // namespace kestrix
