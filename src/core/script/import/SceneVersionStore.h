#pragma once

#include <QList>
#include <optional>

#include "model/Record.h"

namespace kestrix {

struct ImportContext;
struct ImportedScene;
class ScriptPartMatcher;

// Stores a scene's new version. The existing version is archived as a new
// record with its parts and characters, and the new version takes the
// scene's UUID, so that everything that refers to the scene follows it; new
// parts that match old ones keep the old parts' UUIDs.
class SceneVersionStore {
public:
    SceneVersionStore(ImportContext& context, ScriptPartMatcher& matcher) : context_(context), matcher_(matcher) {}

    // Writes the incoming scene; its records then hold their stored UUIDs.
    void store(ImportedScene& incoming, const std::optional<Record>& existing);

private:
    void replaceExisting(ImportedScene& incoming, const Record& existing);
    void insertNew(ImportedScene& incoming);
    // Inserts the existing version under a new UUID as a previous version
    // and moves its characters-in-scene to it; returns its UUID.
    QString archive(const Record& existing);
    void moveOldParts(QList<Record>& oldParts, const QString& archivedUUID);
    void insertCharactersInScene(ImportedScene& incoming);
    void storeParts(ImportedScene& incoming, bool renumberPageOrder);

    ImportContext& context_;
    ScriptPartMatcher& matcher_;
};

}  // namespace kestrix
