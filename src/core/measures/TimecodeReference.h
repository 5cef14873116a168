#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

#include "measures/TimecodeFields.h"
#include "measures/TimecodeLabel.h"
#include "measures/TimecodeValidation.h"

namespace kestrix {

class UserDefaults;

// The application-wide timecode reference: the timecode read off a slate at a
// captured instant, kept in the user defaults, from which the timecode of any
// later instant is computed. Alerts and notifications around setting and
// clearing it belong to the caller.
class TimecodeReference {
public:
    explicit TimecodeReference(UserDefaults& defaults);

    // 0 when no timecode is set, else the TimecodeType of the reference.
    int timecodeType() const;
    // Local time, to the millisecond where the stored start keeps it; empty
    // when absent or unreadable.
    std::optional<QDateTime> timecodeStart() const;
    // Stores `start` as whole seconds under TQBTimecodeStart and to the
    // millisecond under a key of our own; an invalid one removes both.
    void setTimecodeStart(const QDateTime& start);
    TimecodeFields referenceFields() const;
    double timeSinceMidnight() const;

    // The timecode at `now`, or "" when no timecode is set. Every type counts
    // from the fixed reference, so readings never move it and never drift:
    // any number of readings agree with one reading at the same instant.
    QString currentTimecode(const QDateTime& now) const;
    // The 24 drop-frame reference advanced by `elapsed` seconds (at least one
    // frame), as text.
    QString calc24DropFrame(double elapsed) const;

    // Checks a typed reference in this order: frames for the type, the first
    // frames of a dropped second, then hours, minutes and seconds.
    static TimecodeValidation validate(int type, int hours, int minutes, int seconds, int frames);
    // The reference timecode as seconds since midnight, frames as a fraction
    // of the second by the type's divisor.
    static double timeSinceMidnightFor(int type, const TimecodeFields& fields);

    // Validates the typed reference and, when it is accepted, stores it with
    // the captured instant. Nothing is stored when it is refused.
    TimecodeValidation set(const QDateTime& capturedInstant, int type, int hours, int minutes,
                           int seconds, int frames);
    void clear();

    // "Started: <short date> <HH:mm:ss>" or "Not set", with its colour.
    TimecodeLabel timecodeLabel(const QDateTime& now, const QLocale& locale = QLocale()) const;

private:
    void storeFields(const TimecodeFields& fields);

    UserDefaults& defaults_;
};

}  // namespace kestrix
