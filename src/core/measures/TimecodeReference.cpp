/*
 * Keeps the timecode reference in the user defaults and derives timecodes from it. set() validates
 * a typed timecode, then writes the captured instant, the type, the four fields and their value in
 * seconds since midnight. currentTimecode() takes the seconds from the stored start instant to the
 * given moment. For 24 drop-frame it advances the stored fields by that amount; for the other
 * types it adds it to the stored seconds since midnight and hands the sum to TimecodeCalculator.
 * clear() resets every key that set() writes, and timecodeLabel() describes only the stored start.
 */
#include "measures/TimecodeReference.h"

#include "measures/TimecodeCalculator.h"
#include "measures/TimecodeKeys.h"
#include "measures/TimecodeType.h"
#include "settings/UserDefaults.h"

namespace kestrix {

namespace {

// Whole-second text kept under TQBTimecodeStart; it carries no zone, so it is written and read
// back as local time.
QString startFormat() { return QStringLiteral("MM/dd/yyyy HH:mm:ss"); }
QString preciseStartFormat() { return QStringLiteral("MM/dd/yyyy HH:mm:ss.zzz"); }

// Fractional and signed: 1500 ms gives 1.5, and a `to` before `from` gives a negative result.
double secondsBetween(const QDateTime& from, const QDateTime& to) { return from.msecsTo(to) / 1000.0; }

// Second 0 of a minute that is not a multiple of ten: 00:01:00 is dropped, 00:10:00 is not.
bool isDroppedSecond(int minutes, int seconds) { return seconds == 0 && minutes % 10 != 0; }

// -1 for an unknown type; checkFrames refuses unknown types before this value is used.
int highestFrame(int type) {
    switch (type) {
        case Timecode24FPS: return 23;
        case Timecode25FPS:
        case Timecode24DropFrame: return 24;
        case Timecode30FPS:
        case Timecode30DropFrame: return 29;
        default: return -1;
    }
}

bool isKnownType(int type) { return type >= Timecode24FPS && type <= Timecode24DropFrame; }

bool isDropFrameType(int type) { return type == Timecode30DropFrame || type == Timecode24DropFrame; }

// Turns the frames field into a fraction of a second. Example: 30 drop-frame at 00:01:00 with
// frames 2 gives 2/28, and at 00:01:01 it gives 2/30. 30 FPS and any unknown type fall to the
// default of 30.
double frameDivisor(int type, const TimecodeFields& fields) {
    const bool dropped = isDroppedSecond(fields.minutes, fields.seconds);
    switch (type) {
        case Timecode24FPS: return 24.0;
        case Timecode25FPS: return 25.0;
        case Timecode30DropFrame: return dropped ? 28.0 : 30.0;
        case Timecode24DropFrame: return dropped ? 22.0 : 24.0;
        default: return 30.0;
    }
}

// 24 drop-frame is absent because currentTimecode routes it to calc24DropFrame; any type without a
// case yields "".
QString calculatorTimecode(int type, double secondsSinceMidnight) {
    switch (type) {
        case Timecode24FPS: return TimecodeCalculator::calc24FPS(secondsSinceMidnight);
        case Timecode25FPS: return TimecodeCalculator::calc25FPS(secondsSinceMidnight);
        case Timecode30FPS: return TimecodeCalculator::calc30FPS(secondsSinceMidnight);
        case Timecode30DropFrame: return TimecodeCalculator::calc30DropFrame(secondsSinceMidnight);
        default: return {};
    }
}

// An unknown type is refused without resetting the frames; a frames value out of range asks the
// caller to put "00" back.
std::optional<TimecodeValidation> checkFrames(int type, int frames) {
    if (!isKnownType(type)) return TimecodeValidation::refuse(QStringLiteral("Choose a timecode type."), false);
    const int highest = highestFrame(type);
    if (frames >= 0 && frames <= highest) return std::nullopt;
    return TimecodeValidation::refuse(QStringLiteral("Frames must be from 0 to %1.").arg(highest), true);
}

// Refuses frames 0 and 1 only in a dropped second of a drop-frame type; every other case passes
// through to the later checks.
std::optional<TimecodeValidation> checkDroppedFrames(int type, int minutes, int seconds, int frames) {
    if (!isDropFrameType(type) || !isDroppedSecond(minutes, seconds) || frames > 1) return std::nullopt;
    return TimecodeValidation::refuse(
        QStringLiteral("If the timecode is at the start of a minute and it is not a tenth minute, "
                       "the frames cannot be 00 or 01."),
        true);
}

std::optional<TimecodeValidation> checkClockField(int value, int highest, const QString& message) {
    if (value >= 0 && value <= highest) return std::nullopt;
    return TimecodeValidation::refuse(message, false);
}

}  // namespace

TimecodeReference::TimecodeReference(UserDefaults& defaults) : defaults_(defaults) {}

int TimecodeReference::timecodeType() const { return defaults_.integer(TQBTimecodeType); }

// Falls back to the whole-second value unless the millisecond key reads exactly that text followed
// by a dot, so a millisecond value left from a different start is never used.
std::optional<QDateTime> TimecodeReference::timecodeStart() const {
    const QString text = defaults_.string(TQBTimecodeStart);
    if (text.isEmpty()) return std::nullopt;
    const QDateTime start = QDateTime::fromString(text, startFormat());
    if (!start.isValid()) return std::nullopt;
    const QString precise = defaults_.string(KestrixTimecodeStartMilliseconds);
    if (!precise.startsWith(text + QLatin1Char('.'))) return start;
    const QDateTime exact = QDateTime::fromString(precise, preciseStartFormat());
    return exact.isValid() ? exact : start;
}

void TimecodeReference::setTimecodeStart(const QDateTime& start) {
    if (!start.isValid()) {
        defaults_.remove(TQBTimecodeStart);
        defaults_.remove(KestrixTimecodeStartMilliseconds);
        return;
    }
    // Converted to local time so both stored strings read back as the same instant through
    // fromString.
    const QDateTime local = start.toLocalTime();
    defaults_.setValue(TQBTimecodeStart, local.toString(startFormat()));
    defaults_.setValue(KestrixTimecodeStartMilliseconds, local.toString(preciseStartFormat()));
}

TimecodeFields TimecodeReference::referenceFields() const {
    return {defaults_.integer(TQBTimecodeHoursStart), defaults_.integer(TQBTimecodeMinutesStart),
            defaults_.integer(TQBTimecodeSecondsStart), defaults_.integer(TQBTimecodeFramesStart)};
}

double TimecodeReference::timeSinceMidnight() const { return defaults_.real(TQBTimeSinceMidnight); }

// A type without a start instant reads as not set: there is nothing to count from.
QString TimecodeReference::currentTimecode(const QDateTime& now) const {
    const int type = timecodeType();
    const std::optional<QDateTime> start = timecodeStart();
    if (!isKnownType(type) || !start) return {};
    // Example: a stored 3600.5 seconds since midnight read 90 s after the start gives
    // calc24FPS(3690.5). Because each reading counts from the stored start, repeated readings
    // never change the stored state.
    const double elapsed = secondsBetween(*start, now);
    if (type == Timecode24DropFrame) return calc24DropFrame(elapsed);
    return calculatorTimecode(type, timeSinceMidnight() + elapsed);
}

QString TimecodeReference::calc24DropFrame(double elapsed) const {
    TimecodeFields fields = referenceFields();
    TimecodeCalculator::advance24DropFrame(fields, elapsed);
    return TimecodeCalculator::timecodeText(fields);
}

TimecodeValidation TimecodeReference::validate(int type, int hours, int minutes, int seconds, int frames) {
    // Every check is evaluated when the list is built, but only the first refusal in list order is
    // returned. Hours may be 24.
    for (const std::optional<TimecodeValidation>& refusal :
         {checkFrames(type, frames), checkDroppedFrames(type, minutes, seconds, frames),
          checkClockField(hours, 24, QStringLiteral("Hours must be from 0 to 24.")),
          checkClockField(minutes, 59, QStringLiteral("Minutes must be from 0 to 59.")),
          checkClockField(seconds, 59, QStringLiteral("Seconds must be from 0 to 59."))}) {
        if (refusal) return *refusal;
    }
    return TimecodeValidation::accept();
}

// Example: 01:00:00:12 at 24 FPS gives 3600 + 12/24 = 3600.5.
double TimecodeReference::timeSinceMidnightFor(int type, const TimecodeFields& fields) {
    return fields.hours * 3600.0 + fields.minutes * 60.0 + fields.seconds
           + fields.frames / frameDivisor(type, fields);
}

TimecodeValidation TimecodeReference::set(const QDateTime& capturedInstant, int type, int hours,
                                          int minutes, int seconds, int frames) {
    // Validation comes before any write, so a refused reference leaves every stored key as it was.
    const TimecodeValidation validation = validate(type, hours, minutes, seconds, frames);
    if (!validation.accepted) return validation;
    const TimecodeFields fields{hours, minutes, seconds, frames};
    setTimecodeStart(capturedInstant);
    defaults_.setValue(TQBTimecodeType, type);
    storeFields(fields);
    defaults_.setValue(TQBTimeSinceMidnight, timeSinceMidnightFor(type, fields));
    return validation;
}

void TimecodeReference::clear() {
    setTimecodeStart({});
    defaults_.setValue(TQBTimecodeType, int(TimecodeNotSet));
    storeFields({});
    defaults_.setValue(TQBTimeSinceMidnight, 0.0);
}

TimecodeLabel TimecodeReference::timecodeLabel(const QDateTime& now, const QLocale& locale) const {
    const std::optional<QDateTime> start = timecodeStart();
    if (!start) return {QStringLiteral("Not set"), TimecodeLabelColour::White};
    const QDateTime localStart = start->toLocalTime();
    const QString text = QStringLiteral("Started: %1 %2")
                             .arg(locale.toString(localStart.date(), QLocale::ShortFormat),
                                  localStart.toString(QStringLiteral("HH:mm:ss")));
    // Compares calendar dates in local time, so a start late yesterday shows yellow even if it was
    // minutes ago.
    const bool today = localStart.date() == now.toLocalTime().date();
    return {text, today ? TimecodeLabelColour::Red : TimecodeLabelColour::Yellow};
}

void TimecodeReference::storeFields(const TimecodeFields& fields) {
    defaults_.setValue(TQBTimecodeHoursStart, fields.hours);
    defaults_.setValue(TQBTimecodeMinutesStart, fields.minutes);
    defaults_.setValue(TQBTimecodeSecondsStart, fields.seconds);
    defaults_.setValue(TQBTimecodeFramesStart, fields.frames);
}

}  // namespace kestrix
