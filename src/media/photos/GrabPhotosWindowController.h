#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "photos/GrabbedPhoto.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// Photos taken on set (a still camera, a phone) sorted onto the takes of a
// shoot day: a photo belongs to the take it was taken during, or within 30
// seconds of, by its EXIF time or else its file time.
class GrabPhotosWindowController {
public:
    static constexpr int kMostSecondsAway = 30;

    GrabPhotosWindowController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                               const QString& stripBoardDayUUID);

    QList<GrabbedPhoto> match(const QStringList& paths) const;
    // Adds every matched photo to its take; the others are named in an alert.
    // The number of photos added.
    int grab(const QStringList& paths, bool representative = false);

private:
    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    QString dayUUID_;
};

}  // namespace kestrix
