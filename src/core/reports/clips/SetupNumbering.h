#pragma once

#include <QList>

#include "reports/clips/ReportClip.h"

namespace kestrix {

// Numbers the setups of a clip list in its order, from 1: a clip of the same
// shot and camera as an earlier one takes its number, and so does a clip whose
// camera is grouped into the same setup as the earlier one's; any other clip
// takes the next number.
class SetupNumbering {
public:
    static void assign(QList<ReportClip>& clips);
};

}  // namespace kestrix
