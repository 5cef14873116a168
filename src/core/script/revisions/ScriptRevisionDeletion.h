#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;

// Deletes the latest script revision of an episode and rolls every scene it
// changed back to the version of the revision before. The version made
// current again takes the deleted version's UUID (and matched script parts
// take theirs), so that strips, breakdown and notes hanging on the scene stay
// attached. A scene the revision added is deleted. The revision's entries of
// the script changes log go with it. Callers own the transaction.
class ScriptRevisionDeletion {
public:
    ScriptRevisionDeletion(Production& production, QString episodeUUID);

    // What keeps the revision: its versions' shots, camera lines, dialogue
    // and action notes and credits ("Scene 12: shots, credits"); empty when
    // it can go.
    QStringList blockers(const Record& revision) const;
    void deleteRevision(const Record& revision, const QString& deleteGroupUUID);

private:
    QList<Record> versionsOf(const Record& revision) const;
    QList<Record> earlierRevisions(const Record& revision) const;
    std::optional<Record> previousVersion(const Record& scene, const QList<Record>& earlier) const;
    void restore(const Record& deleted, const Record& previous, const QString& deleteGroupUUID);
    void moveParts(const QString& deletedUUID, const QString& previousUUID, const QString& deleteGroupUUID);
    QStringList usesOf(const Record& scene) const;

    Production& production_;
    QString episodeUUID_;
};

}  // namespace kestrix
