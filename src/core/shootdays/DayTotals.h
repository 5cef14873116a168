#pragma once

#include <QString>

namespace kestrix {

// What was credited on one shoot day: scenes, pages and running times.
struct DayTotals {
    int scenesCredited = 0;
    int eighthsCredited = 0;
    int estimatedSeconds = 0;  // ERT of the credited scenes, once per credit
    int actualSeconds = 0;     // seconds credited

    int varianceSeconds() const { return actualSeconds - estimatedSeconds; }

    QString scenesCreditedText() const;
    QString pagesCreditedText() const;
    QString estimatedRunningTimeText() const;
    QString actualRunningTimeText() const;
    QString varianceText() const;
};

}  // namespace kestrix
