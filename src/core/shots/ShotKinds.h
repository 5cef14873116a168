#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

// The words a setup is described with in the production file and by the
// windows that open the shot window.
namespace shotkinds {

// tblShot.shotType
inline const QString kRegular = QStringLiteral("Regular");
inline const QString kWildTrack = QStringLiteral("Wild Track");
// What the shoot-day window asks the shot window to log.
inline const QString kWindowSlates = QStringLiteral("SHOT");

// Clip status, in the order of the after-take notes' segments.
inline const QString kActive = QStringLiteral("Active");
inline const QString kCircle = QStringLiteral("Circle");
inline const QString kHold = QStringLiteral("Hold");
inline const QString kIgnore = QStringLiteral("Ignore");
inline QStringList clipStatuses() { return {kActive, kCircle, kHold, kIgnore}; }

// Clip start and end times: local time, whole seconds.
inline const QString kClipDateTimeFormat = QStringLiteral("MM/dd/yyyy HH:mm:ss");
// A take start that was never stamped.
inline const QString kNeverRolled = QStringLiteral("0001-01-01 00:00:00");

}  // namespace shotkinds

// The roll buttons of the shot window; each press starts or cuts a take.
enum class RollType : int {
    Take = 1,        // the next take of the setup
    PickUp = 2,      // the next take, typed as a pick-up
    Continuous = 3,  // a further run of the current take, the camera kept rolling
};

}  // namespace kestrix
