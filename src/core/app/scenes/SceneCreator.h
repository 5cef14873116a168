#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;
class SceneQueries;
struct LogDay;

// Creates the scenes the scene lists add by hand, each with its one script
// part, a heading reading "UNSPECIFIED". Callers own the transaction.
class SceneCreator {
public:
    enum class Kind {
        Regular,      // the next scene number, one eighth, current version
        Placeholder,  // as Regular but no eighths, marked as a placeholder
        WishList,     // no number, not a current version, on the wish list
    };

    SceneCreator(Production& production, const SceneQueries& queries);

    // The number of a new scene: one more than the episode's highest scene
    // number, or "101" when the episode has no numbered scene.
    QString nextSceneNumber(const QString& episodeUUID) const;

    // A new scene of the episode, inserted with its script part.
    Record addScene(const QString& episodeUUID, Kind kind);

    // `count` scenes numbered from `firstSceneNumber` for a commercial: a new
    // "UNSPECIFIED" set and a new "GENERIC" revision of the episode, each
    // scene logged as added on `day`.
    QList<Record> addScenesForCommercial(const QString& episodeUUID, int count, int firstSceneNumber,
                                         const LogDay& day);

private:
    Record newScene(const QString& episodeUUID) const;
    void insertWithScriptPart(Record& scene);
    Record addSceneLocation(const QString& title);
    Record addScriptRevision(const QString& episodeUUID, const QString& title);

    Production& production_;
    const SceneQueries& queries_;
};

}  // namespace kestrix
