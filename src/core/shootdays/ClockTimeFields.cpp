/*
 * Holds the fixed, ordered table of 13 shoot-day clock-time columns and their day-book labels. The
 * table is built once, on the first call to all(), as a function-local static. Both lookups scan
 * it linearly, so the order of the list is also the order callers see.
 */
#include "shootdays/ClockTimeFields.h"

namespace kestrix {

const QList<ClockTimeField>& ClockTimeFields::all() {
    // The order here is the order of the day's events; callers that list or lay out clock times
    // follow it.
    static const QList<ClockTimeField> fields = {
        {QStringLiteral("crewCallTime"), QStringLiteral("Crew Call")},
        {QStringLiteral("secondCallTime"), QStringLiteral("Second Call")},
        {QStringLiteral("shootCallTime"), QStringLiteral("Shooting Call")},
        {kFirstShot, QStringLiteral("First Shot")},
        {QStringLiteral("timeOutLunch"), QStringLiteral("Lunch Out")},
        {QStringLiteral("timeInLunch"), QStringLiteral("Lunch In")},
        {kFirstShotAfterLunch, QStringLiteral("First Shot After Lunch")},
        {QStringLiteral("timeOutDinner"), QStringLiteral("Dinner Out")},
        {QStringLiteral("timeInDinner"), QStringLiteral("Dinner In")},
        {kFirstShotAfterDinner, QStringLiteral("First Shot After Dinner")},
        {kCameraWrap, QStringLiteral("Camera Wrap")},
        {QStringLiteral("soundWrapTime"), QStringLiteral("Sound Wrap")},
        {QStringLiteral("scriptWrapTime"), QStringLiteral("Script Wrap")},
    };
    return fields;
}

// Compares column names exactly, case included; any column not in the table gives false.
bool ClockTimeFields::isClockTime(const QString& column) {
    for (const ClockTimeField& field : all())
        if (field.column == column) return true;
    return false;
}

// Returns an empty string for a column that is not a clock time.
QString ClockTimeFields::labelOf(const QString& column) {
    for (const ClockTimeField& field : all())
        if (field.column == column) return field.label;
    return {};
}

}  // namespace kestrix
