#pragma once

#include <QString>

namespace kestrix {

// The clock times of one shoot day of the report, as printed (local time of
// day, "" when not recorded).
struct ProgressDayTimes {
    QString dayTitle;
    QString unitTitle;
    QString crewCall;
    QString secondCall;
    QString firstShot;
    QString lunchOut;
    QString lunchIn;
    QString firstShotAfterLunch;
    QString dinnerOut;
    QString dinnerIn;
    QString firstShotAfterDinner;
    QString cameraWrap;
    QString soundWrap;
    QString scriptWrap;
};

}  // namespace kestrix
