#pragma once

#include "reports/progress/ProgressPageDesign.h"

namespace kestrix {

// The first page design: the pages, scenes and setups grid, the day's
// caption lines, running times and projections, the day's times, the scene,
// setup and wild-track lists, weather and notes.
class ProgressStyleOneDesign : public ProgressPageDesign {
public:
    QList<ProgressBlock> blocks(const ProgressReportFigures& figures, const ProgressSections& sections) const override;

protected:
    static ProgressBlock grid(const ProgressReportFigures& figures, const ProgressSections& sections, bool withChanges);
    static QList<ProgressBlock> captionLines(const ProgressReportFigures& figures, const ProgressSections& sections);
    static QList<ProgressBlock> runningTimes(const ProgressReportFigures& figures, const ProgressSections& sections);
    static QList<ProgressBlock> projections(const ProgressReportFigures& figures, const ProgressSections& sections);
    static QList<ProgressBlock> times(const ProgressReportFigures& figures, const ProgressSections& sections,
                                      bool secondWrap);
    static QList<ProgressBlock> addedAndCutToday(const ProgressReportFigures& figures,
                                                 const ProgressSections& sections);
    static QStringList setupTexts(const ProgressReportFigures& figures, bool wildTracks);
};

}  // namespace kestrix
