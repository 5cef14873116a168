#pragma once

#include <QString>

namespace kestrix {

// One scene of the scene grid of a shoot day.
struct DaySceneRow {
    // How far the scene is credited, for the row's colour.
    enum class CreditState {
        None,            // nothing credited
        PartlyCredited,  // some eighths credited, not credited as complete
        Credited,        // credited as complete on a day
    };

    QString sceneUUID;
    QString episodeNumber;
    QString sceneNumber;
    QString sceneHeading;
    QString pageNumber;
    int scriptedEighths = 0;
    int totalEighthsCredited = 0;
    int eighthsCreditedToday = 0;
    int estimatedRunningTime = 0;  // seconds
    int totalSecondsCredited = 0;
    QString shootDayStarted;   // "Day 1 - Main Unit"
    QString shootDayCredited;  // "" while not credited as complete
    bool newToday = false;
    bool oweInserts = false;
    CreditState creditState = CreditState::None;

    int remainingEighths() const { return scriptedEighths - totalEighthsCredited; }
    int runningTimeVariance() const { return totalSecondsCredited - estimatedRunningTime; }
    // Every page credited, yet the scene not credited as complete.
    bool pagesCompleteButNotCredited() const {
        return creditState == CreditState::PartlyCredited && totalEighthsCredited >= scriptedEighths;
    }
};

}  // namespace kestrix
