#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "shots/CompleteClip.h"

namespace kestrix {

// The clip number a camera's clip gets when it rolls. A camera numbers on
// from its previous clip in the setup: one more for a new take, the same
// number for a continuous run (the camera never stopped). Without a usable
// previous clip it numbers on from the highest clip number of its camera type.
class ClipNumbering {
public:
    using HighestForCameraType = std::function<int(const QString& cameraTypeUUID)>;

    static QString nextClipNumber(const QList<CompleteClip>& takeList, const CompleteClip& rolling, bool continuous,
                                  const HighestForCameraType& highestForCameraType);

    // The positive whole number a clip number reads as, 0 otherwise.
    static int numberOf(const QString& clipNumber);

private:
    // The latest row on the rolling clip's camera that it numbers on from.
    static const CompleteClip* previousClip(const QList<CompleteClip>& takeList, const CompleteClip& rolling,
                                            bool continuous);
};

}  // namespace kestrix
