/*
 * Filters an episode's current scenes by comma-separated scene criteria, all current scenes by
 * script text, or both together. Criteria go through searchInScenes and sceneMatchesTerm. Text
 * goes through one statement over script parts that also records which parts matched. When both
 * are given, the text result is cut down to the scenes that also pass the criteria.
 */
#include "app/scenes/SceneSearch.h"

#include <QSet>
#include <algorithm>

#include "app/scenes/NaturalSceneNumberOrder.h"
#include "app/scenes/SceneLookups.h"
#include "app/scenes/SceneQueries.h"
#include "model/SqliteStatement.h"

namespace kestrix {

namespace {

QString field(const Record& scene, const char* column) {
    return scene.text(QString::fromLatin1(column));
}

// Splits on commas, trims, and drops blank terms: "1-5, ,kitchen" gives ["1-5", "kitchen"].
QStringList termsOf(const QString& criteria) {
    QStringList terms;
    for (const QString& part : criteria.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty()) terms << part.trimmed();
    return terms;
}

bool contains(const QString& text, const QString& term) {
    return text.contains(term, Qt::CaseInsensitive);
}

}  // namespace

SceneSearch::SceneSearch(const SceneQueries& queries, const SceneLookups& lookups)
    : queries_(queries), lookups_(lookups) {}

SceneSearchResult SceneSearch::retainCurrentScenes(const QString& sceneCriteria, const QString& scriptText,
                                                   const QString& episodeUUID) const {
    const bool byScene = !sceneCriteria.trimmed().isEmpty();
    const bool byText = !scriptText.trimmed().isEmpty();
    if (byScene && !byText) return searchInScenes(sceneCriteria, episodeUUID);
    if (byText && !byScene) return searchInScriptText(scriptText);
    // With neither given, the result is empty and no query runs.
    if (!byScene) return {};
    // With both given, the text result keeps its map of matching parts, but its scene list, which
    // spans all episodes, is kept only for this episode's scenes that pass the criteria.
    SceneSearchResult result = searchInScriptText(scriptText);
    QSet<QString> inScenes;
    for (const Record& scene : searchInScenes(sceneCriteria, episodeUUID).scenes) inScenes.insert(scene.uuid());
    result.scenes.removeIf([&](const Record& scene) { return !inScenes.contains(scene.uuid()); });
    return result;
}

SceneSearchResult SceneSearch::searchInScenes(const QString& criteria, const QString& episodeUUID) const {
    const QStringList terms = termsOf(criteria);
    SceneSearchResult result;
    for (const Record& scene : queries_.retainScenesCurrent(episodeUUID)) {
        // A scene is kept when any one term matches.
        if (std::any_of(terms.begin(), terms.end(), [&](const QString& term) { return sceneMatchesTerm(scene, term); }))
            result.scenes << scene;
    }
    return result;
}

bool SceneSearch::sceneMatchesTerm(const Record& scene, const QString& term) const {
    const QString sceneNumber = field(scene, "sceneNumber").trimmed();
    // An exact number match, ignoring case, is tried first, so "12A" finds scene 12A directly.
    if (sceneNumber.compare(term, Qt::CaseInsensitive) == 0) return true;
    // A term starting with a digit is then tried only as a range, never as text. "3-7" can match,
    // but a non-matching "12B" has no dash and matches nothing.
    if (isSceneNumberTerm(term)) return inRange(sceneNumber, term);
    return contains(field(scene, "sceneHeading"), term) || contains(field(scene, "slug"), term) ||
           contains(lookups_.sceneLocationTitle(field(scene, "sceneLocationUUID")), term);
}

bool SceneSearch::isSceneNumberTerm(const QString& term) {
    return term.front().isDigit();
}

bool SceneSearch::inRange(const QString& sceneNumber, const QString& range) {
    const qsizetype dash = range.indexOf(QLatin1Char('-'));
    // The check fails when there is no dash or the dash comes first, when the scene has no number,
    // and (below) when the end is empty, as in "5-".
    if (dash <= 0 || sceneNumber.isEmpty()) return false;
    const QString first = range.left(dash).trimmed();
    const QString last = range.mid(dash + 1).trimmed();
    if (last.isEmpty()) return false;
    // Both ends are inclusive under natural scene-number order.
    return NaturalSceneNumberOrder::compare(first, sceneNumber) <= 0 &&
           NaturalSceneNumberOrder::compare(sceneNumber, last) <= 0;
}

SceneSearchResult SceneSearch::searchInScriptText(const QString& text) const {
    const QString wanted = text.trimmed();
    SceneSearchResult result;
    if (wanted.isEmpty()) return result;
    // Covers the script parts of the current, non-wish-list scenes of every episode. A part
    // matches on its text or character name, ignoring case, and its UUID is collected under its
    // scene in page order.
    queries_.eachRow(QStringLiteral("SELECT p.sceneUUID, p.scriptPartUUID, p.scriptText, p.character "
                                    "FROM tblScriptPart p JOIN tblScene s ON s.sceneUUID = p.sceneUUID "
                                    "WHERE s.currentVersionFlag = 1 AND s.wishListFlag = 0 AND s.DeletedFlag = 0 "
                                    "AND p.DeletedFlag = 0 ORDER BY p.pageOrder"),
                     {}, [&](const SqliteStatement& row) {
                         if (contains(row.text(2), wanted) || contains(row.text(3), wanted))
                             result.matchingScriptPartUUIDs[row.text(0)] << row.text(1);
                     });
    // Scenes are taken from retainAllScenesCurrent, so the result follows episode and scene sort
    // order rather than page order.
    for (const Record& scene : queries_.retainAllScenesCurrent())
        if (result.matchingScriptPartUUIDs.contains(scene.uuid())) result.scenes << scene;
    return result;
}

}  // namespace kestrix
