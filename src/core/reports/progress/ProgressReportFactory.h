#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "reports/engine/ReportPageSetup.h"
#include "reports/progress/DailyProgressReport.h"
#include "reports/progress/ProgressReportKind.h"

namespace kestrix {

class Production;

// Makes built progress reports for the command line, the windows and the
// daily batch.
class ProgressReportFactory {
public:
    // The report of one shoot day, computed and paginated. `style` 0 takes the
    // production's setting; an empty `episodeUUID` takes the first episode
    // shot on the day (or the production's first). Without `setup`, the
    // production's paper with the interactive margins.
    static std::unique_ptr<DailyProgressReport> make(Production& production, const QString& dayUUID,
                                                     ProgressReportKind kind, bool includeOtherUnits, int version,
                                                     int style, const QString& episodeUUID, const QDateTime& printedAt,
                                                     const std::optional<ReportPageSetup>& setup = std::nullopt);

    // The production's page design: 2 and 3 as set, anything else 1.
    static int styleFromSetting(const Production& production);
    // The episodes of the scenes shot on the day (with other units: on its
    // report group), in episode order; the production's first episode when none.
    static QStringList episodesOfDay(Production& production, const QString& dayUUID, bool includeOtherUnits);
};

}  // namespace kestrix
