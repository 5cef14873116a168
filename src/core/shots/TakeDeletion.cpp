/*
 * Decides what deleting one row of a setup's take list removes, then carries it out. outcomeFor
 * looks only at the list. apply writes through Production inside a transaction, tagging every
 * deletion with the caller's delete group UUID. deleteTake removes the records that depend on a
 * take before the take itself.
 */
#include "shots/TakeDeletion.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shots/ShotKinds.h"

namespace kestrix {

// Scans the rows above the chosen one with the same camera type. If such a row has the same take
// number, the chosen row is a further run. For example, with camera A take 1 at row 0 and again at
// row 1, row 1 gives ExtraRunDeleted.
TakeDeletion::Outcome TakeDeletion::outcomeFor(const QList<CompleteClip>& takeList, int row) {
    const CompleteClip& chosen = takeList.at(row);
    bool cameraAbove = false;
    for (int i = 0; i < row; ++i) {
        const CompleteClip& above = takeList.at(i);
        if (above.cameraTypeUUID != chosen.cameraTypeUUID) continue;
        if (above.takeNumber() == chosen.takeNumber()) return Outcome::ExtraRunDeleted;
        cameraAbove = true;
    }
    // The camera's first row is kept as an emptied clip rather than removed.
    if (!cameraAbove) return Outcome::ClipCleared;
    // When another row recorded the same take, the take must survive, so only this clip is
    // cleared.
    for (int i = 0; i < takeList.size(); ++i)
        if (i != row && takeList.at(i).takeUUID() == chosen.takeUUID() && takeList.at(i).isRecorded())
            return Outcome::ClipCleared;
    return Outcome::TakeDeleted;
}

void TakeDeletion::apply(Outcome outcome, const QList<CompleteClip>& takeList, int row,
                         const QString& deleteGroupUUID) {
    const CompleteClip& chosen = takeList.at(row);
    // The transaction is committed only after the chosen case has finished its writes.
    Transaction transaction(production_.database());
    switch (outcome) {
    case Outcome::ExtraRunDeleted:
        // A further run loses its clip and take camera setting; the take stays for the other rows.
        production_.deleteRecord(chosen.clip, deleteGroupUUID);
        production_.deleteRecord(chosen.takeCameraSetting, deleteGroupUUID);
        break;
    case Outcome::ClipCleared: {
        // The clip is copied because chosen is const; the copy is cleared and saved.
        Record clip = chosen.clip;
        clearClip(clip);
        production_.save(clip);
        break;
    }
    case Outcome::TakeDeleted: deleteTake(chosen.takeUUID(), deleteGroupUUID); break;
    case Outcome::Cancelled: break;
    }
    transaction.commit();
}

// After this, recordedTime is zero, the listed columns are empty strings and the status is back to
// active.
void TakeDeletion::clearClip(Record& clip) {
    clip.setValue(QStringLiteral("recordedTime"), 0.0);
    for (const char* column : {"cameraRollUUID", "clipNumber", "soundRoll", "comments", "startDateTime", "endDateTime",
                               "selectTypeUUID", "selectComments", "timecodeIn", "timecodeOut"})
        clip.setValue(QString::fromLatin1(column), QString());
    clip.setValue(QStringLiteral("clipStatus"), shotkinds::kActive);
}

// The take, its clips and the records that hang off it.
void TakeDeletion::deleteTake(const QString& takeUUID, const QString& deleteGroupUUID) {
    Transaction transaction(production_.database());
    const QString settingsOfTake = QStringLiteral(
        "takeCameraSettingUUID IN (SELECT takeCameraSettingUUID FROM tblTakeCameraSetting WHERE takeUUID = ?)");
    // Clips are found through tblTakeCameraSetting, so they must go before those settings are
    // deleted, or the subquery would match nothing. Camera line parts likewise go before
    // tblCameraLine.
    deleteWhere(QStringLiteral("tblClip"), settingsOfTake, {takeUUID}, deleteGroupUUID);
    deleteWhere(QStringLiteral("tblCameraLinePart"),
                QStringLiteral("cameraLineUUID IN (SELECT cameraLineUUID FROM tblCameraLine WHERE takeUUID = ?)"),
                {takeUUID}, deleteGroupUUID);
    for (const char* table : {"tblTakeCameraSetting", "tblCameraLine", "tblDialogChangeTake", "tblActionNoteTake",
                              "tblTakePhoto"})
        deleteWhere(QString::fromLatin1(table), QStringLiteral("takeUUID = ?"), {takeUUID}, deleteGroupUUID);
    // The take goes last; a take that is already absent is skipped.
    if (const std::optional<Record> take = production_.get(QStringLiteral("tblTake"), takeUUID))
        production_.deleteRecord(*take, deleteGroupUUID);
    transaction.commit();
}

void TakeDeletion::deleteWhere(const QString& table, const QString& where, const QVariantList& values,
                               const QString& deleteGroupUUID) {
    // Deletes each match separately through Production so that every record joins the delete
    // group.
    for (const Record& record : production_.store().select(table, where, values))
        production_.deleteRecord(record, deleteGroupUUID);
}

}  // namespace kestrix
