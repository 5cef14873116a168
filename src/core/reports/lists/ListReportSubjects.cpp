/*
 * Builds the pick lists of report subjects as uuid and printed-name pairs from the production's
 * live records, and finds a record's uuid again from a typed name. Camera rolls come from a direct
 * SQL join so they can be grouped by camera type and then ordered by roll number. The other lists
 * use the store's select with a fixed order clause. find is static and works on any list these
 * methods return.
 */
#include "reports/lists/ListReportSubjects.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"
#include "reports/clips/NaturalOrder.h"

#include <algorithm>

namespace kestrix {

namespace {

// Filter shared by every store select below, so soft-deleted rows never become choices.
const QString kLive = QStringLiteral("DeletedFlag = 0");

}  // namespace

// Each roll keeps its camera rank and bare number only for sorting; only the Choice leaves this
// method.
QList<ListReportSubjects::Choice> ListReportSubjects::cameraRolls() const {
    struct Roll {
        int cameraRank;
        QString number;
        Choice choice;
    };
    QList<Roll> rolls;
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT r.cameraRollUUID, r.rollNumber, IFNULL(t.title, ''), IFNULL(t.cameraTypeUUID, '') FROM tblCameraRoll r "
                       "LEFT JOIN tblCameraType t ON t.cameraTypeUUID = r.cameraTypeUUID WHERE r.DeletedFlag = 0 ORDER BY "
                       "t.sortOrder, t.title"));
    QString camera;
    // Rows arrive ordered by camera sortOrder then title, so the rank goes up by one each time the
    // camera type uuid changes. Starting at -1 makes the first row rank 0. Rolls without a camera
    // type read '' and share a rank while they are adjacent.
    int cameraRank = -1;
    while (query.step()) {
        if (cameraRank < 0 || query.text(3) != camera) ++cameraRank;
        camera = query.text(3);
        const QString number = query.text(1).trimmed();
        // Only a number that parses as a whole integer gets the camera title in front: "7" under
        // camera "A" prints "A-7", while "A007" fails to parse and prints as it is.
        bool numeric = false;
        number.toLongLong(&numeric);
        rolls.append({cameraRank, number,
                      {query.text(0), numeric ? QStringLiteral("%1-%2").arg(query.text(2), number) : number}});
    }
    // The statement comes from the database by reference, so it is reset here to let the next call
    // step it again from the start.
    query.reset();
    // Stable, so the camera order from SQL is kept and rolls are reordered only within one camera,
    // by NaturalOrder on the trimmed number.
    std::stable_sort(rolls.begin(), rolls.end(), [](const Roll& a, const Roll& b) {
        return a.cameraRank != b.cameraRank ? a.cameraRank < b.cameraRank : NaturalOrder::less(a.number, b.number);
    });
    QList<Choice> choices;
    for (const Roll& roll : rolls) choices << roll.choice;
    return choices;
}

QList<ListReportSubjects::Choice> ListReportSubjects::characters() const {
    QList<Choice> choices;
    // The integer cast orders character numbers as numbers, so "10" follows "9"; the name breaks
    // ties.
    for (const Record& character : production_.store().select(QStringLiteral("tblCharacter"), kLive, {},
                                                              QStringLiteral("CAST(characterNumber AS INTEGER), characterName")))
        choices.append({character.uuid(), character.text(QStringLiteral("characterName")).trimmed()});
    return choices;
}

QList<ListReportSubjects::Choice> ListReportSubjects::departments() const {
    QList<Choice> choices;
    for (const Record& department :
         production_.store().select(QStringLiteral("tblDepartment"), kLive, {}, QStringLiteral("sortOrder, title")))
        choices.append({department.uuid(), department.text(QStringLiteral("title")).trimmed()});
    return choices;
}

QList<ListReportSubjects::Choice> ListReportSubjects::scratchPads() const {
    QList<Choice> choices;
    for (const Record& pad :
         production_.store().select(QStringLiteral("tblScratchPad"), kLive, {}, QStringLiteral("sortOrder, title")))
        choices.append({pad.uuid(), pad.text(QStringLiteral("title")).trimmed()});
    return choices;
}

QList<ListReportSubjects::Choice> ListReportSubjects::scriptRevisions(const QString& episodeUUID) const {
    QList<Choice> choices;
    // Only the given episode's revisions, in import order with rowid breaking ties.
    for (const Record& revision : production_.store().select(QStringLiteral("tblScriptRevision"),
                                                             QStringLiteral("episodeUUID = ? AND ") + kLive, {episodeUUID},
                                                             QStringLiteral("importOrder, rowid")))
        choices.append({revision.uuid(), revision.text(QStringLiteral("title")).trimmed()});
    return choices;
}

// The name is trimmed but stored names are compared as the builders trimmed them. A second match
// returns nothing at once, so two characters both named "Bob" resolve to neither; an empty list
// also gives nothing.
std::optional<QString> ListReportSubjects::find(const QList<Choice>& choices, const QString& name) {
    std::optional<QString> found;
    for (const Choice& choice : choices) {
        if (choice.name.compare(name.trimmed(), Qt::CaseInsensitive) != 0) continue;
        if (found) return std::nullopt;
        found = choice.uuid;
    }
    return found;
}

}  // namespace kestrix
