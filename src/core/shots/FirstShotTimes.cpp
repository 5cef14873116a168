/*
 * Decides which first-shot time a roll stamps on a shoot day record, and maps each mark to the day
 * column it writes and the notification name posted for it. markRoll checks the marks in a fixed
 * order and writes at most one. columnOf and notificationOf return "" for None.
 */
#include "shots/FirstShotTimes.h"

#include "measures/MeasureText.h"
#include "ui/NotificationNames.h"

namespace kestrix {

namespace {

// Text made only of spaces counts as not recorded.
bool recorded(const Record& day, const char* column) {
    return !day.text(QString::fromLatin1(column)).trimmed().isEmpty();
}

}  // namespace

FirstShotTimes::Mark FirstShotTimes::markRoll(Record& day, const QDateTime& now) {
    Mark mark = Mark::None;
    // The first shot is always settled first. After that, lunch is checked before dinner: with the
    // first shot and the lunch "in" time set and no after-lunch time, the roll is AfterLunch even
    // when the dinner "in" time is set too.
    if (!recorded(day, "firstShotTime"))
        mark = Mark::FirstShot;
    else if (recorded(day, "timeInLunch") && !recorded(day, "firstShotAfterLunchTime"))
        mark = Mark::AfterLunch;
    else if (recorded(day, "timeInDinner") && !recorded(day, "firstShotAfterDinnerTime"))
        mark = Mark::AfterDinner;
    // None leaves the day record untouched; otherwise the time is stored as text in the transport
    // time format.
    if (mark != Mark::None) day.setValue(columnOf(mark), MeasureText::timeStringForTransportingFromDate(now));
    return mark;
}

QString FirstShotTimes::columnOf(Mark mark) {
    switch (mark) {
    case Mark::FirstShot: return QStringLiteral("firstShotTime");
    case Mark::AfterLunch: return QStringLiteral("firstShotAfterLunchTime");
    case Mark::AfterDinner: return QStringLiteral("firstShotAfterDinnerTime");
    case Mark::None: break;
    }
    return {};
}

QString FirstShotTimes::notificationOf(Mark mark) {
    switch (mark) {
    case Mark::FirstShot: return QString::fromLatin1(notifications::FirstShot);
    case Mark::AfterLunch: return QString::fromLatin1(notifications::FirstShotAfterLunch);
    case Mark::AfterDinner: return QString::fromLatin1(notifications::FirstShotAfterDinner);
    case Mark::None: break;
    }
    return {};
}

}  // namespace kestrix
