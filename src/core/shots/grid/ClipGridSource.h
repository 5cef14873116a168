#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "shots/grid/ClipGridRow.h"

namespace kestrix {

class Production;

// Reads the rows of every clip grid with one joined query: a day's slates or
// wild tracks, a setup's takes, the day's other setups, or chosen clips.
// Rows come by start time (clips not yet rolled last, in the order made).
class ClipGridSource {
public:
    explicit ClipGridSource(Production& production) : production_(production) {}

    QList<ClipGridRow> daySlates(const QString& stripBoardDayUUID) const;
    QList<ClipGridRow> dayWildTracks(const QString& stripBoardDayUUID) const;
    // Every clip of the day, both kinds.
    QList<ClipGridRow> dayClips(const QString& stripBoardDayUUID) const;
    // The setup's takes, by take number and then in the order made.
    QList<ClipGridRow> shotTakes(const QString& shotUUID) const;
    // The day's slates (or wild tracks) without the setup `shotUUID`.
    QList<ClipGridRow> otherSetups(const QString& stripBoardDayUUID, const QString& shotUUID, bool wildTracks) const;
    // The rows of the clips of the take on the camera (all runs).
    QList<ClipGridRow> takeCameraRows(const QString& takeUUID, const QString& cameraUUID) const;
    QList<ClipGridRow> clipRows(const QStringList& clipUUIDs) const;

    static void sortByStart(QList<ClipGridRow>& rows);

private:
    QList<ClipGridRow> load(const QString& where, const QVariantList& values) const;
    void addScenesAndPhotos(QList<ClipGridRow>& rows) const;

    Production& production_;
};

}  // namespace kestrix
