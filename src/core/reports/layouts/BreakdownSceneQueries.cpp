/*
 * Gathers, for each scene record, everything a scene-row report prints, reading each list once
 * into a BreakdownScene. scenes() maps scene() over the records in order. scene() looks up the
 * scene's own script revision, then fills character numbers, public notes and departments from
 * separate queries on the production's store, each limited to rows whose DeletedFlag is 0. Element
 * titles are cached in titles_ across every call on one instance, so an element shared by many
 * scenes is fetched once. Nothing in this class clears that cache, so a title changed after its
 * first lookup keeps its first value for the life of the object.
 */
#include "reports/layouts/BreakdownSceneQueries.h"

#include <algorithm>

#include "model/Production.h"

namespace kestrix {

namespace {
// Every select below starts its filter with this, so deleted character links, notes, strip scenes,
// strip departments and element items are skipped; records fetched with production_.get are not
// filtered by it.
const QString kLive = QStringLiteral("DeletedFlag = 0");
}

BreakdownSceneQueries::BreakdownSceneQueries(Production& production) : production_(production) {}

// Keeps input order and length: one BreakdownScene per record, even when a record's revision
// cannot be found.
QList<BreakdownScene> BreakdownSceneQueries::scenes(const QList<Record>& scenes, const QString& currentRevisionUUID) {
    QList<BreakdownScene> result;
    for (const Record& scene : scenes) result << this->scene(scene, currentRevisionUUID);
    return result;
}

// When the revision is missing, its title and date stay empty and the star stays false. The star
// needs both the current revision and an importOrder above 1; e.g. importOrder 1 in the current
// revision gives false, while importOrder 3 gives true.
BreakdownScene BreakdownSceneQueries::scene(const Record& record, const QString& currentRevisionUUID) {
    BreakdownScene scene(record);
    const QString revisionUUID = record.text(QStringLiteral("scriptRevisionUUID"));
    if (const std::optional<Record> revision = production_.get(QStringLiteral("tblScriptRevision"), revisionUUID)) {
        scene.revisionTitle = revision->text(QStringLiteral("title"));
        scene.revisionDate = revision->text(QStringLiteral("revisionDate"));
        scene.changedInCurrentRevision =
            revisionUUID == currentRevisionUUID && revision->integer(QStringLiteral("importOrder")) > 1;
    }
    // The three lists are read by the scene's uuid, whatever its revision.
    scene.characterNumbers = characterNumbers(record.uuid());
    scene.publicNotes = publicNotes(record.uuid());
    scene.departments = departments(record.uuid());
    return scene;
}

// A link whose character record is gone, or whose character has an empty number, adds nothing.
QStringList BreakdownSceneQueries::characterNumbers(const QString& sceneUUID) {
    QStringList numbers;
    for (const Record& link : production_.store().select(QStringLiteral("tblCharacterInScene"),
                                                         kLive + QStringLiteral(" AND sceneUUID=?"), {sceneUUID})) {
        const auto character =
            production_.get(QStringLiteral("tblCharacter"), link.text(QStringLiteral("characterUUID")));
        if (character && !character->text(QStringLiteral("characterNumber")).isEmpty())
            numbers << character->text(QStringLiteral("characterNumber"));
    }
    // Numbers in numeric order, "2" before "10"; any others after them.
    std::sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) {
        // toLongLong must accept the whole string, so "12A" counts as not a number and sorts among
        // the others by plain string order; e.g. {"10","B","2","12A"} becomes
        // {"2","10","12A","B"}.
        bool aIsNumber = false;
        bool bIsNumber = false;
        const long long x = a.toLongLong(&aIsNumber);
        const long long y = b.toLongLong(&bIsNumber);
        if (aIsNumber && bIsNumber) return x < y;
        if (aIsNumber != bIsNumber) return aIsNumber;
        return a < b;
    });
    // removeDuplicates keeps first occurrences, so the sorted order survives and a character
    // linked twice prints once.
    numbers.removeDuplicates();
    return numbers;
}

// Only notes with privateFlag 0, in sortOrder; each text is trimmed, whitespace-only notes are
// dropped, and notes are grouped by sceneNoteType, so a type with no kept notes has no key.
QHash<int, QStringList> BreakdownSceneQueries::publicNotes(const QString& sceneUUID) {
    QHash<int, QStringList> notes;
    for (const Record& note : production_.store().select(QStringLiteral("tblSceneNote"),
                                                         kLive + QStringLiteral(" AND sceneUUID=? AND privateFlag = 0"),
                                                         {sceneUUID}, QStringLiteral("sortOrder")))
        if (!note.text(QStringLiteral("noteText")).trimmed().isEmpty())
            notes[int(note.integer(QStringLiteral("sceneNoteType")))]
                << note.text(QStringLiteral("noteText")).trimmed();
    return notes;
}

// The key joins table and uuid so equal uuids in different tables don't collide. A missing record
// caches an empty title, so it is not fetched again and callers read empty as nothing to print.
QString BreakdownSceneQueries::titleOf(const QString& table, const QString& uuid) {
    const QString key = table + QLatin1Char('|') + uuid;
    if (!titles_.contains(key)) {
        const std::optional<Record> record = production_.get(table, uuid);
        titles_.insert(key, record ? record->text(QStringLiteral("title")) : QString());
    }
    return titles_.value(key);
}

// Walks scene, strip scenes, strip departments, then element items. A department whose record is
// missing is skipped; an existing one is listed even with no elements or notes, and one reached
// through two strips is listed twice.
QList<BreakdownDepartment> BreakdownSceneQueries::departments(const QString& sceneUUID) {
    QList<std::pair<int, BreakdownDepartment>> ordered;
    for (const Record& stripScene : production_.store().select(
             QStringLiteral("tblStripScene"), kLive + QStringLiteral(" AND sceneUUID=?"), {sceneUUID})) {
        for (const Record& stripDepartment : production_.store().select(
                 QStringLiteral("tblStripDepartment"), kLive + QStringLiteral(" AND stripUUID=?"),
                 {stripScene.text(QStringLiteral("stripUUID"))})) {
            const auto department = production_.get(QStringLiteral("tblDepartment"),
                                                    stripDepartment.text(QStringLiteral("departmentUUID")));
            if (!department) continue;
            BreakdownDepartment row;
            row.title = department->text(QStringLiteral("title"));
            for (const Record& item : production_.store().select(QStringLiteral("tblStripDepartmentElement"),
                                                                 kLive + QStringLiteral(" AND stripDepartmentUUID=?"),
                                                                 {stripDepartment.uuid()})) {
                // An element with an empty or missing title is left out, but the item's notes are
                // still kept.
                const QString element = titleOf(QStringLiteral("tblElement"), item.text(QStringLiteral("elementUUID")));
                if (!element.isEmpty()) row.elements << element;
                if (!item.text(QStringLiteral("notes")).trimmed().isEmpty())
                    row.notes << item.text(QStringLiteral("notes")).trimmed();
            }
            ordered.append({int(department->integer(QStringLiteral("sortOrder"))), row});
        }
    }
    // stable_sort keeps read order among equal sortOrders; e.g. sortOrders 3, 1, 3 give the 1
    // first, then both 3s in the order they were read.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<BreakdownDepartment> result;
    for (const auto& [order, department] : ordered) result << department;
    return result;
}

}  // namespace kestrix
