#include "shots/ClipNumbering.h"

namespace kestrix {

QString ClipNumbering::nextClipNumber(const QList<CompleteClip>& takeList, const CompleteClip& rolling,
                                      bool continuous, const HighestForCameraType& highestForCameraType) {
    // A line without a camera (the sound of a wild track) has no clips to number.
    if (rolling.cameraTypeUUID.isEmpty()) return {};
    const int step = continuous ? 0 : 1;
    if (const CompleteClip* previous = previousClip(takeList, rolling, continuous)) {
        const int number = numberOf(previous->clip.text(QStringLiteral("clipNumber")));
        if (number > 0) return QString::number(number + step);
    }
    return QString::number(highestForCameraType(rolling.cameraTypeUUID) + step);
}

int ClipNumbering::numberOf(const QString& clipNumber) {
    bool isNumber = false;
    const int number = clipNumber.trimmed().toInt(&isNumber);
    return isNumber && number > 0 ? number : 0;
}

// A new take numbers on from the camera's latest clip of another take; a
// continuous run from the camera's latest clip, usually the run before it.
const CompleteClip* ClipNumbering::previousClip(const QList<CompleteClip>& takeList, const CompleteClip& rolling,
                                                bool continuous) {
    for (qsizetype i = takeList.size() - 1; i >= 0; --i) {
        const CompleteClip& row = takeList[i];
        if (row.cameraUUID != rolling.cameraUUID || row.clip.uuid() == rolling.clip.uuid()) continue;
        if (!continuous && row.takeUUID() == rolling.takeUUID()) continue;
        return &row;
    }
    return nullptr;
}

}  // namespace kestrix
