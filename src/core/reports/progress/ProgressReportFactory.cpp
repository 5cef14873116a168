/*
 * Builds finished progress reports. It picks the episode, has ProgressReportCalculator compute the
 * figures, and settles the page style and setup. It then constructs a DailyProgressReport and
 * calls build() before handing the report over.
 */
#include "reports/progress/ProgressReportFactory.h"

#include <QSet>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"
#include "reports/progress/ProgressDayClassifier.h"
#include "reports/progress/ProgressReportCalculator.h"

namespace kestrix {

namespace {

// The episodes of the scenes linked to the day's live shots; a deleted shot or a deleted
// shot-scene link adds nothing.
const QString kEpisodesShotOnDay = QStringLiteral(
    "SELECT DISTINCT sc.episodeUUID FROM tblShot s "
    "JOIN tblShotScene ss ON ss.shotUUID = s.shotUUID AND ss.DeletedFlag = 0 "
    "JOIN tblScene sc ON sc.sceneUUID = ss.sceneUUID "
    "WHERE s.stripBoardDayUUID = ? AND s.DeletedFlag = 0");

}  // namespace

std::unique_ptr<DailyProgressReport> ProgressReportFactory::make(Production& production, const QString& dayUUID,
                                                                 ProgressReportKind kind, bool includeOtherUnits,
                                                                 int version, int style, const QString& episodeUUID,
                                                                 const QDateTime& printedAt,
                                                                 const std::optional<ReportPageSetup>& setup) {
    QString episode = episodeUUID;
    // When the list is empty, which happens only in a production without episodes, value(0) gives
    // an empty string and the calculator receives that as the episode.
    if (episode.isEmpty()) episode = episodesOfDay(production, dayUUID, includeOtherUnits).value(0);
    ProgressReportFigures figures = ProgressReportCalculator(production, dayUUID, includeOtherUnits, episode).compute();
    // A style of 0 reads the production's setting; any other value is passed through as given.
    const DailyProgressReport::Options options{kind, includeOtherUnits, version,
                                               style == 0 ? styleFromSetting(production) : style};
    auto report = std::make_unique<DailyProgressReport>(
        production, std::move(figures), options, setup.value_or(ReportPageSetup::forProduction(production)), printedAt);
    report->build();
    return report;
}

int ProgressReportFactory::styleFromSetting(const Production& production) {
    const int style = production.settingValueForKey(QString::fromLatin1(keys::ProgressReportStyle)).trimmed().toInt();
    // Example: a setting of " 3" trims to 3 and is kept, while "4" or a non-number (toInt gives 0)
    // falls back to 1.
    return style == 2 || style == 3 ? style : 1;
}

QStringList ProgressReportFactory::episodesOfDay(Production& production, const QString& dayUUID,
                                                 bool includeOtherUnits) {
    const ProgressDayClassifier days(production, dayUUID, includeOtherUnits);
    QStringList dayUUIDs{dayUUID};
    // Collects the report day plus every day the classifier counts as today. Episodes found on
    // more than one of these days collapse into one entry of the QSet.
    for (const Record& day : days.todayDays()) dayUUIDs << day.uuid();
    QSet<QString> shot;
    SqliteStatement& query = production.database().statement(kEpisodesShotOnDay);
    for (const QString& day : dayUUIDs) {
        query.bindAll({day});
        while (query.step()) shot << query.text(0);
        // Resetting after each day lets the same prepared statement be bound again for the next
        // day.
        query.reset();
    }
    QStringList episodes;
    // Walking production.episodes() rather than the set gives episode order, not query order.
    for (const Record& episode : production.episodes())
        if (shot.contains(episode.uuid())) episodes << episode.uuid();
    if (episodes.isEmpty() && !production.episodes().isEmpty()) episodes << production.episodes().first().uuid();
    return episodes;
}

}  // namespace kestrix
