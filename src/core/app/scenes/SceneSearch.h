#pragma once

#include <QString>
#include <QStringList>

#include "app/scenes/SceneSearchResult.h"

namespace kestrix {

class SceneLookups;
class SceneQueries;

// The two searches of the current versions list.
//
// Scene search, within one episode: the criteria are terms separated by
// commas. A term that starts with a digit is a scene number ("12", "12A") or
// an inclusive range of scene numbers in natural order ("12-15"); any other
// term matches a scene whose number equals it or whose heading, slug or set
// contains it. Letters match without regard to case.
//
// Script-text search, over the current scenes of every episode: a scene
// matches when the text or the character cue of one of its script parts
// contains the words typed, without regard to case.
class SceneSearch {
public:
    SceneSearch(const SceneQueries& queries, const SceneLookups& lookups);

    // Runs whichever searches have text; with both, a scene must match both.
    SceneSearchResult retainCurrentScenes(const QString& sceneCriteria, const QString& scriptText,
                                          const QString& episodeUUID) const;
    SceneSearchResult searchInScenes(const QString& criteria, const QString& episodeUUID) const;
    SceneSearchResult searchInScriptText(const QString& text) const;

private:
    bool sceneMatchesTerm(const Record& scene, const QString& term) const;
    static bool isSceneNumberTerm(const QString& term);
    static bool inRange(const QString& sceneNumber, const QString& range);

    const SceneQueries& queries_;
    const SceneLookups& lookups_;
};

}  // namespace kestrix
