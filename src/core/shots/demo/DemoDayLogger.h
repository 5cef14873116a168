#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <memory>

#include "mail/MailHandoff.h"
#include "model/Record.h"
#include "shots/demo/DemoSchedule.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

#include "shots/demo/DemoCameraSettings.h"
#include "shots/demo/DemoLining.h"

namespace kestrix {

class AfterTakeNotes;
class Production;
class ShotWindowController;

// Shoots one planned day of a generated production through the shot window,
// the way a script supervisor would log it: crew and shooting calls, the
// day's scenes in setups of one to three cameras, a master and its coverage,
// takes, pick-ups and continuous runs, circled takes, a film magazine
// reloaded when the next take would not fit on it, sound rolls changed at
// lunch and every hour of recording, lunch six hours after the call, a
// second meal on long days, wild tracks and wrap. Each scene is credited
// with the eighths shot of it that day, and marked complete on the day it
// finishes. The clock is simulated, so the same seed gives the same day.
class DemoDayLogger {
public:
    DemoDayLogger(Production& production, QString episodeUUID, QList<Record> scenes);
    ~DemoDayLogger();

    void logDay(const QString& stripBoardDayUUID, const DemoDayPlan& plan, quint32 seed);

private:
    std::unique_ptr<ShotWindowController> openWindow(const QString& shotType);
    void callTheDay(const DemoDayPlan& plan, const QDate& date);
    bool mostlyNight(const DemoDayPlan& plan) const;
    QList<int> setupsForPieces(const DemoDayPlan& plan);
    void shootPiece(const DemoScenePiece& piece, int setups);
    int takeSeconds(const DemoScenePiece& piece, bool master);
    void shootSetup(bool sameScene, const Record& scene, int seconds);
    void creditPiece(const DemoScenePiece& piece);
    void addCameras(int wanted);
    void loadRolls(int nextTakeSeconds);
    void shootTake(int takeIndex, int seconds);
    void writeNotes(AfterTakeNotes& notes);
    void takeMealWhenDue();
    void recordMeal(const char* outColumn, const char* inColumn, const char* durationColumn, int minutes);
    void shootWildTracks();
    void wrap();
    void recordTime(const char* column, const QDateTime& instant);
    void advanceSeconds(int low, int high);
    void checkForErrors();

    Production& production_;
    QString episodeUUID_;
    QList<Record> scenes_;
    ScriptedUserInterface ui_;
    NotificationCenter notifications_;
    MailHandoff mail_;
    QRandomGenerator random_;
    DemoCameraSettings cameraSettings_;
    DemoLining lining_;
    QDateTime now_;
    QString dayUUID_;
    std::unique_ptr<ShotWindowController> window_;
    bool secondUnit_ = false;
    bool pickUpDay_ = false;
    bool lastTakeOfSetup_ = false;
    QString circledTypeUUID_;
    QDateTime lunchDue_;
    QDateTime dinnerDue_;  // invalid until lunch is over
    bool dinnerTaken_ = false;
    QHash<QString, int> secondsOnRoll_;  // per camera type, for the production
    int secondsOnSoundRoll_ = 0;
};

}  // namespace kestrix
