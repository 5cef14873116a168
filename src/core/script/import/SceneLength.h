#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

// A scene's length: script lines to eighths of a page, and eighths to an
// estimated running time.
class SceneLength {
public:
    static constexpr double kDefaultLinesPerEighth = 6.75;  // 54 lines a page
    static constexpr double kSecondsPerEighth = 7.5;

    // From the production's average lines per page; 6.75 when it is unset or 0.
    static double linesPerEighth(const QString& averageLinesPerPage);
    // The lines of a scene's parts from its heading on (what comes before
    // the first heading, an opening page or "FADE IN:", is not the scene's);
    // halves of side-by-side dialogue pair up in order and each pair adds its
    // taller half (a half left over adds nothing).
    static int sceneLines(const QList<Record>& parts);
    // Below one eighth counts one; otherwise rounded half up.
    static int eighthsForLines(int lines, double linesPerEighth);
    // Eighths x 7.5 s, truncated; a scene under a minute is rounded up from
    // the half second.
    static int estimatedRunningTime(int eighths);
};

}  // namespace kestrix
