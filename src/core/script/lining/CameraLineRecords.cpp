/*
 * Reads and writes a production's camera-line rows in the line and part tables, always selecting
 * only rows whose DeletedFlag is 0, in rowid order. New rows come from Production::newRecord and
 * Production::insert, and deletions carry a group UUID so several of them are tagged together.
 * snapshot collects a camera's lines and then the parts of each line. restore deletes what is
 * there now and puts the snapshot's records back inside one transaction, and sameContents compares
 * two snapshots value by value.
 */
#include "script/lining/CameraLineRecords.h"

#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

const QString kLines = QStringLiteral("tblCameraLine");
const QString kParts = QStringLiteral("tblCameraLinePart");

// Flattens each record into its column values in column order, so snapshots compare by content;
// two lists match only with the same rows in the same order.
QList<QVariantList> rows(const QList<Record>& records) {
    QList<QVariantList> values;
    for (const Record& record : records) {
        QVariantList row;
        for (int i = 0; i < record.columnCount(); ++i) row << record.valueAt(i);
        values << row;
    }
    return values;
}

}  // namespace

QList<Record> CameraLineRecords::linesOfCamera(const QString& cameraUUID) const {
    return production_.store().select(kLines, QStringLiteral("cameraUUID = ? AND DeletedFlag = 0"), {cameraUUID},
                                      QStringLiteral("rowid"));
}

QList<Record> CameraLineRecords::partsOfLine(const QString& cameraLineUUID) const {
    return production_.store().select(kParts, QStringLiteral("cameraLineUUID = ? AND DeletedFlag = 0"),
                                      {cameraLineUUID}, QStringLiteral("rowid"));
}

Record CameraLineRecords::insertLine(const QString& cameraUUID, const QString& takeUUID, int lineStyle) {
    Record line = production_.newRecord(kLines);
    line.setValue(QStringLiteral("cameraUUID"), cameraUUID);
    line.setValue(QStringLiteral("takeUUID"), takeUUID);
    line.setValue(QStringLiteral("lineStyle"), lineStyle);
    production_.insert(line);
    return line;
}

Record CameraLineRecords::insertPart(const QString& cameraLineUUID, const QString& scriptPartUUID, double percentage,
                                     int lineType, int takeNumber, const CameraLineLink& link) {
    Record part = production_.newRecord(kParts);
    part.setValue(QStringLiteral("cameraLineUUID"), cameraLineUUID);
    part.setValue(QStringLiteral("scriptPartUUIDStart"), scriptPartUUID);
    part.setValue(QStringLiteral("scriptPartPercentage"), percentage);
    part.setValue(QStringLiteral("lineType"), lineType);
    part.setValue(QStringLiteral("takeNumber"), takeNumber);
    part.setValue(QStringLiteral("linkScriptPartUUID"), link.scriptPartUUID);
    // An unset link, one with an empty script part UUID, is stored with zero coordinates whatever
    // x and y it held.
    part.setValue(QStringLiteral("linkAtX"), link.isSet() ? link.x : 0.0);
    part.setValue(QStringLiteral("linkAtY"), link.isSet() ? link.y : 0.0);
    production_.insert(part);
    return part;
}

void CameraLineRecords::deleteParts(const QList<Record>& parts, const QString& deleteGroupUUID) {
    for (const Record& part : parts) production_.deleteRecord(part, deleteGroupUUID);
}

CameraLineSnapshot CameraLineRecords::snapshot(const QString& cameraUUID) const {
    CameraLineSnapshot snapshot;
    snapshot.lines = linesOfCamera(cameraUUID);
    for (const Record& line : snapshot.lines) snapshot.parts += partsOfLine(line.uuid());
    return snapshot;
}

void CameraLineRecords::restore(const QString& cameraUUID, const CameraLineSnapshot& snapshot) {
    Transaction transaction(production_.database());
    const QString group = RecordStore::newUuid();
    // The current state is read before anything is deleted; its parts go first, then its lines,
    // all under the one group UUID made above.
    const CameraLineSnapshot now = this->snapshot(cameraUUID);
    deleteParts(now.parts, group);
    for (const Record& line : now.lines) production_.deleteRecord(line, group);
    // The snapshot's records are inserted through the store itself rather than Production::insert,
    // so they come back under the UUIDs they had.
    for (Record line : snapshot.lines) production_.store().insert(line, false);
    for (Record part : snapshot.parts) production_.store().insert(part, false);
    // The deletions and reinsertions are committed together here, as one change.
    transaction.commit();
}

// Lines and parts are compared separately; rows in a different order count as different even if
// they are the same rows.
bool CameraLineRecords::sameContents(const CameraLineSnapshot& a, const CameraLineSnapshot& b) {
    return rows(a.lines) == rows(b.lines) && rows(a.parts) == rows(b.parts);
}

}  // namespace kestrix
