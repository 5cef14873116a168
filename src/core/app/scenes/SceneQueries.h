#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;
class SqliteStatement;

// The scene queries of the scene lists: current versions, previous versions
// and the wish list of an episode, the versions of one scene number, and the
// figures a new scene is numbered and placed by.
//
// A scene belongs to the current versions while its currentVersionFlag is 1;
// older versions of the same number have 0. Wish-list scenes (wishListFlag 1)
// are in neither list. In a feature production the scenes of its one episode
// and scenes stored without an episode are read together.
class SceneQueries {
public:
    explicit SceneQueries(Production& production);

    // Lists of one episode, in sort order.
    QList<Record> retainScenesCurrent(const QString& episodeUUID) const;
    QList<Record> retainScenesPrevious(const QString& episodeUUID) const;
    QList<Record> retainScenesWishList(const QString& episodeUUID) const;
    // The current versions of every episode.
    QList<Record> retainAllScenesCurrent() const;
    // Every version (current and previous) of a scene number in an episode.
    QList<Record> retainScenesForSceneNumber(const QString& sceneNumber, const QString& episodeUUID) const;
    std::optional<Record> currentVersionOfScene(const QString& sceneNumber, const QString& episodeUUID) const;
    std::optional<Record> getSceneForUUID(const QString& sceneUUID) const;

    // Numbering and placing a new scene.
    int highestSceneNumberForEpisode(const QString& episodeUUID) const;
    QString lastPageNumberForEpisodeUUID(const QString& episodeUUID) const;
    int newSceneSortOrderForEpisodeUUID(const QString& episodeUUID) const;
    int maxSceneSortOrder() const;

    // Script revisions.
    bool hasScriptRevisions() const;
    std::optional<Record> latestScriptRevisionForEpisodeUUID(const QString& episodeUUID) const;
    int maxScriptRevisionImportOrder() const;

    // What hangs off a scene.
    bool anyShotsForSceneUUID(const QString& sceneUUID) const;
    QSet<QString> sceneUUIDsWithShots() const;
    QList<Record> retainScriptParts(const QString& sceneUUID) const;  // in page order
    QList<Record> retainCharacterInScenes(const QString& sceneUUID) const;
    // "Day-Unit" of the first credit that completed each scene.
    QHash<QString, QString> dayCreditedTextsBySceneUUID() const;

    // Runs one of our own statements and hands every row to `row`.
    void eachRow(const QString& sql, const QVariantList& values,
                 const std::function<void(const SqliteStatement&)>& row) const;

    Production& production() const { return production_; }

private:
    QList<Record> scenesOfEpisode(const QString& condition, const QString& episodeUUID,
                                  const QVariantList& more = {}) const;
    QString episodeCondition() const;

    Production& production_;
};

}  // namespace kestrix
