#pragma once

#include <QString>
#include <QStringList>

#include "shots/SlateNumbering.h"

namespace kestrix {

class Production;

// The slates already used in an episode, and the slates to propose next
// under the production's slate numbering method.
class SlateRegistry {
public:
    SlateRegistry(Production& production, QString episodeUUID);

    SlateNumbering::Method method() const { return method_; }

    QString nextSlateForSlate(const QString& slate) const;
    // The first slate to propose on a day, before any setup of the window.
    QString nextSlateForShootDay(const QString& stripBoardDayUUID) const;
    QString nextWildTrackSlate() const;
    // The proposal itself when no setup uses it, else the first free slate
    // after it. The setup being edited does not count as using its own slate.
    QString firstFreeSlate(const QString& proposal, const QString& ignoreShotUUID = {}) const;

    bool slateExists(const QString& slate) const;
    // Used by another setup of the same day.
    bool slateExistsOnDay(const QString& slate, const QString& ignoreShotUUID, const QString& stripBoardDayUUID) const;
    // Used by another setup of any day.
    bool slateExistsElsewhere(const QString& slate, const QString& ignoreShotUUID) const;
    int maxTakeNumberForSlate(const QString& slate, const QString& ignoreShotUUID = {}) const;

private:
    QStringList slatesOfType(const QString& shotType) const;
    QString latestSlateOfEpisode() const;
    int dayNumberOf(const QString& stripBoardDayUUID) const;

    Production& production_;
    QString episodeUUID_;
    SlateNumbering::Method method_;
};

}  // namespace kestrix
