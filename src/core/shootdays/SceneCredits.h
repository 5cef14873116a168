#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;

// The page and screen-time credits of scenes. A scene's credited totals and
// the day it was fully credited on always follow from its credit records, so
// every change here brings the scene up to date in the same transaction.
class SceneCredits {
public:
    explicit SceneCredits(Production& production) : production_(production) {}

    QList<Record> creditsForScene(const QString& sceneUUID) const;
    QList<Record> creditsForDay(const QString& stripBoardDayUUID) const;

    Record addCredit(const QString& sceneUUID, const QString& stripBoardDayUUID, int eighths, int seconds);
    // Marks the credit as the one on whose day the scene is complete and
    // clears the mark on the scene's other credits; `on` false clears it.
    void setFullyCreditedThisDay(const QString& sceneCreditedUUID, bool on);
    void deleteCredit(const QString& sceneCreditedUUID, const QString& deleteGroupUUID);

    // Sums the scene's credits into its totals and sets the day it was fully
    // credited on ("" when no credit carries the mark).
    void recalculateScene(const QString& sceneUUID);

private:
    Production& production_;
};

}  // namespace kestrix
