#pragma once

#include <QHash>
#include <QString>

#include "shots/InterruptedTakes.h"

namespace kestrix {

// One row of a clip grid: one camera's clip in one take (one run of it),
// joined with its take, shot, camera, camera roll, camera setting, shoot day
// and scenes. `values` holds the shown text of every column by identifier.
struct ClipGridRow {
    QString clipUUID;
    QString takeUUID;
    QString shotUUID;
    QString cameraUUID;
    QString cameraTypeUUID;
    QString takeCameraSettingUUID;
    QString cameraSettingUUID;
    QString episodeUUID;
    QString stripBoardDayUUID;
    QString shotType;
    QString slate;
    int takeNumber = 0;
    int run = 1;
    int shotOrder = 0;
    qint64 clipOrder = 0;       // the order the clips were made in
    QString startKey;           // "yyyyMMddHHmmss", "" until rolled
    QString startDateTime;      // as stored, "MM/dd/yyyy HH:mm:ss"
    QString endDateTime;
    QString shootDate;          // the day's date, ISO
    double recordedTime = 0.0;
    bool mos = false;
    bool vfx = false;
    bool hasPhotos = false;
    // Rolled and never cut, and not rolling now (see InterruptedTakes).
    bool interrupted = false;
    QHash<QString, QString> values;

    bool hasClip() const { return !clipUUID.isEmpty(); }
    bool circled() const { return values.value(QStringLiteral("clipStatus")) == QLatin1String("Circle"); }
    // The value a cell is edited with.
    QString value(const QString& column) const { return values.value(column); }
    // The text a cell shows: an interrupted take's status says so, and a
    // timecode stamped while no timecode was set says that.
    QString shownText(const QString& column) const {
        if (interrupted && column == QLatin1String("clipStatus")) return InterruptedTakes::statusText();
        const bool in = column == QLatin1String("timecodeIn");
        if ((in || column == QLatin1String("timecodeOut")) && value(column).isEmpty() &&
            !(in ? startDateTime : endDateTime).isEmpty())
            return noTimecodeText();
        return value(column);
    }
    static QString noTimecodeText() { return QStringLiteral("No timecode"); }
};

}  // namespace kestrix
