#pragma once

#include <QList>
#include <QString>

namespace kestrix {

class Production;

// The takes shot for a scene, as the scene window's Shots and Wild Tracks tabs
// list them: one row per take of each setup that has the scene, slates and
// wild tracks apart, in shooting order. A row carries what the shot window
// needs to open on that take.
class SceneTakes {
public:
    static inline const QString kWildTrackType = QStringLiteral("Wild Track");
    static inline const QString kSlateWindowType = QStringLiteral("SHOT");

    struct Row {
        QString shotUUID;
        QString takeUUID;
        QString stripBoardDayUUID;
        QString windowShotType;  // "SHOT" or "Wild Track", as the shot window opens
        QString dayTitle;
        QString slate;
        int takeNumber = 0;
        QString text() const;  // "Day 2 · Slate 14 · Take 3"
    };

    SceneTakes(Production& production, QString sceneUUID);

    QList<Row> slates() const { return rows(false); }
    QList<Row> wildTracks() const { return rows(true); }

private:
    QList<Row> rows(bool wildTracks) const;

    Production& production_;
    QString sceneUUID_;
};

}  // namespace kestrix
