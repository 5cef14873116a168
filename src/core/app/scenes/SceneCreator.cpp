/*
 * Creates new scenes in a production along with the records they need. Every scene starts from
 * newScene's defaults and is inserted by insertWithScriptPart together with one script part
 * holding placeholder text. addScene numbers, orders and places a single ordinary, wish-list or
 * placeholder scene using the episode's queries. addScenesForCommercial makes a run of numbered
 * scenes that share one new location and one new revision, and logs each one as an added eighth.
 */
#include "app/scenes/SceneCreator.h"

#include <QDate>

#include "app/scenes/ManualEighthsChangeLog.h"
#include "app/scenes/SceneLogDay.h"
#include "app/scenes/SceneQueries.h"
#include "model/Production.h"
#include "ui/Messages.h"

namespace kestrix {

namespace {

constexpr int kFirstSceneNumberOfAnEmptyEpisode = 101;

QString todayAsRevisionDate() {
    return SceneLogDay::todayText(QDate::currentDate());
}

}  // namespace

SceneCreator::SceneCreator(Production& production, const SceneQueries& queries)
    : production_(production), queries_(queries) {}

QString SceneCreator::nextSceneNumber(const QString& episodeUUID) const {
    const int highest = queries_.highestSceneNumberForEpisode(episodeUUID);
    // An answer of 0 from the query starts numbering at 101; otherwise the number is one above it,
    // so a highest of 115 gives "116".
    return QString::number(highest == 0 ? kFirstSceneNumberOfAnEmptyEpisode : highest + 1);
}

Record SceneCreator::newScene(const QString& episodeUUID) const {
    Record scene = production_.newRecord(QStringLiteral("tblScene"));
    scene.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    scene.setValue(QStringLiteral("episodeUUID"), episodeUUID);
    scene.setValue(QStringLiteral("includedFlag"), 1);
    // Every new scene starts as one eighth in the script; addScene later sets a placeholder to 0.
    scene.setValue(QStringLiteral("scriptedEighths"), 1);
    scene.setValue(QStringLiteral("sceneLocationUUID"), QString());
    return scene;
}

Record SceneCreator::addScene(const QString& episodeUUID, Kind kind) {
    Record scene = newScene(episodeUUID);
    const bool wish = kind == Kind::WishList;
    // Wish-list scenes get no number and are not the current version.
    scene.setValue(QStringLiteral("sceneNumber"), wish ? QString() : nextSceneNumber(episodeUUID));
    scene.setValue(QStringLiteral("currentVersionFlag"), wish ? 0 : 1);
    scene.setValue(QStringLiteral("wishListFlag"), wish ? 1 : 0);
    // The page number and revision come from the episode's last page and latest revision; when no
    // revision is found the field is left unset.
    scene.setValue(QStringLiteral("scriptPageNumber"), queries_.lastPageNumberForEpisodeUUID(episodeUUID));
    if (auto revision = queries_.latestScriptRevisionForEpisodeUUID(episodeUUID))
        scene.setValue(QStringLiteral("scriptRevisionUUID"), revision->uuid());
    scene.setValue(QStringLiteral("sortOrder"), queries_.newSceneSortOrderForEpisodeUUID(episodeUUID));
    scene.setValue(QStringLiteral("hasHeadingFlag"), 1);
    if (kind == Kind::Placeholder) {
        scene.setValue(QStringLiteral("scriptedEighths"), 0);
        scene.setValue(QStringLiteral("placeholderSceneFlag"), 1);
    }
    insertWithScriptPart(scene);
    return scene;
}

// The scene is inserted before its script part, which points back at it by uuid and copies its
// page number as text.
void SceneCreator::insertWithScriptPart(Record& scene) {
    production_.insert(scene);
    Record part = production_.newRecord(QStringLiteral("tblScriptPart"));
    part.setValue(QStringLiteral("sceneUUID"), scene.uuid());
    part.setValue(QStringLiteral("pageNumber"), scene.text(QStringLiteral("scriptPageNumber")));
    part.setValue(QStringLiteral("pageOrder"), 1);
    part.setValue(QStringLiteral("partType"), 1);
    part.setValue(QStringLiteral("scriptText"), Messages::text("UNSPECIFIED"));
    production_.insert(part);
}

QList<Record> SceneCreator::addScenesForCommercial(const QString& episodeUUID, int count, int firstSceneNumber,
                                                   const LogDay& day) {
    const Record location = addSceneLocation(Messages::text("UNSPECIFIED"));
    const Record revision = addScriptRevision(episodeUUID, Messages::text("GENERIC"));
    // Sort orders continue above the production-wide maximum, not the episode's, so a base of 40
    // and a count of 3 give 41, 42 and 43.
    const int sortOrderBase = queries_.maxSceneSortOrder();
    ManualEighthsChangeLog log(production_);
    QList<Record> scenes;
    // Numbers run consecutively from firstSceneNumber: 5 with a count of 3 gives "5", "6" and "7".
    // A count of 0 or less still creates the location and revision but returns no scenes.
    for (int i = 1; i <= count; ++i) {
        Record scene = newScene(episodeUUID);
        scene.setValue(QStringLiteral("sceneNumber"), QString::number(firstSceneNumber + i - 1));
        scene.setValue(QStringLiteral("currentVersionFlag"), 1);
        scene.setValue(QStringLiteral("scriptPageNumber"), QStringLiteral("1"));
        scene.setValue(QStringLiteral("scriptRevisionUUID"), revision.uuid());
        scene.setValue(QStringLiteral("sceneLocationUUID"), location.uuid());
        scene.setValue(QStringLiteral("sortOrder"), sortOrderBase + i);
        insertWithScriptPart(scene);
        // Each scene is logged as Added with 1 eighth, matching the scriptedEighths that newScene
        // gives it, against the shared revision.
        log.logManualChange(scene.text(QStringLiteral("sceneNumber")), {ManualEighthsChangeLog::ChangeType::Added, 1},
                            day, revision.uuid());
        scenes << scene;
    }
    return scenes;
}

Record SceneCreator::addSceneLocation(const QString& title) {
    Record location = production_.newRecord(QStringLiteral("tblSceneLocation"));
    location.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    location.setValue(QStringLiteral("title"), title);
    production_.insert(location);
    return location;
}

Record SceneCreator::addScriptRevision(const QString& episodeUUID, const QString& title) {
    Record revision = production_.newRecord(QStringLiteral("tblScriptRevision"));
    revision.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    revision.setValue(QStringLiteral("episodeUUID"), episodeUUID);
    revision.setValue(QStringLiteral("title"), title);
    revision.setValue(QStringLiteral("revisionDate"), todayAsRevisionDate());
    revision.setValue(QStringLiteral("importDate"), todayAsRevisionDate());
    // The import order is one above the highest in use, so each new revision takes the next
    // number.
    revision.setValue(QStringLiteral("importOrder"), queries_.maxScriptRevisionImportOrder() + 1);
    production_.insert(revision);
    return revision;
}

}  // namespace kestrix
