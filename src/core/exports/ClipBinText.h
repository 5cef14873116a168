#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "reports/clips/ReportClip.h"

namespace kestrix {

class Production;

// The clip bin: a tab-delimited log in the Heading, Column and Data layout
// that editing systems import to make clips. One data line per take and camera
// (its runs listed in the comments); every line carries exactly the column line's fields.
class ClipBinText {
public:
    ClipBinText(Production& production, int timecodeType);

    // The text for the day's clips (complete clips, face-sheet order).
    QString editorLogInFileFormat(const QList<ReportClip>& clips) const;

    static const QStringList& columns();
    // "24", "25", "30", "29.97" or "23.976" by the timecode type; "24" when
    // no timecode is set.
    static QString framesPerSecond(int timecodeType);

private:
    QStringList fields(const QList<const ReportClip*>& runs) const;
    QString time(const ReportClip& clip, const char* timecodeColumn, const char* dateTimeColumn) const;
    QString comments(const QList<const ReportClip*>& runs) const;
    QString scenes(const ReportClip& clip) const;
    static QString clean(const QString& value);

    Production& production_;
    int timecodeType_;
    bool manyEpisodes_ = false;
    bool useEditorDescription_ = false;
};

}  // namespace kestrix
