#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <memory>

#include "mail/MailHandoff.h"
#include "model/Record.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

namespace kestrix {

class AfterTakeNotes;
class Production;
class ShotWindowController;

// Shoots one day of a generated production through the shot window, the
// way a script supervisor would: calls, setups on the script's scenes with
// one to three cameras, takes, pick-ups and continuous runs, circled takes,
// camera and sound reloads, lunch, sometimes dinner, wild tracks and wrap.
// The clock is simulated, so the same seed gives the same day.
class DemoDayLogger {
public:
    DemoDayLogger(Production& production, QString episodeUUID, QList<Record> scenes);
    ~DemoDayLogger();

    // `sceneCursor` is the script position the day starts at; it moves on.
    void logDay(const QString& stripBoardDayUUID, quint32 seed, int* sceneCursor);

private:
    std::unique_ptr<ShotWindowController> openWindow(const QString& shotType);
    void shootSetup(bool sameScene, const Record& scene);
    void creditScene(const Record& scene);
    void addCameras(int wanted);
    void loadRolls();
    void shootTake(int takeIndex);
    void writeNotes(AfterTakeNotes& notes);
    void recordMeal(const char* outColumn, const char* inColumn, const char* durationColumn);
    void shootWildTracks();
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
    QDateTime now_;
    QString dayUUID_;
    std::unique_ptr<ShotWindowController> window_;
    bool lastTakeOfSetup_ = false;
    QString circledTypeUUID_;
    QHash<QString, int> clipsOnRoll_;  // per camera type
};

}  // namespace kestrix
