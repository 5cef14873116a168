/*
 * Finds and ends takes that rolled and were never cut. The static isInterrupted tests the start
 * and end texts; the member overload also asks the production whether the clip is rolling now.
 * endInstant turns a typed time into an instant after the start; endAt resolves every clip's end
 * first and only then saves them all in one transaction. endTimeUnknown copies each start into the
 * end.
 */
#include "shots/InterruptedTakes.h"

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shots/TakeTiming.h"

namespace kestrix {

namespace {

const QString kStart = QStringLiteral("startDateTime");
const QString kEnd = QStringLiteral("endDateTime");
const QString kRecordedTime = QStringLiteral("recordedTime");
// No take rolls this long; a longer one is a mistyped end.
constexpr qint64 kLongestTakeSeconds = 12 * 3600;

}  // namespace

bool InterruptedTakes::isInterrupted(const QString& startDateTime, const QString& endDateTime, bool rollingNow) {
    // A start made only of spaces counts as never stamped.
    return !rollingNow && !startDateTime.trimmed().isEmpty() && endDateTime.trimmed().isEmpty();
}

bool InterruptedTakes::isInterrupted(const Record& clip) const {
    return isInterrupted(clip.text(kStart), clip.text(kEnd), production_.isClipRolling(clip.uuid()));
}

std::optional<QDateTime> InterruptedTakes::endInstant(const QString& typedTime, const QDateTime& start) {
    std::optional<QDateTime> end = MeasureText::timeFromStringMultipleFormats(typedTime, start.date());
    if (!end) return std::nullopt;
    // An end earlier than the start moves to the next day: a start of 23:50 with "00:10" typed
    // ends 20 minutes later, while a start of 10:00 with "09:00" typed would become 23 hours and
    // is refused by the next check.
    if (*end < start) end = end->addDays(1);
    if (start.secsTo(*end) > kLongestTakeSeconds) return std::nullopt;
    return end;
}

bool InterruptedTakes::endAt(QList<Record>& clips, const QString& typedTime, bool useStopwatch) {
    QList<QDateTime> ends;
    // Every clip's end is resolved before anything is written, so one clip with an unreadable
    // start or an end that does not fit makes the whole call return false with nothing stored.
    for (const Record& clip : clips) {
        const std::optional<QDateTime> start = TakeTiming::clipDateTime(clip.text(kStart));
        const std::optional<QDateTime> end = start ? endInstant(typedTime, *start) : std::nullopt;
        if (!end) return false;
        ends << *end;
    }
    Transaction transaction(production_.database());
    for (qsizetype i = 0; i < clips.size(); ++i) {
        Record& clip = clips[i];
        // No timecode is passed; the measure comes from the start, the typed end, the stopwatch
        // setting and the recorded time already stored.
        const TakeTiming::Measure measure =
            TakeTiming::measure(clip.text(kStart), std::nullopt, ends[i], useStopwatch, clip.real(kRecordedTime));
        clip.setValue(kEnd, TakeTiming::clipDateTimeText(ends[i]));
        clip.setValue(kRecordedTime, measure.recordedTime);
        production_.save(clip);
    }
    transaction.commit();
    return true;
}

void InterruptedTakes::endTimeUnknown(QList<Record>& clips) {
    Transaction transaction(production_.database());
    for (Record& clip : clips) {
        // Giving the end the start's own text stops the clip from counting as interrupted, and
        // leaves its recorded time as it was.
        clip.setValue(kEnd, clip.text(kStart));
        production_.save(clip);
    }
    transaction.commit();
}

}  // namespace kestrix
