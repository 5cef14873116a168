#include "reports/clips/SetupNumbering.h"

#include <QHash>

namespace kestrix {

void SetupNumbering::assign(QList<ReportClip>& clips) {
    QHash<QString, int> numberOfCamera;  // "shot|camera" -> setup number
    int next = 0;
    for (ReportClip& clip : clips) {
        const QString shot = clip.shotUUID() + QLatin1Char('|');
        int number = numberOfCamera.value(shot + clip.cameraUUID);
        if (!number && !clip.cameraSetupUUID.isEmpty()) number = numberOfCamera.value(shot + clip.cameraSetupUUID);
        if (!number) number = ++next;
        numberOfCamera.insert(shot + clip.cameraUUID, number);
        // An earlier camera that named this one as its setup is found the same way.
        if (!clip.cameraSetupUUID.isEmpty()) numberOfCamera.insert(shot + clip.cameraSetupUUID, number);
        clip.setupNumber = number;
    }
}

}  // namespace kestrix
