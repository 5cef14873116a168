#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "reports/progress/ProgressCreditLine.h"
#include "reports/progress/ProgressDayTimes.h"
#include "reports/progress/ProgressSceneLine.h"
#include "reports/progress/ProgressSetupLine.h"

namespace kestrix {

// Everything a progress report prints, computed once for one shoot day and
// one episode. Page lengths are eighths of a page, running times seconds.
//
// "Today" is the report's day (with other units: every day of its report
// group), "previous" the earlier days counted with it; see ProgressDayClassifier.
struct ProgressReportFigures {
    // Credited scenes.
    int todayScenesCredited = 0;
    int previousScenesCredited = 0;
    int todayEighthsCredited = 0;
    int previousEighthsCredited = 0;
    int eighthsNotCredited = 0;
    int todayERTSeconds = 0;
    int previousERTSeconds = 0;
    int estimatedTimeNotCredited = 0;
    int todayARTSeconds = 0;
    int previousARTSeconds = 0;

    // Setups (distinct shot and camera) and wild tracks.
    int todaySetups = 0;
    int previousSetups = 0;
    int todayWildTracks = 0;
    int previousWildTracks = 0;

    // Script changes.
    int todayScenesAdded = 0;
    int todayEighthsAdded = 0;
    int todaySecondsAdded = 0;
    int previousScenesAdded = 0;
    int previousEighthsAdded = 0;
    int previousSecondsAdded = 0;
    int todayScenesCut = 0;
    int todayEighthsCut = 0;
    int todaySecondsCut = 0;
    int previousScenesCut = 0;
    int previousEighthsCut = 0;
    int previousSecondsCut = 0;

    // The script as written.
    int scriptedScenes = 0;
    int scriptedEighths = 0;
    int scriptedSeconds = 0;

    // Lists of the day.
    QStringList scenesAddedToday;
    QStringList scenesCutToday;
    QStringList retakes;
    QStringList cameraRolls;
    QStringList soundRolls;
    QList<ProgressSceneLine> scenesFullyCredited;
    QList<ProgressCreditLine> partialCredits;
    QList<ProgressSetupLine> setups;
    QList<ProgressSetupLine> wildTracks;
    QList<ProgressDayTimes> dayTimes;  // one per today day, the report's unit (or main unit) first
    QStringList locations;             // headings of the scenes shot today
    QString weatherNotes;
    QString todaysOvertime;  // the day's overtime texts as the day book keeps them
    QString weeksOvertime;
    QStringList productionNotes;

    // What the header names.
    QString productionTitle;
    QString episodeNumber;  // "" in a production of one episode
    QString dayTitle;
    QString unitTitle;
    QDate dayDate;

    // To date: today and before.
    int eighthsToDate() const { return todayEighthsCredited + previousEighthsCredited; }
    int scenesToDate() const { return todayScenesCredited + previousScenesCredited; }
    int setupsToDate() const { return todaySetups + previousSetups; }
    int ertToDate() const { return todayERTSeconds + previousERTSeconds; }
    int artToDate() const { return todayARTSeconds + previousARTSeconds; }
    int wildTracksToDate() const { return todayWildTracks + previousWildTracks; }

    int scenesAdded() const { return todayScenesAdded + previousScenesAdded; }
    int eighthsAdded() const { return todayEighthsAdded + previousEighthsAdded; }
    int secondsAdded() const { return todaySecondsAdded + previousSecondsAdded; }
    int scenesCut() const { return todayScenesCut + previousScenesCut; }
    int eighthsCut() const { return todayEighthsCut + previousEighthsCut; }
    int secondsCut() const { return todaySecondsCut + previousSecondsCut; }

    // The current script: as written, with what was added and cut since.
    int currentEighths() const { return scriptedEighths + eighthsAdded() - eighthsCut(); }
    int currentScenes() const { return scriptedScenes + scenesAdded() - scenesCut(); }
    int currentSeconds() const { return scriptedSeconds + secondsAdded() - secondsCut(); }
    int remainingEighths() const { return currentEighths() - eighthsToDate(); }
    int remainingScenes() const { return currentScenes() - scenesToDate(); }

    // Minutes of screen time per page shot; 0 while no eighths are credited.
    double ratio() const;
    // The ratio applied to every page, credited or not; whole seconds.
    int projectedSeconds() const;
    // Screen time credited so far plus the estimate of what is not credited.
    int alternativeProjectedSeconds() const { return artToDate() + estimatedTimeNotCredited; }
    // The ratio as printed ("%f"), "0" while no eighths are credited.
    QString ratioText() const;
};

}  // namespace kestrix
