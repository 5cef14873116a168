#pragma once

#include <QList>

#include "reports/clips/ReportClip.h"

namespace kestrix {

// The orders a clip list is printed in.
class FaceSheetOrder {
public:
    // Slate (numbers compared as numbers), take, camera, then the clip's run.
    static void sort(QList<ReportClip>& clips);
    // Camera, camera roll, then face-sheet order within a roll.
    static void sortByCameraRoll(QList<ReportClip>& clips);
};

}  // namespace kestrix
