/*
 * Reads the scene and character records the XML exports write from the production's store, each
 * list in a fixed order. The class holds only a Production reference, so the production must
 * outlive it. Links whose target record cannot be fetched are skipped rather than written empty.
 */
#include "exports/SceneExportQueries.h"

#include <algorithm>

#include "model/Production.h"
#include "reports/clips/NaturalOrder.h"

namespace kestrix {

QList<Record> SceneExportQueries::scenes(const QStringList& sceneUUIDs) const {
    QList<Record> scenes;
    QStringList seen;
    for (const QString& uuid : sceneUUIDs) {
        // Later repeats of a UUID are dropped before any lookup, and a UUID with no scene record
        // adds nothing.
        if (seen.contains(uuid)) continue;
        seen << uuid;
        if (const auto scene = production_.get(QStringLiteral("tblScene"), uuid)) scenes << *scene;
    }
    // The sort is stable, so scenes with equal sortOrder keep their first-seen order. For example,
    // UUIDs [b, a, b] with sortOrder b=2 and a=1 give [a, b].
    std::stable_sort(scenes.begin(), scenes.end(), [](const Record& a, const Record& b) {
        return a.integer(QStringLiteral("sortOrder")) < b.integer(QStringLiteral("sortOrder"));
    });
    return scenes;
}

QList<Record> SceneExportQueries::currentScenes(const QString& episodeUUID) const {
    QString where = QStringLiteral("DeletedFlag = 0 AND currentVersionFlag = 1");
    QVariantList values;
    // An empty episode UUID adds no episode filter, so every current scene in the production is
    // returned.
    if (!episodeUUID.isEmpty()) {
        where += QStringLiteral(" AND episodeUUID = ?");
        values << episodeUUID;
    }
    return production_.store().select(QStringLiteral("tblScene"), where, values, QStringLiteral("sortOrder, rowid"));
}

QList<ExportedCharacter> SceneExportQueries::characters(const QString& sceneUUID) const {
    QList<ExportedCharacter> characters;
    for (const Record& link : production_.store().select(QStringLiteral("tblCharacterInScene"),
                                                         QStringLiteral("DeletedFlag = 0 AND sceneUUID = ?"), {sceneUUID})) {
        const auto character = production_.get(QStringLiteral("tblCharacter"), link.text(QStringLiteral("characterUUID")));
        if (!character) continue;
        characters << ExportedCharacter{character->text(QStringLiteral("characterNumber")),
                                     character->text(QStringLiteral("characterName"))};
    }
    std::stable_sort(characters.begin(), characters.end(), [](const ExportedCharacter& a, const ExportedCharacter& b) {
        // Numbers compare through NaturalOrder::less, and the name decides only between equal
        // numbers.
        if (a.number != b.number) return NaturalOrder::less(a.number, b.number);
        return a.name < b.name;
    });
    return characters;
}

QString SceneExportQueries::titleOf(const QString& table, const QString& uuid, const char* column) const {
    // An empty UUID returns "" without a lookup, and a missing record also gives "".
    if (uuid.isEmpty()) return {};
    const auto record = production_.get(table, uuid);
    return record ? record->text(QString::fromLatin1(column)) : QString();
}

}  // namespace kestrix
