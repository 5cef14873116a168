/*
 * Compares one script revision of an episode with an earlier one, scene by scene. The constructor
 * resolves which two revisions to compare, then for each scene of the chosen revision finds its
 * version at the earlier revision through previousVersionOfScene and turns both into page eighths
 * and running seconds with versionOf. Each row shows both values and their signed difference, and
 * a final row carries the summed differences.
 */
#include "reports/lists/ReportScriptRevisionDifferential.h"

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

namespace {

// A typographic minus sign, not a hyphen, prefixes negative differences.
const QString kMinus = QStringLiteral("\u2212");
const QString kNotAvailable = QStringLiteral("N/A");

// Eight columns whose widths add to 1.0; the last has no heading and every row leaves it empty.
QList<ListTable::Column> columns() {
    return {{QStringLiteral("Scene"), 0.10},    {QStringLiteral("Pages"), 0.13},    {QStringLiteral("Previous"), 0.13},
            {QStringLiteral("Difference"), 0.14}, {QStringLiteral("ERT"), 0.12},     {QStringLiteral("Previous"), 0.12},
            {QStringLiteral("Difference"), 0.14}, {QString(), 0.12}};
}

struct Version {
    bool exists = false;
    int eighths = 0;
    int seconds = 0;
};

// A missing scene, or one not included, counts as not existing with zero eighths and seconds, so
// its side of a difference adds nothing.
Version versionOf(const std::optional<Record>& scene) {
    if (!scene || scene->integer(QStringLiteral("includedFlag")) != 1) return {};
    return {true, int(scene->integer(QStringLiteral("scriptedEighths"))), int(scene->integer(QStringLiteral("estimatedRunningTime")))};
}

}  // namespace

// Zero prints unsigned; otherwise the sign goes before the magnitude, e.g. -3 becomes the minus
// sign followed by stringWithPages(3).
QString ReportScriptRevisionDifferential::signedPages(int eighths) {
    if (eighths == 0) return QStringLiteral("0");
    return (eighths > 0 ? QStringLiteral("+") : kMinus) + MeasureText::stringWithPages(std::abs(eighths));
}

QString ReportScriptRevisionDifferential::signedTime(int seconds) {
    if (seconds == 0) return QStringLiteral("0:00");
    return (seconds > 0 ? QStringLiteral("+") : kMinus) + MeasureText::stringWithMinSec(std::abs(seconds));
}

ReportScriptRevisionDifferential::ReportScriptRevisionDifferential(Production& production, const QString& episodeUUID,
                                                                   const QString& revisionUUID,
                                                                   const QString& previousRevisionUUID,
                                                                   const ReportPageSetup& setup, const QDateTime& printedAt)
    : ListTableReport(production, columns(), setup, printedAt), episodeUUID_(episodeUUID) {
    setReportTitle(QStringLiteral("SCRIPT REVISION DIFFERENTIAL"));
    // The episode number joins the title only for productions with two or more episodes.
    if (production.episodes().size() >= 2)
        if (const auto episode = production.get(QStringLiteral("tblEpisode"), episodeUUID))
            setScreenplayTitle(QStringLiteral("%1 - EP: %2").arg(production.title(), episode->text(QStringLiteral("episodeNumber"))));
    const QList<Record> revisions = production.store().select(
        QStringLiteral("tblScriptRevision"), QStringLiteral("episodeUUID = ? AND DeletedFlag = 0"), {episodeUUID},
        QStringLiteral("importOrder, rowid"));
    // Without revisions the report stays empty, with no subheading and no total row.
    if (revisions.isEmpty()) return;
    // An empty or unmatched revision UUID falls back to the newest revision by import order.
    int thisIndex = int(revisions.size()) - 1;
    for (int i = 0; i < revisions.size(); ++i)
        if (revisions[i].uuid() == revisionUUID) thisIndex = i;
    // Defaults to the revision just before; for the first revision this is -1, meaning nothing to
    // compare, so every earlier value prints N/A.
    int previousIndex = thisIndex - 1;
    for (int i = 0; i < revisions.size(); ++i)
        if (revisions[i].uuid() == previousRevisionUUID) previousIndex = i;
    const Record& revision = revisions[thisIndex];
    setSubHeading(previousIndex >= 0 ? QStringLiteral("%1 / %2").arg(revision.text(QStringLiteral("title")),
                                                                      revisions[previousIndex].text(QStringLiteral("title")))
                                     : revision.text(QStringLiteral("title")));
    // The two import orders bound which earlier scene versions qualify in previousVersionOfScene;
    // -1 when there is no previous revision.
    const int thisOrder = int(revision.integer(QStringLiteral("importOrder")));
    const int previousOrder = previousIndex >= 0 ? int(revisions[previousIndex].integer(QStringLiteral("importOrder"))) : -1;

    int eighthsTotal = 0, secondsTotal = 0;
    const QList<Record> scenes = production.store().select(
        QStringLiteral("tblScene"), QStringLiteral("episodeUUID = ? AND scriptRevisionUUID = ? AND wishListFlag = 0 AND DeletedFlag = 0"),
        {episodeUUID, revision.uuid()}, QStringLiteral("sortOrder, rowid"));
    for (const Record& scene : scenes) {
        const Version now = versionOf(scene);
        // With no previous revision the before side is an empty Version, so the difference equals
        // the current value.
        const Version before = previousIndex >= 0 ? versionOf(previousVersionOfScene(scene, thisOrder, previousOrder)) : Version{};
        const int eighths = now.eighths - before.eighths;
        const int seconds = now.seconds - before.seconds;
        // Differences add into the totals even when one side is N/A, since that side counts as
        // zero.
        eighthsTotal += eighths;
        secondsTotal += seconds;
        const auto pages = [](const Version& v) { return v.exists ? MeasureText::stringWithPages(v.eighths) : kNotAvailable; };
        const auto time = [](const Version& v) { return v.exists ? MeasureText::stringWithMinSec(v.seconds) : kNotAvailable; };
        mutableTable().addRow({{scene.text(QStringLiteral("sceneNumber"))}, {pages(now)}, {pages(before)}, {signedPages(eighths)},
                               {time(now)}, {time(before)}, {signedTime(seconds)}, {}});
    }
    mutableTable().addRow({{QStringLiteral("Total Differences")}, {}, {}, {signedPages(eighthsTotal)}, {}, {},
                           {signedTime(secondsTotal)}, {}},
                          true);
}

// The newest version of the scene (same number, same episode) made in the
// previous revision or before it.
std::optional<Record> ReportScriptRevisionDifferential::previousVersionOfScene(const Record& scene, int thisImportOrder,
                                                                               int previousImportOrder) const {
    // Returns the first version, in the order earlierVersionsOfScene yields them, whose revision
    // exists, is not deleted, is no later than the previous revision and strictly earlier than
    // this one; with none it returns nullopt, which versionOf turns into N/A.
    Production& production = *this->production();
    for (const Record& version : ScriptQueries(production, episodeUUID_).earlierVersionsOfScene(scene)) {
        const std::optional<Record> revision =
            production.get(QStringLiteral("tblScriptRevision"), version.text(QStringLiteral("scriptRevisionUUID")));
        if (!revision || revision->integer(QStringLiteral("DeletedFlag")) != 0) continue;
        const int order = int(revision->integer(QStringLiteral("importOrder")));
        if (order <= previousImportOrder && order < thisImportOrder) return version;
    }
    return std::nullopt;
}

}  // namespace kestrix
