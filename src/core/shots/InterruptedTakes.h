#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;

// Takes cut short by a crash or a power cut: a clip stamped with a start and
// no end, that no window of this session is rolling. Such a take is ended
// either at an end time the user types, or with its recorded time unknown:
// its end is then its start and its recorded time stays 0 ("N/A"), so it is
// no longer flagged, and nothing in the file claims a length it never had.
class InterruptedTakes {
public:
    explicit InterruptedTakes(Production& production) : production_(production) {}

    // The status text and the mark the take lists and grids show.
    static QString statusText() { return QStringLiteral("Interrupted"); }
    static QString mark() { return QStringLiteral("\u26A0"); }
    static QString explanation() {
        return QStringLiteral("This take rolled and was never cut (the application stopped while it rolled). "
                              "Open its setup in the shot window to type its end time or cut it with the "
                              "recorded time unknown.");
    }

    static bool isInterrupted(const QString& startDateTime, const QString& endDateTime, bool rollingNow);
    bool isInterrupted(const Record& clip) const;

    // The instant of a typed end time ("14:32:10", "2:32:10 PM", ...): on the
    // start's day, or on the next day for a take across midnight. Empty when
    // the text is no time, or when the take would have rolled for longer than
    // any take does (an end typed a little before the start is refused, not
    // read as the next day).
    static std::optional<QDateTime> endInstant(const QString& typedTime, const QDateTime& start);

    // Ends each clip at the typed time of day: its recorded time is the clock
    // between its start and that end, or a stopwatch reading it already holds
    // when takes are timed by the stopwatch. The timecode out stays empty: a
    // typed end is the user's estimate, not a reading. One transaction; false,
    // with nothing stored, when the time does not fit every clip's start.
    bool endAt(QList<Record>& clips, const QString& typedTime, bool useStopwatch);
    // Ends each clip with its recorded time unknown (0, unless a stopwatch
    // reading was stored while it rolled). One transaction.
    void endTimeUnknown(QList<Record>& clips);

private:
    Production& production_;
};

}  // namespace kestrix
