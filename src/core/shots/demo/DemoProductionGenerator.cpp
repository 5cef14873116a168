/*
 * Turns a production with an episode into a logged shoot. generate takes the first episode's
 * scenes, measures them in sceneLengths and lets DemoSchedule plan the days. It then creates the
 * days' strip-board records in addShootDays and logs each plan with one DemoDayLogger. Finally it
 * adds the report groups and counts the live records. Every random choice comes from options.seed,
 * so the same options give the same production.
 */
#include "shots/demo/DemoProductionGenerator.h"

#include <QRandomGenerator>
#include <algorithm>

#include "model/DatabaseError.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "shots/demo/DemoDayLogger.h"
#include "shots/demo/DemoReportGroups.h"
#include "shots/demo/DemoSchedule.h"
#include "shots/demo/DemoScript.h"
#include "shots/demo/DemoShootDays.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

namespace kestrix {

DemoSummary DemoProductionGenerator::generate(const DemoOptions& options, const Progress& progress) {
    const QList<Record> episodes = production_.episodes();
    if (episodes.isEmpty()) throw DatabaseError("The production has no episode to shoot.");
    const QString episodeUUID = episodes.first().uuid();
    QRandomGenerator random(options.seed);
    // Existing current scenes are used as they are; options.scenes matters only when there are
    // none.
    const QList<Record> scenes = DemoScript(production_, episodeUUID).scenes(options.scenes, random);
    if (scenes.isEmpty()) throw DatabaseError("The production has no scenes to shoot.");

    const QList<DemoDayPlan> plans = DemoSchedule(sceneLengths(scenes), options.seed).plan(options.days);
    const QList<QString> dayUUIDs = addShootDays(plans, options);
    const QString soundRollKey = QString::fromLatin1(keys::LastSoundRoll);
    // The roll is set only when the setting is empty, so a roll already recorded is kept.
    if (production_.settingValueForKey(soundRollKey).isEmpty()) production_.setSettingValue(QStringLiteral("SR1"), soundRollKey);

    // One logger serves every day, so whatever it keeps between calls carries over from day to
    // day.
    DemoDayLogger logger(production_, episodeUUID, scenes);
    for (qsizetype index = 0; index < plans.size(); ++index) {
        // A shoot day is written as one transaction: quick, and all or nothing.
        Transaction transaction(production_.database());
        // Each day gets its own seed, wrapping in 32 bits: seed 100 and index 3 give 100 + 3 ×
        // 7919 = 23857.
        logger.logDay(dayUUIDs[index], plans[index], options.seed + quint32(index) * 7919u);
        transaction.commit();
        // Progress is reported after the commit. It counts plans, and second-unit days are plans
        // of their own, so the total can exceed options.days.
        if (progress) progress(int(index) + 1, int(plans.size()));
    }
    DemoReportGroups::add(production_);
    return count();
}

// Short exterior scenes without dialogue are the second unit's.
QList<DemoSceneLength> DemoProductionGenerator::sceneLengths(const QList<Record>& scenes) const {
    QList<DemoSceneLength> lengths;
    for (const Record& scene : scenes) {
        DemoSceneLength length;
        length.eighths = std::max(1, int(scene.integer(QStringLiteral("scriptedEighths"))));
        // A scene qualifies only when all three tests pass; the database count runs only when the
        // first two pass, since && stops early.
        length.secondUnit = length.eighths <= kSecondUnitEighths &&
                            scene.text(QStringLiteral("sceneHeading")).startsWith(QLatin1String("EXT.")) &&
                            production_.store().count(QStringLiteral("tblScriptPart"),
                                                      QStringLiteral("sceneUUID = ? AND partType IN (3, 5) AND DeletedFlag = 0"),
                                                      {scene.uuid()}) == 0;
        lengths << length;
    }
    return lengths;
}

// The main unit's days on consecutive weekdays, then the second unit's on
// some of those dates; returned in the order of the plans.
QList<QString> DemoProductionGenerator::addShootDays(const QList<DemoDayPlan>& plans, const DemoOptions& options) {
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    DemoShootDays shootDays(production_, ui, notifications);
    const QList<QDate> dates = DemoShootDays::weekdays(options.days, options.firstDay);
    const QList<Record> mainDays = shootDays.addDays(options.days, options.firstDay);
    QList<QDate> secondUnitDates;
    for (const DemoDayPlan& plan : plans)
        if (plan.secondUnit) secondUnitDates << dates.at(plan.dateIndex);
    const QList<Record> secondUnitDays = shootDays.addSecondUnitDays(secondUnitDates);
    QList<QString> dayUUIDs;
    qsizetype secondUnitIndex = 0;
    for (const DemoDayPlan& plan : plans)
        dayUUIDs << (plan.secondUnit ? secondUnitDays.at(secondUnitIndex++) : mainDays.at(plan.dateIndex)).uuid();
    return dayUUIDs;
}

DemoSummary DemoProductionGenerator::count() const {
    DemoSummary summary;
    RecordStore& store = production_.store();
    const QString live = QStringLiteral("DeletedFlag = 0");
    summary.scenes = store.count(QStringLiteral("tblScene"), live);
    // The counts cover the whole production, not just this run, and a day counts only when its
    // accounting day number is 1 or more.
    summary.days = store.count(QStringLiteral("tblStripBoardDay"), QStringLiteral("accountingDayNumber >= 1 AND ") + live);
    summary.setups = store.count(QStringLiteral("tblShot"), live);
    summary.takes = store.count(QStringLiteral("tblTake"), live);
    summary.clips = store.count(QStringLiteral("tblClip"), live);
    return summary;
}

}  // namespace kestrix
