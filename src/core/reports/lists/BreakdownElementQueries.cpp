/*
 * Reads breakdown elements and notes from the production's SQLite database. The element query
 * takes its filter as %1, so elementsWhere serves both the character and the department lookup,
 * each with one bound UUID, and returns Element rows ordered by department, episode and scene.
 * Department notes reuse the Element shape, and notes on a single record are read through the
 * production's record store.
 */
#include "reports/lists/BreakdownElementQueries.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"

namespace kestrix {

namespace {

// Only live rows count: deleted department elements, strips, strip scenes and scenes are left out,
// and so are scenes that are not the current version. Element, department and episode are
// outer-joined, so a missing one yields '' instead of dropping the row.
const QString kElements = QStringLiteral(
    "SELECT IFNULL(d.title, ''), IFNULL(ep.episodeNumber, ''), s.sceneNumber, s.sceneUUID, IFNULL(e.title, ''), "
    "IFNULL(sde.notes, '') FROM tblStripDepartmentElement sde "
    "JOIN tblStripDepartment sd ON sd.stripDepartmentUUID = sde.stripDepartmentUUID AND sd.DeletedFlag = 0 "
    "JOIN tblStripScene ss ON ss.stripUUID = sd.stripUUID AND ss.DeletedFlag = 0 "
    "JOIN tblScene s ON s.sceneUUID = ss.sceneUUID AND s.DeletedFlag = 0 AND s.currentVersionFlag = 1 "
    "LEFT JOIN tblElement e ON e.elementUUID = sde.elementUUID "
    "LEFT JOIN tblDepartment d ON d.departmentUUID = sd.departmentUUID "
    "LEFT JOIN tblEpisode ep ON ep.episodeUUID = s.episodeUUID "
    "WHERE sde.DeletedFlag = 0 AND %1 "
    "ORDER BY d.sortOrder, d.title, ep.sortOrder, s.sortOrder, sde.rowid");

// Private notes are excluded, and a NULL privateFlag counts as public.
const QString kDepartmentNotes = QStringLiteral(
    "SELECT IFNULL(ep.episodeNumber, ''), s.sceneNumber, s.sceneUUID, n.noteText FROM tblNote n "
    "JOIN tblScene s ON s.sceneUUID = n.entityUUID AND s.DeletedFlag = 0 AND s.currentVersionFlag = 1 "
    "LEFT JOIN tblEpisode ep ON ep.episodeUUID = s.episodeUUID "
    "WHERE n.DeletedFlag = 0 AND IFNULL(n.privateFlag, 0) = 0 AND n.departmentUUID = ? "
    "ORDER BY ep.sortOrder, s.sortOrder, n.creationDate, n.rowid");

}  // namespace

QList<BreakdownElementQueries::Element> BreakdownElementQueries::elementsOfCharacter(const QString& characterUUID) const {
    return elementsWhere(QStringLiteral("sde.characterUUID = ?"), characterUUID);
}

QList<BreakdownElementQueries::Element> BreakdownElementQueries::elementsOfDepartment(const QString& departmentUUID) const {
    return elementsWhere(QStringLiteral("sd.departmentUUID = ?"), departmentUUID);
}

QList<BreakdownElementQueries::Element> BreakdownElementQueries::elementsWhere(const QString& condition,
                                                                               const QString& uuid) const {
    QList<Element> elements;
    // The condition is pasted into the SQL text, so it must contain exactly the one ? that bindAll
    // fills.
    SqliteStatement& query = production_.database().statement(kElements.arg(condition));
    query.bindAll({uuid});
    // The column order matches Element's members; only the notes are trimmed.
    while (query.step())
        elements.append({query.text(0), query.text(1), query.text(2), query.text(3), query.text(4), query.text(5).trimmed()});
    // Resetting lets the same statement be stepped again on the next call.
    query.reset();
    return elements;
}

QList<BreakdownElementQueries::Element> BreakdownElementQueries::departmentNotesInScenes(const QString& departmentUUID) const {
    QList<Element> notes;
    SqliteStatement& query = production_.database().statement(kDepartmentNotes);
    query.bindAll({departmentUUID});
    // Notes that are blank after trimming are dropped; department title and element title stay
    // empty.
    while (query.step())
        if (!query.text(3).trimmed().isEmpty())
            notes.append({{}, query.text(0), query.text(1), query.text(2), {}, query.text(3).trimmed()});
    query.reset();
    return notes;
}

QStringList BreakdownElementQueries::publicNotes(const QString& entityUUID) const {
    QStringList texts;
    // Blank notes are dropped and the rest trimmed, ordered by creation date, then sort order,
    // then row.
    for (const Record& note : production_.store().select(
             QStringLiteral("tblNote"), QStringLiteral("entityUUID = ? AND IFNULL(privateFlag, 0) = 0 AND DeletedFlag = 0"),
             {entityUUID}, QStringLiteral("creationDate, sortOrder, rowid")))
        if (!note.text(QStringLiteral("noteText")).trimmed().isEmpty()) texts << note.text(QStringLiteral("noteText")).trimmed();
    return texts;
}

}  // namespace kestrix
