#pragma once

#include <QDateTime>
#include <QString>

#include "model/Record.h"

namespace kestrix {

// The first shot of a shoot day, the first after lunch and the first after
// dinner: each is written once, by the first roll that finds it empty (the
// meal ones only once the meal's "in" time is recorded).
class FirstShotTimes {
public:
    enum class Mark { None, FirstShot, AfterLunch, AfterDinner };

    // Writes the time that is due into the day record (not saved) and says
    // which one it was.
    static Mark markRoll(Record& day, const QDateTime& now);
    static QString columnOf(Mark mark);
    // The notification posted for the mark.
    static QString notificationOf(Mark mark);
};

}  // namespace kestrix
