#pragma once

#include <QString>

#include "model/SettingsKeys.h"

#include "model/Record.h"
#include "reports/progress/ProgressReportFigures.h"

namespace kestrix {

class Production;
class ProgressReportContext;

// Computes every figure and list of the progress report of one shoot day and
// one episode (see ProgressReportFigures). Partial credits count when the
// production's setting asks for them.
class ProgressReportCalculator {
public:
    static inline const QString kIncludePartialsKey = QString::fromLatin1(keys::IncludePartialsInDailyProgressReport);

    ProgressReportCalculator(Production& production, QString stripBoardDayUUID, bool includeOtherUnits,
                             QString episodeUUID);

    ProgressReportFigures compute() const;
    bool includesPartials() const;

    // The day's production notes in sort order, each trimmed, empty ones left
    // out; with other units the notes of the report group's other days follow.
    // In an episodic production only notes of the report's episode (or of none).
    QStringList productionNotesWithEpisode(const ProgressReportContext& context) const;

private:
    void addHeader(const ProgressReportContext& context, ProgressReportFigures& figures) const;
    void addScriptAsWritten(const ProgressReportContext& context, ProgressReportFigures& figures) const;
    void addDayTimes(const ProgressReportContext& context, ProgressReportFigures& figures) const;

    Production& production_;
    QString stripBoardDayUUID_;
    bool includeOtherUnits_;
    QString episodeUUID_;
};

}  // namespace kestrix
