#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;
class RecordStore;

// The script's questions to the production: scene versions, parts,
// characters, lookups and the breakdown links that hang off script parts.
// Scenes are those of one episode in an episodic production and of the whole
// production otherwise. Scene numbers compare without regard to case.
class ScriptQueries {
public:
    ScriptQueries(Production& production, const QString& episodeUUID);

    Production& production() const { return production_; }
    const QString& episodeUUID() const { return episodeUUID_; }
    bool episodic() const;

    // Scene versions.
    QList<Record> currentScenes() const;
    std::optional<Record> currentVersionOfScene(const QString& sceneNumber) const;
    // The latest version of the scene's number made before its revision.
    std::optional<Record> previousVersionOfScene(const Record& scene) const;
    // Every earlier version of the scene's number, the latest first.
    QList<Record> earlierVersionsOfScene(const Record& scene) const;
    QList<Record> scriptParts(const QString& sceneUUID) const;
    QList<Record> charactersInScene(const QString& sceneUUID) const;
    bool anyCameraLinesForSceneUUID(const QString& sceneUUID) const;
    QList<Record> stripScenes(const QString& sceneUUID) const;

    // Characters: series characters and, in an episodic production, those of
    // the episode.
    QList<Record> characters() const;
    std::optional<Record> characterForNameOrAlias(const QString& name) const;
    // Whether cues of this episode name the character: a series character or
    // one of the episode.
    bool cuesCanName(const Record& character) const;
    // Over the current scenes: the scenes each character UUID is in, and the
    // speeches per upper-cased cue name.
    QHash<QString, int> sceneCountsByCharacter() const;
    QHash<QString, int> speechCountsByCueName() const;

    // Heading lookups.
    QList<Record> intExts() const;
    QStringList dayNightTitles() const;
    QList<Record> scriptElements() const;

    // Breakdown links of a script part.
    QList<Record> stripScriptParts(const QString& scriptPartUUID) const;
    QList<Record> stripScriptPartSelections(const QString& stripScriptPartUUID) const;
    QList<Record> elementScriptParts(const QString& scriptPartUUID) const;
    // Deletes the strip script part with its selections.
    void deleteStripScriptPart(const Record& stripScriptPart, const QString& deleteGroupUUID);

    // Shoot days: the counting days of the main unit's blocks in use.
    QList<Record> shootDays() const;
    // The calendar date of a shoot day; nullopt when it has none.
    std::optional<QDate> dateForStripBoardDay(const QString& stripBoardDayUUID) const;

private:
    RecordStore& store() const;
    QString episodeCondition() const;
    QVariantList withEpisode(QVariantList values) const;

    Production& production_;
    QString episodeUUID_;
};

}  // namespace kestrix
