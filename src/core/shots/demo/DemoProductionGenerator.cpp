#include "shots/demo/DemoProductionGenerator.h"

#include <QRandomGenerator>

#include "model/DatabaseError.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "shots/demo/DemoDayLogger.h"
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
    const QList<Record> scenes = DemoScript(production_, episodeUUID).scenes(options.scenes, random);
    if (scenes.isEmpty()) throw DatabaseError("The production has no scenes to shoot.");

    ScriptedUserInterface ui;
    NotificationCenter notifications;
    const QList<Record> days = DemoShootDays(production_, ui, notifications).addDays(options.days, options.firstDay);
    const QString soundRollKey = QString::fromLatin1(keys::LastSoundRoll);
    if (production_.settingValueForKey(soundRollKey).isEmpty()) production_.setSettingValue(QStringLiteral("SR1"), soundRollKey);

    DemoDayLogger logger(production_, episodeUUID, scenes);
    int sceneCursor = -1;
    for (int index = 0; index < days.size(); ++index) {
        // A shoot day is written as one transaction: quick, and all or nothing.
        Transaction transaction(production_.database());
        logger.logDay(days[index].uuid(), options.seed + quint32(index) * 7919u, &sceneCursor);
        transaction.commit();
        if (progress) progress(index + 1, int(days.size()));
    }
    return count();
}

DemoSummary DemoProductionGenerator::count() const {
    DemoSummary summary;
    RecordStore& store = production_.store();
    const QString live = QStringLiteral("DeletedFlag = 0");
    summary.scenes = store.count(QStringLiteral("tblScene"), live);
    summary.days = store.count(QStringLiteral("tblStripBoardDay"), QStringLiteral("accountingDayNumber >= 1 AND ") + live);
    summary.setups = store.count(QStringLiteral("tblShot"), live);
    summary.takes = store.count(QStringLiteral("tblTake"), live);
    summary.clips = store.count(QStringLiteral("tblClip"), live);
    return summary;
}

}  // namespace kestrix
