/*
 * Writes tblEighthsChanged records for an import. Each processed scene of the import's revision
 * has its scripted eighths and included flag compared to its previous version, which gives it no,
 * one or two change records. The date and strip board day on every record are fixed once, in the
 * constructor.
 */
#include "script/import/EighthsChangeLog.h"

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "script/import/ImportContext.h"
#include "script/import/ScriptDates.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

namespace {
const QString kEighths = QStringLiteral("scriptedEighths");
const QString kIncluded = QStringLiteral("includedFlag");
}  // namespace

EighthsChangeLog::EighthsChangeLog(ImportContext& context) : context_(context) {
    const QString day = context.request.stripBoardDayUUID;
    // With a day chosen, the date is that day's date, or today when the day has none, in transport
    // format, and the day UUID is recorded. Without one, it is today in script-date text and the
    // day UUID stays empty.
    const std::optional<QDate> dayDate = day.isEmpty() ? std::nullopt : context.queries.dateForStripBoardDay(day);
    if (!day.isEmpty()) {
        stripBoardDayUUID_ = day;
        changeDate_ = MeasureText::dateStringForTransportingFromDate(dayDate.value_or(context.request.today));
    } else {
        changeDate_ = ScriptDates::text(context.request.today);
    }
}

void EighthsChangeLog::recordChangesOfProcessedScenes() {
    // Scenes from other revisions are skipped.
    for (const Record& scene : context_.processed)
        if (scene.text(QStringLiteral("scriptRevisionUUID")) == context_.revisionUUID()) recordChanges(scene);
}

void EighthsChangeLog::recordChanges(const Record& scene) {
    const qint64 eighths = scene.integer(kEighths);
    const bool included = scene.integer(kIncluded) != 0;
    const std::optional<Record> previous = context_.queries.previousVersionOfScene(scene);
    // A scene with no previous version is Added with its full length, and one that isn't included
    // is also logged as Omitted, which makes two records.
    if (!previous) {
        add(scene, Added, eighths);
        if (!included) add(scene, Omitted, eighths);
        return;
    }
    const qint64 previousEighths = previous->integer(kEighths);
    const bool previousIncluded = previous->integer(kIncluded) != 0;
    // Inclusion changes win over length: dropped gives Omitted with the old length, restored gives
    // Added with the new length, otherwise the difference is logged. Previous 12 and now 15 gives
    // Grew 3; the same length and inclusion give no record.
    if (previousIncluded && !included)
        add(scene, Omitted, previousEighths);
    else if (!previousIncluded && included)
        add(scene, Added, eighths);
    else if (eighths > previousEighths)
        add(scene, Grew, eighths - previousEighths);
    else if (eighths < previousEighths)
        add(scene, Shrank, previousEighths - eighths);
}

void EighthsChangeLog::add(const Record& scene, int changeType, qint64 eighths) {
    Record change = context_.production.newRecord(QStringLiteral("tblEighthsChanged"));
    change.setValue(QStringLiteral("sceneNumber"), scene.text(QStringLiteral("sceneNumber")));
    change.setValue(QStringLiteral("changeType"), changeType);
    change.setValue(QStringLiteral("eighths"), eighths);
    change.setValue(QStringLiteral("method"), QStringLiteral("I"));
    change.setValue(QStringLiteral("stripBoardDayUUID"), stripBoardDayUUID_);
    change.setValue(QStringLiteral("changeDate"), changeDate_);
    change.setValue(QStringLiteral("scriptRevisionUUID"), context_.revisionUUID());
    context_.production.insert(change);
}

}  // namespace kestrix
