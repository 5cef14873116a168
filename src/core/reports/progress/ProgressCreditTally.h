#pragma once

#include <QHash>
#include <QList>
#include <QSet>

#include "model/Record.h"

namespace kestrix {

class ProgressReportContext;
struct ProgressReportFigures;

// The credited-scene figures of a progress report: scenes, pages and running
// times credited today and before, what is not credited yet, and the lists of
// scenes completed and partly credited today.
//
// Only current scenes in the script count. Without partials a scene counts
// on the day it was credited as complete, with all of its credited pages and
// time. With partials every credit counts on its own day; the day whose
// credit first brings the scene's credited eighths up to its scripted eighths
// completes it, and a scene's estimated time is shared out over its credits
// by their eighths. A scene not complete by the report's day leaves its
// scripted eighths and estimated time less what was credited to it not
// credited, never less than nothing; a complete scene leaves nothing. Credits
// on later days count as not credited.
class ProgressCreditTally {
public:
    ProgressCreditTally(const ProgressReportContext& context, bool withPartials);

    void addTo(ProgressReportFigures& figures);

private:
    struct Split {
        int todayEighths = 0;
        int previousEighths = 0;
        int todaySeconds = 0;
        int previousSeconds = 0;
    };
    enum class Completion { Today, Previous, NotYet };

    void addWholeScene(const Record& scene, ProgressReportFigures& figures);
    void addPartialScene(const Record& scene, ProgressReportFigures& figures);
    Split splitCredits(const QList<Record>& credits) const;
    Completion completionOf(const Record& scene, QList<Record> credits) const;
    void addTodaysCredits(const Record& scene, ProgressReportFigures& figures) const;

    const ProgressReportContext& context_;
    bool withPartials_;
    QHash<QString, QList<Record>> creditsByScene_;
    QSet<QString> completedToday_;
};

}  // namespace kestrix
