#pragma once

#include <QString>

#include "reports/clips/ReportClip.h"
#include "reports/facing/FacingPageOptions.h"

namespace kestrix {

// The camera information line of a facing-page row: the camera values the
// options turn on, each "caption: value", joined with ", ".
class FacingCameraInfo {
public:
    static QString line(const ReportClip& clip, const FacingPageOptions& options);
    static QString caption(const QString& key);
};

}  // namespace kestrix
