#pragma once

#include <QList>
#include <QString>

#include "reports/clips/ReportClip.h"
#include "reports/lists/ListTable.h"

namespace kestrix {

class Production;

// What the sound roll and wild track reports share: the day's clips, the
// heading line of the day and the cells both print.
class DayClipList {
public:
    // The day's complete clips of every kind of setup, in the order recorded.
    static QList<ReportClip> clipsByStartTime(Production& production, const QString& stripBoardDayUUID);
    // "Day: 3      Date: 03/04/2025", or "" for an unknown day.
    static QString dayHeading(Production& production, const QString& stripBoardDayUUID);

    // The take: "*" after a VFX take; circled "Circle", boxed "Hold"; an
    // "Ignore" take struck through, or printed "CUT" when `cutText`.
    static ListCell takeCell(const ReportClip& clip, bool cutText);
    // Minutes and seconds of the recording; "Cut" for an "Ignore" clip.
    static QString recordedTime(const ReportClip& clip);
    // "Select - comments", either alone, or "".
    static QString selectAndComments(const ReportClip& clip);
};

}  // namespace kestrix
