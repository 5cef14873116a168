/*
 * Builds the body of the cumulative report. It starts with a two-column TODAY table that sits in
 * half the section width, then adds the shared sections from ProgressSections and the inherited
 * helpers in a fixed order, top to bottom.
 */
#include "reports/progress/ProgressCumulativeDesign.h"

#include "reports/progress/ProgressReportFigures.h"
#include "reports/progress/ProgressSections.h"

namespace kestrix {

QList<ProgressBlock> ProgressCumulativeDesign::blocks(const ProgressReportFigures& f,
                                                      const ProgressSections& sections) const {
    const auto caption = &ProgressSections::caption;
    const QList<QStringList> rows{
        {caption("PAGES"), ProgressSections::pages(f.todayEighthsCredited)},
        {caption("SCENES"), QString::number(f.todayScenesCredited)},
        {caption("SETUPS"), QString::number(f.todaySetups)},
        {caption("ERT"), ProgressSections::minSec(f.todayERTSeconds)},
        {caption("ART"), ProgressSections::minSec(f.todayARTSeconds)},
        {QStringLiteral("+/-"), ProgressSections::minSec(f.todayARTSeconds - f.todayERTSeconds)},
        {caption("WILDS"), QString::number(f.todayWildTracks)},
    };
    // The table takes half the section width, and its first column takes half of that.
    const ProgressSections half = sections.narrowed(sections.width() / 2);
    QList<ProgressBlock> blocks{half.table({QString(), caption("TODAY")}, rows, half.width() / 2)};
    blocks << sections.gap() << addedAndCutToday(f, sections);
    blocks << times(f, sections, false) << sections.gap();
    blocks << captionLines(f, sections);
    blocks << sections.fullyCredited(f.scenesFullyCredited);
    blocks << sections.partials(f.partialCredits);
    // The setup and wild-track lists are each laid out in three columns.
    blocks << sections.columnList(caption("SETUPS"), setupTexts(f, false), 3);
    blocks << sections.columnList(caption("WILDTRACKS"), setupTexts(f, true), 3);
    blocks << sections.weather(f.weatherNotes);
    blocks << sections.notes(f.productionNotes);
    return blocks;
}

}  // namespace kestrix
