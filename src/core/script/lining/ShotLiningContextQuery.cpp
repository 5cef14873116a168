/*
 * Reads a shot's record and its scenes, cameras and takes into a lining context; a shot that does
 * not exist gives an empty context.
 */
#include "script/lining/ShotLiningContextQuery.h"

#include <QHash>

#include "model/Production.h"
#include "shots/ShotQueries.h"

namespace kestrix {

ShotLiningContext ShotLiningContextQuery::forShot(const QString& shotUUID, const QString& takeUUID) const {
    ShotLiningContext context;
    const std::optional<Record> shot = production_.get(QStringLiteral("tblShot"), shotUUID);
    if (!shot) return context;
    const ShotQueries queries(production_);
    context.shotUUID = shotUUID;
    context.stripBoardDayUUID = shot->text(QStringLiteral("stripBoardDayUUID"));
    context.slate = shot->text(QStringLiteral("slates"));
    context.isWildTrack = shot->text(QStringLiteral("shotType")).toUpper() == QStringLiteral("WILD TRACK");
    context.scenes = queries.scenesInShot(shotUUID);
    QHash<QString, QString> titles;
    for (const Record& type : queries.cameraTypes()) titles.insert(type.uuid(), type.text(QStringLiteral("title")));
    for (const Record& camera : queries.cameras(shotUUID)) {
        // Each camera gets its camera type's title; an unknown type leaves the title empty.
        ShotCamera line{camera, camera.text(QStringLiteral("cameraTypeUUID")), {}, {}, {}, {}};
        line.title = titles.value(line.cameraTypeUUID);
        context.cameras << line;
    }
    const QList<Record> takes = queries.takes(shotUUID);
    // The loop keeps the last matching take, so with no take asked for it ends on the last listed
    // take. A take UUID that matches nothing leaves the take fields empty and 0.
    for (const Record& take : takes)
        if (takeUUID.isEmpty() || take.uuid() == takeUUID) {
            context.takeUUID = take.uuid();
            context.takeNumber = int(take.integer(QStringLiteral("takeNumber")));
        }
    // A setup with no takes at all counts as being on its first take.
    context.isFirstTake = takes.isEmpty() || takes.first().uuid() == context.takeUUID;
    return context;
}

}  // namespace kestrix
